#include "server/GameServer.h"

#include "server/GameApi.h"
#include "server/HttpServer.h"
#include "server/Store.h"
#include "server/Switches.h"
#include "server/Text.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace server {

namespace {

constexpr std::size_t kReceivedKept = 4096;

const char* const kJson = "application/json; charset=utf-8";
const char* const kPlainText = "text/plain; charset=utf-8";

std::string missingKeyError() {
    return "no login key: set \"login_key\" in the switches file (the game's login key prefix)";
}

}  // namespace

struct GameServer::Impl {
    ServerOptions options;
    std::unique_ptr<Store> store;
    std::unique_ptr<GameApi> api;
    std::unique_ptr<HttpServer> http;
    std::atomic<bool> started{false};
    std::atomic<bool> isRunning{false};
    std::optional<std::int32_t> fixedTimeBeforeStart;

    std::mutex controlsLock;
    std::optional<ServerControls> allControls;
    std::map<std::string, ServerControls, std::less<>> endpointControls;

    std::mutex stopLock;
    std::condition_variable stopSignal;
    bool stopping = false;

    mutable std::mutex receivedLock;
    std::deque<ReceivedRequest> receivedRequests;

    std::filesystem::path switchesPath() const {
        return options.switchesFile.empty() ? options.dataDir / "switches.json" : options.switchesFile;
    }

    void log(const std::string& line) const {
        if (options.log) options.log(line);
    }

    // Switches as the server may take them; false (with the reason) when they leave it without a login key.
    bool acceptable(const Switches& switches, std::string* error) const {
        if (options.requireLoginKey && options.loginKeyPrefix.empty() && switches.login_key.empty()) {
            if (error) *error = missingKeyError();
            return false;
        }
        return true;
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

    HttpAnswer serve(const HttpRequest& request) {
        HttpAnswer answer = answerFor(request);
        // One line per request: method, path and status, never the fields.
        log(loggable(request.method, 16) + " " + loggable(request.path()) + " " + std::to_string(answer.status));
        return answer;
    }

    HttpAnswer answerFor(const HttpRequest& request) {
        const Endpoint* endpoint = GameApi::find(request.method, request.path());
        if (endpoint == nullptr) return {404, kPlainText, ""};
        std::optional<Fields> fields = GameApi::requestFields(*endpoint, request.query(), request.body);
        if (fields) remember(endpoint->method, endpoint->name, *fields);

        Decision decision = decide(endpoint->name);
        if (decision.delayMs > 0) wait(decision.delayMs);
        if (decision.failStatus != 0) return {decision.failStatus, kPlainText, "server failure"};

        Answer answer;
        if (!fields) {
            answer = {400, R"({"code":)" + std::to_string(kBadFields) + "}"};
        } else {
            std::string error;
            answer = api->answer(*endpoint, *fields, &error);
            if (!error.empty()) log(std::string("error answering ") + endpoint->name + ": " + error);
        }
        if (decision.garble) answer.body = answer.body.substr(0, answer.body.size() / 2) + "\x01<garbled";
        return {answer.status, kJson, std::move(answer.body)};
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
        Switches switches = loadSwitchesFile(s.switchesPath());
        std::string reason;
        if (!s.acceptable(switches, &reason)) return fail(reason);
        s.store = std::make_unique<Store>(s.options.dataDir / "server.db");
        s.api = std::make_unique<GameApi>(*s.store, std::move(switches), s.options.loginKeyPrefix);
        s.api->setFixedTime(s.fixedTimeBeforeStart);
    } catch (const std::exception& e) {
        return fail(e.what());
    }

    HttpServerOptions http;
    http.host = s.options.host;
    http.port = s.options.port;
    http.workers = s.options.workers;
    http.headTimeout = s.options.headTimeout;
    http.bodyTimeout = s.options.bodyTimeout;
    http.idleTimeout = s.options.idleTimeout;
    s.http = std::make_unique<HttpServer>(
        http, [&s](const HttpRequest& request) { return s.serve(request); },
        [&s](std::string_view line) { s.log(std::string(line)); });
    if (!s.http->start(error)) return false;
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
    if (s.http) s.http->stop();
    s.isRunning = false;
}

bool GameServer::running() const { return impl_->isRunning; }

int GameServer::port() const { return impl_->http ? impl_->http->port() : 0; }

std::string GameServer::baseUrl() const {
    return "http://" + impl_->options.host + ":" + std::to_string(port()) + "/";
}

int GameServer::workerCount() const { return impl_->http ? impl_->http->workerCount() : 0; }

std::size_t GameServer::openConnections() const { return impl_->http ? impl_->http->openConnections() : 0; }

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
    if (impl_->api) {
        impl_->api->setFixedTime(seconds);
    } else {
        impl_->fixedTimeBeforeStart = seconds;
    }
}

bool GameServer::setSwitches(std::string_view jsonText, std::string* error) {
    try {
        Switches parsed = parseSwitches(jsonText);
        if (!impl_->acceptable(parsed, error)) return false;
        if (impl_->api) impl_->api->setSwitches(std::move(parsed));
        return true;
    } catch (const SwitchesError& e) {
        if (error) *error = e.what();
        return false;
    }
}

bool GameServer::reloadSwitches(std::string* error) {
    try {
        Switches parsed = loadSwitchesFile(impl_->switchesPath());
        if (!impl_->acceptable(parsed, error)) return false;
        if (impl_->api) impl_->api->setSwitches(std::move(parsed));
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
