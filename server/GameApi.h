#pragma once
// The game's endpoints as plain functions: fields in, answer out. No socket is involved, so tests and fuzzers
// call them directly; GameServer puts them behind HTTP.
//
//   server::Store store(dir / "server.db");
//   server::GameApi api(store, server::Switches{}, loginKey);
//   const server::Endpoint* e = server::GameApi::find("GET", "/gameapi/app2/vornakel/api/statistic/rankget/");
//   auto fields = server::GameApi::requestFields(*e, query, body);
//   server::Answer a = api.answer(*e, *fields);

#include "server/Fields.h"
#include "server/RankingBoard.h"
#include "server/Store.h"
#include "server/Switches.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// Answer codes of our own, beyond the 0 the game reads as success.
inline constexpr int kRefused = 1;      // unknown gift code, ranking closed
inline constexpr int kAlreadyUsed = 2;  // gift code already redeemed by this account
inline constexpr int kBadFields = 3;    // a field missing or malformed (a ranking amount that is not a whole
                                        // number of zero or more, too)
inline constexpr int kBadToken = 4;     // no token, or one this server did not issue or that has expired

// A JSON answer.
struct Answer {
    int status = 200;
    std::string body;
};

class GameApi;

struct Endpoint {
    const char* method;  // "GET" or "POST"
    const char* name;    // the last segment of the path, as in ReceivedRequest
    const char* path;    // after kPathPrefix (GameServer.h)
    Answer (GameApi::*handler)(const Fields&);
};

class GameApi {
public:
    // `loginKeyPrefix`, when not empty, replaces the switches' login key. Reads the ranking from the store.
    GameApi(Store& store, Switches switches, std::string loginKeyPrefix = {});

    // The endpoint that the method and the path (without query) name; nullptr for any other.
    static const Endpoint* find(std::string_view method, std::string_view path);
    // The request's fields: percent-decoded from the query for GET, form-decoded from the body for POST;
    // nullopt for a broken escape or a key given twice.
    static std::optional<Fields> requestFields(const Endpoint& endpoint, std::string_view query, std::string_view body);

    // Runs the endpoint's handler; an error inside it (the database failing) answers 500 {"code":-1} and, when
    // `error` is given, tells what it was.
    Answer answer(const Endpoint& endpoint, const Fields& fields, std::string* error = nullptr);

    Answer checkGame(const Fields& fields);
    Answer login(const Fields& fields);
    Answer getTime(const Fields& fields);
    Answer gameInfo(const Fields& fields);
    Answer adInfo(const Fields& fields);
    Answer advertiseWatch(const Fields& fields);
    Answer cloudSave(const Fields& fields);
    Answer rankReport(const Fields& fields);
    Answer rankGet(const Fields& fields);
    Answer activeCode(const Fields& fields);

    std::shared_ptr<const Switches> switches() const;
    void setSwitches(Switches switches);
    // The login key in effect; empty when there is none.
    std::string loginKey() const;

    // Pins the time the server answers with; nullopt goes back to the system clock.
    void setFixedTime(std::optional<std::int32_t> seconds);
    std::int32_t now() const;

private:
    std::optional<std::int64_t> uidOf(const Fields& fields, std::string_view key);

    Store& store_;
    std::string loginKeyPrefix_;
    mutable std::mutex switchesLock_;
    std::shared_ptr<const Switches> switches_;
    // Reports that arrive together are written in one transaction by whichever of them comes first, and put on
    // the board in the same order as in the store.
    struct PendingReport {
        Store::RankWrite write;
        bool done = false;
        std::exception_ptr error;
        std::condition_variable wake;  // when done, or when it is this report's turn to write the waiting ones
    };
    void commitReport(PendingReport& mine);

    std::atomic<std::int64_t> fixedTime_;
    std::mutex reportLock_;
    std::vector<PendingReport*> pendingReports_;
    bool writingReports_ = false;
    RankingBoard board_;
};

}  // namespace server
