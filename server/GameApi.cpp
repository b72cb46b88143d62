/*
 * Maps a method and path to a handler, and turns decoded fields into a JSON answer with an HTTP
 * status. Handlers for one player resolve the token to a uid first, then use the store for lasting
 * data. The ranking is kept twice, in the store and on an in-memory board: reports go to the store
 * and then the board, and reads use the board alone. Settings are shared as immutable snapshots,
 * so they can be replaced while requests run.
 */
#include "server/GameApi.h"

#include "platform/crypto/Xxtea.h"
#include "server/Decimal.h"
#include "server/GameServer.h"
#include "server/Secrets.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <limits>
#include <utility>

namespace server {

namespace {

using Json = nlohmann::ordered_json;

// Marks that no time is pinned. It lies outside the 32-bit range, so no pinned time can equal it,
// and one atomic value holds both the choice and the time.
constexpr std::int64_t kSystemClock = std::numeric_limits<std::int64_t>::min();

// Invalid UTF-8 in a string is replaced instead of making the dump throw, since some answers
// repeat text the client sent. The output is compact and ends directly with its closing brace,
// which rankGet relies on.
std::string dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Answer json(const Json& value, int status = 200) { return {status, dump(value)}; }

Answer badFields() { return json({{"code", kBadFields}}, 400); }
Answer badToken() { return json({{"code", kBadToken}}, 401); }

std::int32_t clampInt32(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
// once.
std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Makes an absent field look like an empty one; handlers that must tell them apart call findField
// directly.
std::string field(const Fields& fields, std::string_view key) {
    const std::string* value = findField(fields, key);
    return value ? *value : std::string();
}

// Method and path are compared exactly, including the trailing slash, and answer calls the handler
// through the member pointer.
const Endpoint kEndpoints[] = {
    {"GET", "checkgame", "api/app_version/checkgame/", &GameApi::checkGame},
    {"GET", "login", "account/user/login/", &GameApi::login},
    {"GET", "gettime", "api/statistic/gettime/", &GameApi::getTime},
    {"POST", "gameinfo", "api/statistic/gameinfo/", &GameApi::gameInfo},
    {"GET", "getAdInfo", "api/statistic/getAdInfo/", &GameApi::adInfo},
    {"GET", "advertise_watch", "api/statistic/advertise_watch/", &GameApi::advertiseWatch},
    {"POST", "cloudsave", "api/statistic/cloudsave/", &GameApi::cloudSave},
    {"GET", "rankreport", "api/statistic/rankreport/", &GameApi::rankReport},
    {"GET", "rankget", "api/statistic/rankget/", &GameApi::rankGet},
    {"GET", "activecode", "api/statistic/activecode/", &GameApi::activeCode},
};

}  // namespace

// The store is held by reference and must outlive this object. The board starts from the rows
// already stored.
GameApi::GameApi(Store& store, Switches switches, std::string loginKeyPrefix)
    : store_(store),
      loginKeyPrefix_(std::move(loginKeyPrefix)),
      switches_(std::make_shared<const Switches>(std::move(switches))),
      fixedTime_(kSystemClock),
      board_(store.rankRows()) {}

const Endpoint* GameApi::find(std::string_view method, std::string_view path) {
    std::string_view prefix = kPathPrefix;
    if (path.substr(0, prefix.size()) != prefix) return nullptr;
    path.remove_prefix(prefix.size());
    for (const Endpoint& e : kEndpoints) {
        if (method == e.method && path == e.path) return &e;
    }
    return nullptr;
}

std::optional<Fields> GameApi::requestFields(const Endpoint& endpoint, std::string_view query, std::string_view body) {
    if (std::string_view(endpoint.method) == "GET") return parseFields(query, false);
    return parseFields(body, true);
}

Answer GameApi::answer(const Endpoint& endpoint, const Fields& fields, std::string* error) {
    // Handlers let store errors escape, and commitReport rethrows them on the reporting thread, so
    // this is where they become an answer.
    try {
        return (this->*endpoint.handler)(fields);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return json({{"code", -1}}, 500);
    }
}

// Returns a counted reference to the current snapshot. A handler that keeps it sees the same
// settings to its end, even if setSwitches runs meanwhile.
std::shared_ptr<const Switches> GameApi::switches() const {
    std::lock_guard guard(switchesLock_);
    return switches_;
}

void GameApi::setSwitches(Switches switches) {
    // The new snapshot is built before locking, so readers wait only while the pointer is
    // exchanged.
    auto next = std::make_shared<const Switches>(std::move(switches));
    std::lock_guard guard(switchesLock_);
    switches_ = std::move(next);
}

std::string GameApi::loginKey() const { return loginKeyPrefix_.empty() ? switches()->login_key : loginKeyPrefix_; }

void GameApi::setFixedTime(std::optional<std::int32_t> seconds) { fixedTime_ = seconds ? *seconds : kSystemClock; }

std::int32_t GameApi::now() const {
    std::int64_t fixed = fixedTime_.load();
    // The cast loses nothing, as setFixedTime stores only 32-bit values besides the marker.
    if (fixed != kSystemClock) return static_cast<std::int32_t>(fixed);
    auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return clampInt32(seconds);
}

std::optional<std::int64_t> GameApi::uidOf(const Fields& fields, std::string_view key) {
    const std::string* token = findField(fields, key);
    if (token == nullptr || token->empty()) return std::nullopt;
    // The store knows tokens by their SHA-256 hash, so this must hash exactly as login does when
    // it adds one.
    return store_.uidForToken(sha256Hex(*token), now());
}

Answer GameApi::checkGame(const Fields&) {
    auto sw = switches();
    return json({{"code", 0},
                 {"app_version", sw->app_version},
                 {"server_time", now()},
                 {"tap_game_id", sw->tap_game_id},
                 {"tap_game_url", sw->tap_game_url}});
}

// Checks the login and issues a new token; an account name not seen before is registered with the
// given password. Results are reported through the status text, with HTTP status 200.
Answer GameApi::login(const Fields& fields) {
    auto status = [](const char* code) { return json({{"status", code}}); };
    std::string account = field(fields, "account");
    std::string passwd = field(fields, "passwd");
    if (account.empty()) return status("11");
    if (passwd.empty()) return status("13");

    std::string key = loginKey();
    std::string credential = passwd;
    if (!key.empty()) {
        // With a key in effect, passwd arrives as Base64 of Xxtea data, and the account name is
        // part of the key. The length rule counts characters of the decrypted text, not bytes.
        auto plain = platform::xxteaDecryptFromBase64(passwd, key + account);
        if (!plain) return status("21");
        if (plain->empty()) return status("13");
        if (utf8Length(*plain) < 6) return status("14");
        credential = std::move(*plain);
    }

    std::optional<AccountRow> row = store_.findAccount(account);
    if (!row) {
        std::string salt = newSalt();
        std::string hash = passwordHash(credential, salt, kPasswordIterations);
        row = store_.addAccount(account, salt, hash, kPasswordIterations, now());
    }
    // Also checked for a row just added: another login may have created the account first.
    if (!sameBytes(passwordHash(credential, row->salt, row->iterations), row->hash)) return status("21");

    // The client gets the token itself, while the store receives only its hash.
    std::string token = newToken();
    store_.addToken(sha256Hex(token), row->uid, now());
    return json({{"status", "0"}, {"data", {{"token", token}}}});
}

Answer GameApi::getTime(const Fields&) { return json({{"time", now()}}); }

Answer GameApi::gameInfo(const Fields&) {
    Json answer = gameInfoJson(switches()->game_info);
    answer["server_time"] = now();
    return json(answer);
}

Answer GameApi::adInfo(const Fields& fields) {
    // Read-only: an unknown token reads an empty record rather than stopping the game's start-up.
    std::optional<std::int64_t> uid = uidOf(fields, "token");
    // The one stored count fills both advertise_count and total_watch_count; the remaining
    // counters are constant zeros.
    std::int32_t watches = uid ? clampInt32(store_.adWatchCount(*uid)) : 0;
    Json out = {{"code", 0},
                {"uid", uid.value_or(0)},
                {"advertise_count", watches},
                {"watch_time", 0},
                {"total_watch_count", watches},
                {"energy_time", 0},
                {"advertise_coin", 0},
                {"name", ""},
                {"coin", 0}};
    for (const char* key : {"next_source_time_1", "next_source_time_2", "next_source_time_3", "next_source_time_4",
                            "history_win_count", "history_lose_count", "buy_hero_count_1", "buy_hero_count_2",
                            "buy_hero_count_3"}) {
        out[key] = 0;
    }
    return json(out);
}

Answer GameApi::advertiseWatch(const Fields& fields) {
    // Here and in the handlers below, the field named account carries the login token; adInfo
    // reads it from token.
    auto uid = uidOf(fields, "account");
    if (!uid) return badToken();
    auto adType = parseInt32(field(fields, "ad_type"));
    if (!adType) return badFields();
    store_.addAdWatch(*uid, *adType);
    return json({{"code", 0}});
}

Answer GameApi::cloudSave(const Fields& fields) {
    auto uid = uidOf(fields, "account");
    if (!uid) return badToken();
    std::string type = field(fields, "type");
    // Type 1 reads and answers before content is looked at; an account without a save gets an
    // empty content. Type 2 writes and needs the field to be present, though it may be empty.
    if (type == "1") return json({{"code", 0}, {"content", store_.cloudSave(*uid).value_or("")}});
    const std::string* content = findField(fields, "content");
    if (type != "2" || content == nullptr) return badFields();
    store_.putCloudSave(*uid, *content, now());
    return json({{"code", 0}});
}

Answer GameApi::rankReport(const Fields& fields) {
    auto uid = uidOf(fields, "account");
    if (!uid) return badToken();
    RankRow row;
    row.uid = *uid;
    // Ties each request key to the row member it fills. An absent required key refuses the report,
    // an absent optional one stores "0", and a malformed value refuses it either way.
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
        // The game's amounts are counts, never below zero; a sign would put a row below every real one.
        auto normalized = normalizeAmount(*value);
        if (!normalized) return badFields();
        row.*column.target = std::move(*normalized);
    }
    PendingReport mine;
    // The key has to be built before the row is moved away on the next line. Only average_damage
    // decides the order.
    mine.write.sortKey = decimalSortKey(row.average_damage);
    mine.write.row = std::move(row);
    // The report lives on this stack frame and the queue holds just a pointer to it, so
    // commitReport must not return before the report is done.
    commitReport(mine);
    return json({{"code", 0}});
}

// Queues the report and returns once it is written, either by this thread or by another. If A is
// writing when B and C arrive, both wait; A then wakes B, which writes B and C in one batch, and C
// finds its report done.
void GameApi::commitReport(PendingReport& mine) {
    std::unique_lock guard(reportLock_);
    pendingReports_.push_back(&mine);
    while (!mine.done) {
        if (writingReports_) {
            // The loop checks done and writingReports_ again after each wake, so a spurious one
            // does no harm.
            mine.wake.wait(guard);
            continue;
        }
        writingReports_ = true;
        std::vector<PendingReport*> batch;
        // Takes everything queued so far, this report included. Reports that arrive during the
        // write collect in the emptied queue for the next batch.
        batch.swap(pendingReports_);
        // The lock is released for the database work so that other reports can queue meanwhile;
        // writingReports_ keeps a second writer out.
        guard.unlock();
        std::exception_ptr error;
        try {
            std::vector<Store::RankWrite> writes;
            writes.reserve(batch.size());
            for (PendingReport* p : batch) writes.push_back(std::move(p->write));
            store_.putRankRows(writes, now());
            // Runs only after the store call has returned, so a failed write leaves the board as
            // it was.
            for (const Store::RankWrite& w : writes) board_.put(w.row);
        } catch (...) {
            error = std::current_exception();
        }
        guard.lock();
        // Every report of the batch shares the outcome, including an error. done is set and the
        // wake sent under the lock: a waiter that saw done earlier could return and destroy its
        // condition variable before notify_one is called on it.
        for (PendingReport* p : batch) {
            p->done = true;
            p->error = error;
            p->wake.notify_one();
        }
        writingReports_ = false;
        // Without this wake, reports queued during the write would sleep on until another one
        // arrived.
        if (!pendingReports_.empty()) pendingReports_.front()->wake.notify_one();  // its turn to write
    }
    if (mine.error) std::rethrow_exception(mine.error);
}

Answer GameApi::rankGet(const Fields& fields) {
    auto sw = switches();
    if (!sw->rank_open) return json({{"code", kRefused}});
    // Reading the list needs no account; the player's own id is filled in when the token is known.
    std::optional<std::int64_t> self = uidOf(fields, "account");
    RankingBoard::Top top = board_.top(sw->rank_limit);
    // The board supplies its rows as ready JSON text, so they are spliced in without being parsed
    // again. The head is dumped as an object, loses its closing brace, and gets data_array and a
    // new brace appended.
    std::string out = dump(Json{{"code", 0},
                                {"self_uid", std::to_string(self.value_or(0))},
                                {"group_count", clampInt32(top.rowCount)},
                                {"server_index", sw->server_index}});
    out.pop_back();
    // The 20 spare bytes cover the 17 characters added around the elements.
    out.reserve(out.size() + top.elements->size() + 20);
    out += ",\"data_array\":[";
    out += *top.elements;
    out += "]}";
    return {200, std::move(out)};
}

Answer GameApi::activeCode(const Fields& fields) {
    auto uid = uidOf(fields, "account");
    if (!uid) return badToken();
    const std::string* typed = findField(fields, "active_code");
    if (typed == nullptr) return badFields();
    std::string createTime;
    if (const std::string* value = findField(fields, "create_time")) {
        // Normalizing makes "007" and "7" reach the store as the same text. An absent create_time
        // is passed on as an empty string.
        auto normalized = normalizeDecimal(*value);
        if (!normalized) return badFields();
        createTime = std::move(*normalized);
    }
    // code points into this snapshot, so sw has to stay alive until the answer is built.
    auto sw = switches();
    const GiftCode* code = sw->findGiftCode(*typed);
    // An unknown code is echoed as typed, without surrounding blanks; a known one is answered with
    // its configured key.
    if (code == nullptr) return json({{"code", kRefused}, {"key", std::string(trimBlanks(*typed))}});
    // A false result means this account has already used the code, so the reward text is sent only
    // when the redemption was recorded.
    if (!store_.redeem(*uid, code->key, createTime, now())) {
        return json({{"code", kAlreadyUsed}, {"key", code->key}});
    }
    return json({{"code", 0}, {"key", code->key}, {"reward", code->rewardText}});
}

}  // namespace server
