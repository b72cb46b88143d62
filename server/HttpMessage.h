#pragma once
// One HTTP/1.1 request as the server received it, and one answer as it sends it.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

// What the server reads of a request at most. One stated limit for every body, however it is sent: a cloud save
// of a late game is about 135 KB form-encoded.
struct HttpLimits {
    std::size_t maxHeadBytes = 64 * 1024;  // request line and headers together
    std::size_t maxBodyBytes = 1 << 20;    // 1 MB (1,048,576 bytes), after chunked decoding
};

struct HttpRequest {
    std::string method;
    std::string target;  // as sent: the path and, after "?", the query
    int minorVersion = 1;  // HTTP/1.<minorVersion>
    std::vector<std::pair<std::string, std::string>> headers;  // in order, names as sent
    std::string body;      // decoded when it came chunked
    bool keepAlive = true;

    std::string_view path() const;
    std::string_view query() const;  // empty when there is no "?"
    // The first header of that name, ignoring letter case; nullptr when absent.
    const std::string* header(std::string_view name) const;
};

struct HttpAnswer {
    int status = 200;
    std::string contentType = "application/json; charset=utf-8";
    std::string body;
};

// The standard reason phrase of a status ("OK", "Payload Too Large"); "Unknown" for one the server never sends.
const char* reasonPhrase(int status);

// The status line and the headers, up to the blank line before the body.
std::string formatHead(const HttpAnswer& answer, bool keepAlive, int minorVersion = 1);

}  // namespace server
