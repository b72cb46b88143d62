#pragma once
// The companion game server. The game embeds it on a free loopback port; vornakel-server runs it alone.
//
//   server::ServerOptions options;
//   options.dataDir = dir;
//   server::GameServer srv(options);
//   if (!srv.start(&error)) ...;
//   srv.baseUrl();   // "http://127.0.0.1:<port>/", the game's server base address
//   srv.stop();      // also done by the destructor

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

// Endpoint names, the last segment of each path.
inline constexpr const char* kEndpointNames[] = {"checkgame",       "login",     "gettime",    "gameinfo",
                                                 "getAdInfo",       "cloudsave", "rankreport", "rankget",
                                                 "advertise_watch", "activecode"};

// Every path starts with this under the base address.
inline constexpr const char* kPathPrefix = "/gameapi/app2/vornakel/";

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;                           // 0: any free port
    std::filesystem::path dataDir;          // holds server.db; created when missing
    std::filesystem::path switchesFile;     // empty: <dataDir>/switches.json; written with defaults when absent
    std::string loginKeyPrefix;             // when set, replaces the switches' "login_key"
    // Refuse to start (and to take switches) without a login key: without one, passwords cannot be deciphered
    // and so cannot be checked. The standalone server sets it.
    bool requireLoginKey = false;
    // Connections. The connection thread holds every connection; only whole requests reach the workers.
    int workers = 0;                                // 0: one per core, at least 4
    std::chrono::milliseconds headTimeout{10000};   // from a request's first byte to the end of its headers
    std::chrono::milliseconds bodyTimeout{30000};   // from the end of the headers to the end of the body
    std::chrono::milliseconds idleTimeout{5000};    // a kept-alive connection between requests
    // One line per request (method, path, status) and per problem; called from the server's threads.
    std::function<void(std::string_view)> log;
};

// Test controls for the answers of one endpoint, or of all of them.
struct ServerControls {
    int delayMs = 0;       // every answer waits this long first
    int failNext = 0;      // the next N requests are answered with failStatus and not acted on; -1: all of them
    int failStatus = 500;
    int garbleNext = 0;    // the next N requests are acted on but answered with a body that is not JSON; -1: all
};

// A request as received, for tests; kept in memory only (the last 4096).
struct ReceivedRequest {
    std::string method;
    std::string endpoint;  // one of kEndpointNames
    std::vector<std::pair<std::string, std::string>> fields;
};

class GameServer {
public:
    explicit GameServer(ServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the database, reads the switches and starts listening. False (with the reason) when any step fails.
    bool start(std::string* error = nullptr);
    // Ends waiting delays, finishes the answers in progress and stops listening. Safe to call twice.
    void stop();
    bool running() const;

    int port() const;
    std::string baseUrl() const;
    int workerCount() const;
    std::size_t openConnections() const;

    // Controls for every endpoint; controls set for one endpoint take precedence over these.
    void setControls(const ServerControls& controls);
    void setControls(std::string_view endpoint, const ServerControls& controls);
    void clearControls();

    // Pins the time the server answers with; nullopt goes back to the system clock.
    void setFixedTime(std::optional<std::int32_t> seconds);

    // Replaces the switches with JSON text of the switches file's format; false (with the reason) on bad text.
    bool setSwitches(std::string_view jsonText, std::string* error = nullptr);
    // Reads the switches file again.
    bool reloadSwitches(std::string* error = nullptr);

    std::vector<ReceivedRequest> received() const;
    void clearReceived();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace server
