#include "server/GameServer.h"

#include "platform/crypto/Xxtea.h"
#include "server/Decimal.h"
#include "server/Fields.h"
#include "server/Secrets.h"
#include "server/Store.h"
#include "server/Switches.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <thread>

namespace server {

namespace {

using Json = nlohmann::ordered_json;

// Answer codes of our own, beyond the 0 the game reads as success.
constexpr int kRefused = 1;       // unknown gift code, ranking closed
constexpr int kAlreadyUsed = 2;   // gift code already redeemed by this account
constexpr int kBadFields = 3;     // a field missing or malformed
constexpr int kBadToken = 4;      // no token, or one this server did not issue

constexpr std::size_t kReceivedKept = 4096;
constexpr std::size_t kMaxBody = 8u << 20;

struct Answer {
    int status = 200;
    std::string body;
};

std::string dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Answer json(const Json& value, int status = 200) { return {status, dump(value)}; }

Answer badFields() { return json({{"code", kBadFields}}, 400); }
Answer badToken() { return json({{"code", kBadToken}}, 401); }

std::int32_t clampInt32(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::string field(const Fields& fields, std::string_view key) {
    const std::string* value = findField(fields, key);
    return value ? *value : std::string();
}

}  // namespace

struct GameServer::Impl {
    ServerOptions options;
    httplib::Server http;
    std::thread listener;
    std::unique_ptr<Store> store;
    std::atomic<bool> started{false};
    std::atomic<bool> isRunning{false};
    std::atomic<bool> listenEnded{false};
    int boundPort = 0;

    mutable std::mutex switchesLock;
    std::shared_ptr<const Switches> switches;

    std::mutex controlsLock;
    std::optional<ServerControls> allControls;
    std::map<std::string, ServerControls, std::less<>> endpointControls;

    std::mutex stopLock;
    std::condition_variable stopSignal;
    bool stopping = false;

    std::atomic<std::int64_t> fixedTime{std::numeric_limits<std::int64_t>::min()};

    mutable std::mutex receivedLock;
    std::deque<ReceivedRequest> receivedRequests;

    std::filesystem::path switchesPath() const {
        return options.switchesFile.empty() ? options.dataDir / "switches.json" : options.switchesFile;
    }

    std::shared_ptr<const Switches> currentSwitches() const {
        std::lock_guard guard(switchesLock);
        return switches;
    }

    std::int32_t now() const {
        std::int64_t fixed = fixedTime.load();
        if (fixed != std::numeric_limits<std::int64_t>::min()) return static_cast<std::int32_t>(fixed);
        auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
        return clampInt32(seconds);
    }

    void log(const std::string& line) const {
        if (options.log) options.log(line);
    }

    std::optional<std::int64_t> uidOf(const Fields& fields, std::string_view key) {
        const std::string* token = findField(fields, key);
        if (token == nullptr || token->empty()) return std::nullopt;
        return store->uidForToken(sha256Hex(*token));
    }

    // What the controls say about one request; counters are spent here.
    struct Decision {
        int delayMs = 0;
        int failStatus = 0;
        bool garble = false;
    };

    Decision decide(std::string_view endpoint) {
        std::lock_guard guard(controlsLock);
        ServerControls* controls = nullptr;
        if (auto it = endpointControls.find(endpoint); it != endpointControls.end()) {
            controls = &it->second;
        } else if (allControls) {
            controls = &*allControls;
        }
        Decision d;
        if (controls == nullptr) return d;
        d.delayMs = controls->delayMs;
        if (controls->failNext != 0) {
            d.failStatus = controls->failStatus >= 100 && controls->failStatus <= 599 ? controls->failStatus : 500;
            if (controls->failNext > 0) --controls->failNext;
        } else if (controls->garbleNext != 0) {
            d.garble = true;
            if (controls->garbleNext > 0) --controls->garbleNext;
        }
        return d;
    }

    void wait(int ms) {
        std::unique_lock guard(stopLock);
        stopSignal.wait_for(guard, std::chrono::milliseconds(ms), [this] { return stopping; });
    }

    void remember(std::string_view method, std::string_view endpoint, const Fields& fields) {
        std::lock_guard guard(receivedLock);
        if (receivedRequests.size() >= kReceivedKept) receivedRequests.pop_front();
        receivedRequests.push_back({std::string(method), std::string(endpoint), fields});
    }

    using Handler = Answer (Impl::*)(const Fields&);

    void serve(std::string_view method, std::string_view endpoint, Handler handler, const httplib::Request& req,
               httplib::Response& res) {
        std::optional<Fields> fields;
        if (method == "GET") {
            std::string_view target = req.target;
            std::size_t mark = target.find('?');
            fields = parseFields(mark == std::string_view::npos ? std::string_view{} : target.substr(mark + 1), false);
        } else {
            fields = parseFields(req.body, true);
        }
        if (fields) remember(method, endpoint, *fields);

        Decision decision = decide(endpoint);
        if (decision.delayMs > 0) wait(decision.delayMs);

        Answer answer;
        bool plainText = false;
        if (decision.failStatus != 0) {
            answer = {decision.failStatus, "server failure"};
            plainText = true;
        } else if (!fields) {
            answer = badFields();
        } else {
            try {
                answer = (this->*handler)(*fields);
            } catch (const std::exception& e) {
                log(std::string("error answering ") + std::string(endpoint) + ": " + e.what());
                answer = json({{"code", -1}}, 500);
            }
        }
        if (decision.garble) answer.body = answer.body.substr(0, answer.body.size() / 2) + "\x01<garbled";

        res.status = answer.status;
        res.set_content(answer.body, plainText ? "text/plain; charset=utf-8" : "application/json; charset=utf-8");
        log(std::string(method) + " " + req.path + " " + std::to_string(answer.status));
    }

    // ---- endpoints ----

    Answer checkGame(const Fields&) {
        auto sw = currentSwitches();
        return json({{"code", 0},
                     {"app_version", sw->app_version},
                     {"server_time", now()},
                     {"tap_game_id", sw->tap_game_id},
                     {"tap_game_url", sw->tap_game_url}});
    }

    Answer login(const Fields& fields) {
        auto status = [](const char* code) { return json({{"status", code}}); };
        std::string account = field(fields, "account");
        std::string passwd = field(fields, "passwd");
        if (account.empty()) return status("11");
        if (passwd.empty()) return status("13");

        auto sw = currentSwitches();
        const std::string& key = options.loginKeyPrefix.empty() ? sw->login_key : options.loginKeyPrefix;
        std::string credential = passwd;
        if (!key.empty()) {
            auto plain = platform::xxteaDecryptFromBase64(passwd, key + account);
            if (!plain) return status("21");
            if (plain->empty()) return status("13");
            if (utf8Length(*plain) < 6) return status("14");
            credential = std::move(*plain);
        }

        std::optional<AccountRow> row = store->findAccount(account);
        if (!row) {
            std::string salt = newSalt();
            std::string hash = passwordHash(credential, salt, kPasswordIterations);
            row = store->addAccount(account, salt, hash, kPasswordIterations, now());
        }
        // Also checked for a row just added: another login may have created the account first.
        if (!sameBytes(passwordHash(credential, row->salt, row->iterations), row->hash)) return status("21");

        std::string token = newToken();
        store->addToken(sha256Hex(token), row->uid, now());
        return json({{"status", "0"}, {"data", {{"token", token}}}});
    }

    Answer getTime(const Fields&) { return json({{"time", now()}}); }

    Answer gameInfo(const Fields&) {
        Json answer = gameInfoJson(currentSwitches()->game_info);
        answer["server_time"] = now();
        return json(answer);
    }

    Answer adInfo(const Fields& fields) {
        // Read-only: an unknown token reads an empty record rather than stopping the game's start-up.
        std::optional<std::int64_t> uid = uidOf(fields, "token");
        std::int32_t watches = uid ? clampInt32(store->adWatchCount(*uid)) : 0;
        Json out = {{"code", 0},
                    {"uid", uid.value_or(0)},
                    {"advertise_count", watches},
                    {"watch_time", 0},
                    {"total_watch_count", watches},
                    {"energy_time", 0},
                    {"advertise_coin", 0},
                    {"name", ""},
                    {"coin", 0}};
        for (const char* key : {"next_source_time_1", "next_source_time_2", "next_source_time_3",
                                "next_source_time_4", "history_win_count", "history_lose_count",
                                "buy_hero_count_1", "buy_hero_count_2", "buy_hero_count_3"}) {
            out[key] = 0;
        }
        return json(out);
    }

    Answer advertiseWatch(const Fields& fields) {
        auto uid = uidOf(fields, "account");
        if (!uid) return badToken();
        auto adType = parseInt32(field(fields, "ad_type"));
        if (!adType) return badFields();
        store->addAdWatch(*uid, *adType);
        return json({{"code", 0}});
    }

    Answer cloudSave(const Fields& fields) {
        auto uid = uidOf(fields, "account");
        if (!uid) return badToken();
        std::string type = field(fields, "type");
        if (type == "1") return json({{"code", 0}, {"content", store->cloudSave(*uid).value_or("")}});
        const std::string* content = findField(fields, "content");
        if (type != "2" || content == nullptr) return badFields();
        store->putCloudSave(*uid, *content, now());
        return json({{"code", 0}});
    }

    Answer rankReport(const Fields& fields) {
        auto uid = uidOf(fields, "account");
        if (!uid) return badToken();
        RankRow row;
        row.uid = *uid;
        struct Column {
            const char* key;
            std::string RankRow::*target;
            bool required;
        };
        static const Column columns[] = {
            {"level", &RankRow::level, true},
            {"average_damage", &RankRow::average_damage, true},
            {"max_damage", &RankRow::max_damage, true},
            {"kill_monster", &RankRow::kill_monster, true},
            {"online_time", &RankRow::online_time, true},
            {"offline_time", &RankRow::offline_time, true},
            {"total_equip", &RankRow::total_equip, true},
            {"artifact_count", &RankRow::artifact_count, true},
            {"coin", &RankRow::coin, false},
            {"diamond", &RankRow::diamond, false},
            {"job", &RankRow::job, false},
        };
        for (const auto& column : columns) {
            const std::string* value = findField(fields, column.key);
            if (value == nullptr) {
                if (column.required) return badFields();
                row.*column.target = "0";
                continue;
            }
            auto normalized = normalizeDecimal(*value);
            if (!normalized) return badFields();
            row.*column.target = std::move(*normalized);
        }
        store->putRankRow(row, decimalSortKey(row.average_damage), now());
        return json({{"code", 0}});
    }

    Answer rankGet(const Fields& fields) {
        auto sw = currentSwitches();
        if (!sw->rank_open) return json({{"code", kRefused}});
        // Reading the list needs no account; the player's own id is filled in when the token is known.
        std::optional<std::int64_t> self = uidOf(fields, "account");
        std::vector<RankRow> rows = store->topRankRows(sw->rank_limit);
        // Written by hand: the list is the one large answer, and every value in it is a plain decimal text.
        std::string out = dump(Json{{"code", 0},
                                    {"self_uid", std::to_string(self.value_or(0))},
                                    {"group_count", clampInt32(store->rankRowCount())},
                                    {"server_index", sw->server_index}});
        out.pop_back();
        out.reserve(out.size() + rows.size() * 256);
        out += ",\"data_array\":[";
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const RankRow& row = rows[i];
            if (i > 0) out += ',';
            out += "{\"uid\":\"" + std::to_string(row.uid);
            const std::pair<const char*, const std::string*> columns[] = {
                {"level", &row.level},
                {"max_damage", &row.max_damage},
                {"average_damage", &row.average_damage},
                {"kill_monster", &row.kill_monster},
                {"online_time", &row.online_time},
                {"offline_time", &row.offline_time},
                {"total_equip", &row.total_equip},
                {"artifact_count", &row.artifact_count},
            };
            for (const auto& [key, value] : columns) {
                out += "\",\"";
                out += key;
                out += "\":\"";
                out += *value;
            }
            out += "\"}";
        }
        out += "]}";
        return {200, std::move(out)};
    }

    Answer activeCode(const Fields& fields) {
        auto uid = uidOf(fields, "account");
        if (!uid) return badToken();
        const std::string* typed = findField(fields, "active_code");
        if (typed == nullptr) return badFields();
        std::string createTime;
        if (const std::string* value = findField(fields, "create_time")) {
            auto normalized = normalizeDecimal(*value);
            if (!normalized) return badFields();
            createTime = std::move(*normalized);
        }
        auto sw = currentSwitches();
        const GiftCode* code = sw->findGiftCode(*typed);
        if (code == nullptr) return json({{"code", kRefused}, {"key", std::string(trimBlanks(*typed))}});
        if (!store->redeem(*uid, code->key, createTime, now())) {
            return json({{"code", kAlreadyUsed}, {"key", code->key}});
        }
        return json({{"code", 0}, {"key", code->key}, {"reward", code->rewardText}});
    }

    void route(const char* method, const char* endpoint, const char* path, Handler handler) {
        std::string pattern = std::string(kPathPrefix) + path;
        auto callback = [this, method, endpoint, handler](const httplib::Request& req, httplib::Response& res) {
            serve(method, endpoint, handler, req, res);
        };
        if (std::string_view(method) == "GET") {
            http.Get(pattern, callback);
        } else {
            http.Post(pattern, callback);
        }
    }

    void routes() {
        route("GET", "checkgame", "api/app_version/checkgame/", &Impl::checkGame);
        route("GET", "login", "account/user/login/", &Impl::login);
        route("GET", "gettime", "api/statistic/gettime/", &Impl::getTime);
        route("POST", "gameinfo", "api/statistic/gameinfo/", &Impl::gameInfo);
        route("GET", "getAdInfo", "api/statistic/getAdInfo/", &Impl::adInfo);
        route("GET", "advertise_watch", "api/statistic/advertise_watch/", &Impl::advertiseWatch);
        route("POST", "cloudsave", "api/statistic/cloudsave/", &Impl::cloudSave);
        route("GET", "rankreport", "api/statistic/rankreport/", &Impl::rankReport);
        route("GET", "rankget", "api/statistic/rankget/", &Impl::rankGet);
        route("GET", "activecode", "api/statistic/activecode/", &Impl::activeCode);
    }
};

GameServer::GameServer(ServerOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

GameServer::~GameServer() { stop(); }

bool GameServer::start(std::string* error) {
    auto fail = [&](const std::string& reason) {
        if (error) *error = reason;
        return false;
    };
    Impl& s = *impl_;
    if (s.started.exchange(true)) return fail("the server was already started");
    if (s.options.dataDir.empty()) return fail("no data folder given");
    std::error_code ec;
    std::filesystem::create_directories(s.options.dataDir, ec);
    if (ec) return fail("cannot create the data folder " + s.options.dataDir.string());
    try {
        s.store = std::make_unique<Store>(s.options.dataDir / "server.db");
        s.switches = std::make_shared<const Switches>(loadSwitchesFile(s.switchesPath()));
    } catch (const std::exception& e) {
        return fail(e.what());
    }

    s.routes();
    s.http.set_tcp_nodelay(true);  // small answers written in pieces must not wait for delayed ACKs
    s.http.set_keep_alive_max_count(1000);
    // An idle kept-alive connection holds a worker (and stop()) until it times out: keep that short.
    s.http.set_keep_alive_timeout(1);
    s.http.set_payload_max_length(kMaxBody);
    if (s.options.port == 0) {
        s.boundPort = s.http.bind_to_any_port(s.options.host);
        if (s.boundPort < 0) return fail("cannot listen on " + s.options.host);
    } else {
        if (!s.http.bind_to_port(s.options.host, s.options.port)) {
            return fail("cannot listen on " + s.options.host + ":" + std::to_string(s.options.port));
        }
        s.boundPort = s.options.port;
    }
    s.listener = std::thread([&s] {
        s.http.listen_after_bind();
        s.listenEnded = true;
    });
    // stop() only reaches a server that has entered its accept loop.
    while (!s.http.is_running() && !s.listenEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (s.listenEnded) {
        s.listener.join();
        return fail("the server could not start listening");
    }
    s.isRunning = true;
    return true;
}

void GameServer::stop() {
    Impl& s = *impl_;
    {
        std::lock_guard guard(s.stopLock);
        s.stopping = true;
    }
    s.stopSignal.notify_all();
    if (s.listener.joinable()) {
        s.http.stop();
        s.listener.join();
    }
    s.isRunning = false;
}

bool GameServer::running() const { return impl_->isRunning; }

int GameServer::port() const { return impl_->boundPort; }

std::string GameServer::baseUrl() const {
    return "http://" + impl_->options.host + ":" + std::to_string(impl_->boundPort) + "/";
}

void GameServer::setControls(const ServerControls& controls) {
    std::lock_guard guard(impl_->controlsLock);
    impl_->allControls = controls;
}

void GameServer::setControls(std::string_view endpoint, const ServerControls& controls) {
    std::lock_guard guard(impl_->controlsLock);
    impl_->endpointControls.insert_or_assign(std::string(endpoint), controls);
}

void GameServer::clearControls() {
    std::lock_guard guard(impl_->controlsLock);
    impl_->allControls.reset();
    impl_->endpointControls.clear();
}

void GameServer::setFixedTime(std::optional<std::int32_t> seconds) {
    impl_->fixedTime = seconds ? *seconds : std::numeric_limits<std::int64_t>::min();
}

bool GameServer::setSwitches(std::string_view jsonText, std::string* error) {
    try {
        auto parsed = std::make_shared<const Switches>(parseSwitches(jsonText));
        std::lock_guard guard(impl_->switchesLock);
        impl_->switches = std::move(parsed);
        return true;
    } catch (const SwitchesError& e) {
        if (error) *error = e.what();
        return false;
    }
}

bool GameServer::reloadSwitches(std::string* error) {
    try {
        auto parsed = std::make_shared<const Switches>(loadSwitchesFile(impl_->switchesPath()));
        std::lock_guard guard(impl_->switchesLock);
        impl_->switches = std::move(parsed);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

std::vector<ReceivedRequest> GameServer::received() const {
    std::lock_guard guard(impl_->receivedLock);
    return {impl_->receivedRequests.begin(), impl_->receivedRequests.end()};
}

void GameServer::clearReceived() {
    std::lock_guard guard(impl_->receivedLock);
    impl_->receivedRequests.clear();
}

}  // namespace server
