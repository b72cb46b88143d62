#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post };

using FieldList = std::vector<std::pair<std::string, std::string>>;

// The largest answer body taken in by default: well above the largest real answer (a cloud save of at most
// 1 MB in its JSON answer), far below what would hurt memory or the log.
inline constexpr std::size_t kMaxAnswerBytes = 4 * 1024 * 1024;

struct WebRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;       // complete address, query string included; only http and https are fetched
    FieldList headers;     // name, value; sent in this order
    std::string body;      // POST only; sent as it is (may be empty)
    int timeoutSeconds = 10;  // whole request, connecting included; 0 or less: no limit
    // A longer answer body ends the transfer as a network error, and nothing of it is kept.
    std::size_t maxAnswerBytes = kMaxAnswerBytes;
};

struct WebResult {
    bool finished = false;      // the request has ended; always true when the completion callback runs
    long statusCode = 0;        // status of the answer; 0 when none arrived
    bool networkError = false;  // no connection, time-out, bad address, broken transfer
    bool timedOut = false;      // the network error was the time-out
    bool httpError = false;     // an answer with status 400 or more
    std::string error;          // what went wrong; empty on success
    std::string body;           // answer body, also kept for an HTTP error; empty for an answer over the cap

    bool succeeded() const { return finished && !networkError && !httpError; }
};

using WebCallback = std::function<void(const WebResult&)>;
using WebRequestId = std::uint64_t;

// Web requests on one libcurl multi handle, driven by poll() from the main thread once a frame.
// Nothing blocks and no thread is made; completion callbacks run inside poll(), never inside start().
class WebClient {
public:
    WebClient();
    ~WebClient();  // drops every request still in flight without calling back
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // The client the game polls each frame.
    static WebClient& shared();

    // Queues the request on the multi handle; it goes out at the next poll(). Returns its id (never 0).
    WebRequestId start(WebRequest request, WebCallback onDone);

    // Aborts a request whose owner goes away; its callback never runs. False when it had already ended.
    bool cancel(WebRequestId id);

    // Moves every transfer on as far as it can without waiting and runs the callbacks of those that ended.
    // A call from inside a callback does nothing.
    void poll();

    bool isActive(WebRequestId id) const;
    std::size_t activeCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Percent-encodes every byte except ASCII letters, digits and "-._~" (upper-case hex digits).
std::string percentEncode(std::string_view text);

// "key=value" pairs joined by "&" in the given order, keys and values percent-encoded; usable as a query string or
// as a form-encoded body.
std::string buildQuery(const FieldList& fields);

}  // namespace platform
