/*
 * Turns a stream of bytes into one request at a time, as a state machine that can pause after any
 * byte. The head is gathered whole and then parsed in one go, which also settles how the body is
 * framed; the body is then copied by length or walked chunk by chunk. A refusal at any point goes
 * through one function that records the status and drops what was held, after which no more bytes
 * are read. Taking a finished request resets everything but the limits, so pipelined bytes can be
 * fed again from where the last call stopped.
 */
#include "server/RequestParser.h"

#include "server/Text.h"

#include <algorithm>
#include <utility>

namespace server {

namespace {

constexpr std::size_t kMaxChunkLine = 1024;  // a chunk size with its extensions

bool isTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // The view leaves out the literal's closing NUL, so a zero byte is not taken for a token
    // character.
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool isToken(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), isTokenChar); }

// A request target: visible characters only (bytes beyond ASCII are let through, the fields decode them).
bool isTarget(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the comparison below
        // without this cast.
        auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u != 0x7F;
    });
}

// An empty value passes. A stray CR or LF inside a value does not, so a line ended by LF alone
// cannot slip in as part of a header.
bool isHeaderValue(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u >= 0x20 ? u != 0x7F : c == '\t';
    });
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Whether the comma-separated list holds the token, ignoring letter case.
bool listHas(std::string_view list, std::string_view token) {
    while (!list.empty()) {
        std::size_t comma = list.find(',');
        // On the last item comma is npos, and substr then takes all that is left.
        if (sameIgnoringCase(trimBlanks(list.substr(0, comma)), token)) return true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

}  // namespace

RequestParser::RequestParser(HttpLimits limits) : limits_(limits) {}

// Callers must return straight after this: views into head_, line_ or the request's headers no
// longer point at valid text.
void RequestParser::fail(int status, std::string reason) {
    state_ = State::Failed;
    failure_ = status;
    failureReason_ = std::move(reason);
    head_.clear();
    head_.shrink_to_fit();
    line_.clear();
    line_.shrink_to_fit();
    request_ = HttpRequest{};  // nothing of a refused request is kept
}

std::size_t RequestParser::feed(std::string_view data) {
    std::size_t used = 0;
    // The state is checked again on each pass, so bytes that follow the head in the same buffer go
    // straight to the body, and the loop ends at the last byte of the request.
    while (used < data.size() && (state_ == State::Head || state_ == State::Body)) {
        std::string_view rest = data.substr(used);
        used += state_ == State::Head ? feedHead(rest) : feedBody(rest);
    }
    return used;
}

std::size_t RequestParser::feedHead(std::string_view data) {
    std::size_t used = 0;
    // Blank lines before a request line are skipped, as clients may send one after a body.
    if (head_.empty()) {
        while (used < data.size() && (data[used] == '\r' || data[used] == '\n')) ++used;
        if (used > 0) started_ = true;
        if (used == data.size()) return used;
    }
    started_ = true;
    std::size_t before = head_.size();
    // head_ never grows past maxHeadBytes + 4, the four being the CRLF CRLF that ends the head.
    // With a limit of 100 and 90 bytes held, at most 14 more are copied.
    std::size_t room = limits_.maxHeadBytes + 4 - std::min(before, limits_.maxHeadBytes + 4);
    head_.append(data.substr(used, room));
    // Starts three bytes back, since the four-byte ending may be split between two calls; older
    // bytes need no second search.
    std::size_t end = head_.find("\r\n\r\n", before >= 3 ? before - 3 : 0);
    if (end == std::string::npos) {
        if (head_.size() > limits_.maxHeadBytes) {
            // With no CRLF yet, the request line itself is what is too long, which has its own
            // status.
            bool inRequestLine = head_.find("\r\n") == std::string::npos;
            fail(inRequestLine ? 414 : 431, inRequestLine ? "request line too long" : "headers too long");
            return data.size();
        }
        return used + (head_.size() - before);
    }
    if (end > limits_.maxHeadBytes) {
        fail(431, "headers too long");
        return data.size();
    }
    // Counts only what this call supplied: with 10 bytes held before and the ending found at 20,
    // that is 14 more. Bytes past the ending were copied into head_ too, but are not counted and
    // are cut off by the resize, so the caller still sees them as unread.
    used += end + 4 - before;
    head_.resize(end);
    parseHead();
    return used;
}

void RequestParser::parseHead() {
    // The pieces below are views into head_, so they must be copied into request_ before head_ is
    // cleared.
    std::string_view head = head_;
    std::size_t lineEnd = head.find("\r\n");
    std::string_view requestLine = head.substr(0, lineEnd);
    std::string_view fieldsText = lineEnd == std::string_view::npos ? std::string_view{} : head.substr(lineEnd + 2);

    std::size_t firstSpace = requestLine.find(' ');
    std::size_t lastSpace = requestLine.rfind(' ');
    // Two different spaces are needed. Further ones end up inside the target, where isTarget
    // refuses them: "GET /a b HTTP/1.1" gives the target "/a b" and a 400.
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace) return fail(400, "malformed request line");
    std::string_view method = requestLine.substr(0, firstSpace);
    std::string_view target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    std::string_view version = requestLine.substr(lastSpace + 1);
    if (!isToken(method) || !isTarget(target)) return fail(400, "malformed request line");
    if (version == "HTTP/1.1") {
        request_.minorVersion = 1;
    } else if (version == "HTTP/1.0") {
        // A well-shaped but unsupported version such as HTTP/2.0 gets 505; anything of another
        // shape is a malformed line.
        request_.minorVersion = 0;
    } else if (version.size() == 8 && version.substr(0, 5) == "HTTP/" && version[6] == '.') {
        return fail(505, "unsupported HTTP version");
    } else {
        return fail(400, "malformed request line");
    }
    request_.method = method;
    request_.target = target;

    while (!fieldsText.empty()) {
        std::size_t end = fieldsText.find("\r\n");
        std::string_view line = fieldsText.substr(0, end);
        fieldsText = end == std::string_view::npos ? std::string_view{} : fieldsText.substr(end + 2);
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) return fail(400, "malformed header");
        std::string_view name = line.substr(0, colon);  // a blank before the colon or a folded line fails here
        std::string_view value = trimBlanks(line.substr(colon + 1));
        if (!isToken(name) || !isHeaderValue(value)) return fail(400, "malformed header");
        request_.headers.emplace_back(name, value);
    }
    head_.clear();

    // Framing: a body has one length, told one way. Both ways at once is how requests are smuggled.
    bool chunked = false;
    std::optional<std::string_view> length;
    for (const auto& [name, value] : request_.headers) {
        if (sameIgnoringCase(name, "Transfer-Encoding")) {
            // Only a single "chunked" is accepted; "gzip, chunked" or a second such header gets
            // 501.
            if (chunked || !sameIgnoringCase(value, "chunked")) return fail(501, "unsupported transfer encoding");
            chunked = true;
        } else if (sameIgnoringCase(name, "Content-Length")) {
            // Repeats are compared as text, so 5 and 5 pass while 5 and 05 conflict.
            if (length && *length != value) return fail(400, "conflicting content lengths");
            length = value;
        }
    }
    if (chunked && length) return fail(400, "both a content length and chunked");
    if (chunked) {
        framing_ = Framing::Chunked;
        chunkStep_ = ChunkStep::Size;
    } else if (length) {
        if (length->empty() || !std::all_of(length->begin(), length->end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return fail(400, "malformed content length");
        }
        // Leading zeros go first so that they do not count towards the digit limit: 0005 becomes
        // 5, and 000 becomes empty, which gives size 0.
        std::string_view digits = length->substr(std::min(length->find_first_not_of('0'), length->size()));
        // Eighteen digits stay below 10^18, so the sum below cannot overflow 64 bits.
        if (digits.size() > 18) return fail(413, "body over the limit");
        std::uint64_t size = 0;
        for (char c : digits) size = size * 10 + static_cast<std::uint64_t>(c - '0');
        if (size > limits_.maxBodyBytes) return fail(413, "body over the limit");
        // A stated length of 0 is treated as no body. The request is then done at once, as no
        // further byte would come to finish it.
        framing_ = size > 0 ? Framing::Length : Framing::None;
        remaining_ = size;
            } else {
        framing_ = Framing::None;
    }

    const std::string* connection = request_.header("Connection");
    // HTTP/1.1 stays open unless the list says close; HTTP/1.0 closes unless it asks for
    // keep-alive.
    request_.keepAlive = request_.minorVersion == 1 ? !(connection && listHas(*connection, "close"))
                                                    : (connection && listHas(*connection, "keep-alive"));
    const std::string* expect = request_.header("Expect");
    expectContinue_ = request_.minorVersion == 1 && expect && sameIgnoringCase(*expect, "100-continue");
    state_ = framing_ == Framing::None ? State::Done : State::Body;
}

std::size_t RequestParser::feedBody(std::string_view data) {
    if (framing_ == Framing::Chunked) return feedChunked(data);
    // The minimum is taken in 64 bits and only then narrowed, so a large remaining_ is not cut
    // short where size_t is smaller.
    std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(remaining_, data.size()));
    request_.body.append(data.substr(0, take));
    remaining_ -= take;
    if (remaining_ == 0) state_ = State::Done;
    return take;
}

// line_ survives between calls, so a line may arrive in pieces, even split between CR and LF.
// False means either that the data ran out or that the line was refused, and state_ tells which.
// The caller clears line_ after use, or the next line would be added to it.
bool RequestParser::collectLine(std::string_view data, std::size_t& used, std::size_t maxBytes, int statusWhenLong,
                                const char* reasonWhenLong) {
    while (used < data.size()) {
        char c = data[used++];
        if (c == '\n' && !line_.empty() && line_.back() == '\r') {
            line_.pop_back();
            return true;
        }
        line_.push_back(c);
        // The extra byte is for the CR, which sits in line_ until its LF comes. With maxBytes 0, a
        // lone CR is still allowed but a second byte other than LF fails.
        if (line_.size() > maxBytes + 1) {
            fail(statusWhenLong, reasonWhenLong);
            return false;
        }
    }
    return false;
}

std::size_t RequestParser::feedChunked(std::string_view data) {
    std::size_t used = 0;
    while (used < data.size() && state_ == State::Body) {
        switch (chunkStep_) {
            case ChunkStep::Size: {
                if (!collectLine(data, used, kMaxChunkLine, 400, "malformed chunk size")) break;
                // Extensions after the semicolon are ignored: "1A;x=y" leaves "1A", which is 1 *
                // 16 + 10 = 26 bytes.
                std::string_view sizeText = trimBlanks(std::string_view(line_).substr(0, line_.find(';')));
                if (sizeText.empty()) {
                    fail(400, "malformed chunk size");
                    return data.size();
                }
                std::uint64_t size = 0;
                for (char c : sizeText) {
                    int digit = hexDigitValue(c);
                    if (digit < 0) {
                    fail(400, "malformed chunk size");
                    return data.size();
                }
                    // Stopping here keeps a long run of digits from growing the number on and on.
                    if (size > limits_.maxBodyBytes) break;  // already too large; the check below refuses it
                    size = size * 16 + static_cast<std::uint64_t>(digit);
                }
                line_.clear();
                // The body held never exceeds the limit, so the subtraction cannot wrap. With a
                // limit of 100 and 70 bytes held, a chunk of 30 fits and one of 31 gets 413.
                if (size > limits_.maxBodyBytes - request_.body.size()) {
                    {
                    fail(413, "body over the limit");
                    return data.size();
                }
                }
                remaining_ = size;
                // A chunk of size 0 carries no data and marks the end of the body; only trailers
                // and a blank line follow.
                chunkStep_ = size == 0 ? ChunkStep::Trailers : ChunkStep::Data;
                trailerBytes_ = 0;
                break;
            }
            case ChunkStep::Data: {
                std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(remaining_, data.size() - used));
                request_.body.append(data.substr(used, take));
                used += take;
                remaining_ -= take;
                if (remaining_ == 0) chunkStep_ = ChunkStep::DataEnd;
                break;
            }
            case ChunkStep::DataEnd: {
                // The CRLF after the data is not part of the chunk size, so it is read as an empty
                // line of its own.
                if (!collectLine(data, used, 0, 400, "malformed chunk")) break;
                if (!line_.empty()) {
                    fail(400, "malformed chunk");
                    return data.size();
                }
                chunkStep_ = ChunkStep::Size;
                break;
            }
            case ChunkStep::Trailers: {
                std::size_t before = used;
                bool complete = collectLine(data, used, limits_.maxHeadBytes, 431, "trailers too long");
                // Adds up all trailer lines, line ends included, because collectLine limits just
                // one line and many short ones could go on without end.
                trailerBytes_ += used - before;
                if (state_ == State::Failed) return data.size();
                if (trailerBytes_ > limits_.maxHeadBytes) {
                    fail(431, "trailers too long");
                    return data.size();
                }
                if (!complete) break;
                // A blank line closes the trailers and with them the request.
                bool last = line_.empty();
                line_.clear();  // trailer fields are read past and dropped
                if (last) state_ = State::Done;
                break;
            }
        }
        // Also catches a refusal inside collectLine, whose callers above merely break out of the
        // switch.
        if (state_ == State::Failed) return data.size();
    }
    return used;
}

// Meant for a parser that is Done; called earlier, it would throw away the part already read.
// Replacing the whole object clears every flag and counter, so nothing such as expectContinue_
// carries over to the next request.
HttpRequest RequestParser::take() {
    HttpRequest done = std::move(request_);
    HttpLimits limits = limits_;
    *this = RequestParser(limits);
    return done;
}

// When the bytes stop before the request ends, request stays empty and failure stays 0, which
// tells an unfinished request from a refused one.
ParsedRequest parseRequest(std::string_view bytes, HttpLimits limits) {
    RequestParser parser(limits);
    ParsedRequest result;
    result.used = parser.feed(bytes);
    if (parser.state() == RequestParser::State::Done) {
        result.request = parser.take();
    } else if (parser.state() == RequestParser::State::Failed) {
        result.failure = parser.failure();
    }
    return result;
}

}  // namespace server
