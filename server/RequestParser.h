#pragma once
// Reads HTTP/1.1 requests from bytes as they arrive, within fixed limits: the head (request line and headers)
// and the body, sent with a Content-Length or chunked, are never kept beyond them. Nothing here touches a socket,
// so the parser runs the same on bytes from a test or a fuzzer.

#include "server/HttpMessage.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class RequestParser {
public:
    enum class State { Head, Body, Done, Failed };

    explicit RequestParser(HttpLimits limits = {});

    // Reads from `data` up to the end of one request and answers how many bytes it used; the rest belongs to the
    // next request. Uses nothing once Done or Failed.
    std::size_t feed(std::string_view data);

    State state() const { return state_; }
    bool started() const { return started_; }  // a byte of this request has arrived
    // In Body: the client waits for "100 Continue" before it sends the body.
    bool expectsContinue() const { return state_ == State::Body && expectContinue_; }
    // When Failed: the status to answer (400, 413, 414, 431, 501 or 505) and why.
    int failure() const { return failure_; }
    const std::string& failureReason() const { return failureReason_; }
    // Bytes held for the request in progress.
    std::size_t heldBytes() const { return head_.size() + request_.body.size() + line_.size(); }

    // The request once Done; the parser is then ready for the next one.
    HttpRequest take();

private:
    enum class Framing { None, Length, Chunked };
    enum class ChunkStep { Size, Data, DataEnd, Trailers };

    std::size_t feedHead(std::string_view data);
    std::size_t feedBody(std::string_view data);
    std::size_t feedChunked(std::string_view data);
    // Collects one CRLF-ended line into line_ (without the CRLF); true when it is complete.
    bool collectLine(std::string_view data, std::size_t& used, std::size_t maxBytes, int statusWhenLong,
                     const char* reasonWhenLong);
    void parseHead();
    void fail(int status, std::string reason);

    HttpLimits limits_;
    State state_ = State::Head;
    bool started_ = false;
    std::string head_;
    std::string line_;
    HttpRequest request_;
    Framing framing_ = Framing::None;
    ChunkStep chunkStep_ = ChunkStep::Size;
    std::uint64_t remaining_ = 0;  // body bytes still to come: of the whole body, or of the current chunk
    std::size_t trailerBytes_ = 0;
    bool expectContinue_ = false;
    int failure_ = 0;
    std::string failureReason_;
};

// One request from bytes that hold it whole.
struct ParsedRequest {
    std::optional<HttpRequest> request;  // set when the bytes held a whole, valid request
    int failure = 0;                     // the status to answer when the request is refused
    std::size_t used = 0;                // bytes that belonged to the request
};
ParsedRequest parseRequest(std::string_view bytes, HttpLimits limits = {});

}  // namespace server
