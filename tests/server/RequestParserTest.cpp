// Reading requests from bytes: framing, limits and refusals, without a socket.

#include "server/RequestParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace servertest {
namespace {

using server::HttpLimits;
using server::RequestParser;

// Feeds request bytes to the parser in memory and checks what it accepts, which HTTP status it
// refuses with and how much it holds meanwhile. parseRequest handles a complete text in one call,
// while RequestParser is fed piece by piece and moves from Head through Body to Done or Failed.
// After Done, take() hands over the request and makes the parser ready for the next one. These
// small limits let short texts reach the edges.
const HttpLimits kSmall{256, 1000};  // head, body

// Turns {"ab", "cde"} into a head followed by 2, ab, 3, cde and 0, each on its own line, and a
// final blank line. Trailer lines passed in must bring their own line ends.
std::string chunked(const std::vector<std::string>& chunks, const std::string& trailer = "") {
    std::string out = "POST /p HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    char size[32];
    for (const auto& c : chunks) {
        // Chunk sizes are hexadecimal: 600 bytes are announced as 258.
        std::snprintf(size, sizeof size, "%zx", c.size());
        out += std::string(size) + "\r\n" + c + "\r\n";
    }
    return out + "0\r\n" + trailer + "\r\n";
}

TEST(ServerRequestParser, ReadsWholeRequestsAndRefusesWhatItCannotFrame) {
    struct Case {
        std::string what;
        std::string bytes;
        int failure;        // 0: a whole request
        std::string body;   // when whole
    };
    // One byte more than kSmall allows for a body.
    const std::string big(1001, 'x');
    // The limits are inclusive: chunks of 600 and 400 bytes make exactly 1000 and pass, while 600
    // and 401 are refused. A declared length over the limit is refused from the head alone, before
    // a body byte arrives. Numbers too large for 64 bits must also give 413 rather than wrap round
    // to something small. The overlong request line and header never end, so the parser has to
    // refuse them without waiting for a line end.
    const std::vector<Case> cases = {
        {"plain GET", "GET /a?b=1 HTTP/1.1\r\nHost: h\r\n\r\n", 0, ""},
        {"blank lines before it", "\r\n\r\nGET / HTTP/1.1\r\n\r\n", 0, ""},
        {"length body", "POST /p HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", 0, "hello"},
        {"length at the limit", "POST /p HTTP/1.0\r\nContent-Length: 1000\r\n\r\n" + std::string(1000, 'y'), 0,
         std::string(1000, 'y')},
        {"chunked", chunked({"ab", "cde"}), 0, "abcde"},
        {"chunked with extension and trailer", "POST /p HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n3;x=y\r\nabc\r\n0\r\nX-T: 1\r\n\r\n", 0, "abc"},
        {"chunked at the limit", chunked({std::string(600, 'a'), std::string(400, 'b')}), 0,
         std::string(600, 'a') + std::string(400, 'b')},
        // Refusals: the cap holds however the body is sent.
        {"length over the limit", "POST /p HTTP/1.1\r\nContent-Length: 1001\r\n\r\n", 413, ""},
        {"huge length", "POST /p HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", 413, ""},
        {"chunked over the limit", chunked({std::string(600, 'a'), std::string(401, 'b')}), 413, ""},
        {"one chunk over the limit", chunked({big}), 413, ""},
        {"huge chunk size", "POST /p HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffffffffffff\r\n", 413, ""},
        {"length and chunked", "POST /p HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n", 400, ""},
        {"two lengths", "POST /p HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", 400, ""},
        {"signed length", "POST /p HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400, ""},
        {"gzip", "POST /p HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n", 501, ""},
        {"bad chunk size", "POST /p HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400, ""},
        {"chunk without its end", "POST /p HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\naXY", 400, ""},
        {"request line too long", "GET /" + std::string(300, 'a'), 414, ""},
        {"headers too long", "GET / HTTP/1.1\r\nX: " + std::string(300, 'a'), 431, ""},
        {"trailers too long", chunked({"a"}, "X: " + std::string(300, 'a') + "\r\n"), 431, ""},
        {"blank before colon", "GET / HTTP/1.1\r\nHost : h\r\n\r\n", 400, ""},
        {"folded header", "GET / HTTP/1.1\r\nA: b\r\n c\r\n\r\n", 400, ""},
        {"bare line feed", "GET / HTTP/1.1\r\nA: b\nB: c\r\n\r\n", 400, ""},
        {"no version", "GET /\r\n\r\n", 400, ""},
        {"blank in target", "GET /a b HTTP/1.1\r\n\r\n", 400, ""},
        {"HTTP/2.0", "GET / HTTP/2.0\r\n\r\n", 505, ""},
        {"not HTTP", "GET / FTP/1.1\r\n\r\n", 400, ""},
    };
    for (const auto& c : cases) {
        server::ParsedRequest parsed = server::parseRequest(c.bytes, kSmall);
        EXPECT_EQ(parsed.failure, c.failure) << c.what;
        // A request is present exactly when there is no failure, so a refused one cannot be acted
        // on by mistake.
        EXPECT_EQ(parsed.request.has_value(), c.failure == 0) << c.what;
        if (parsed.request) {
            EXPECT_EQ(parsed.request->body, c.body) << c.what;
            // All bytes must be consumed, including blank lines before the request and trailers
            // after it. Any left over would be read as the start of the next request.
            EXPECT_EQ(parsed.used, c.bytes.size()) << c.what;
        }
    }
}

TEST(ServerRequestParser, KeepsNothingOfAnOversizedChunkedBody) {
    RequestParser parser;  // the server's own limits: 1 MB of body
    std::string head = "POST /gameapi/app2/vornakel/api/statistic/cloudsave/ HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    // The head goes in by itself so that the parser is already in Body when the loop tests its
    // state.
    parser.feed(head);
    // 4000 is hexadecimal for 16,384. With the size line and line ends, one chunk is 16,392 bytes
    // on the wire.
    const std::string chunk = "4000\r\n" + std::string(0x4000, 'z') + "\r\n";  // 16 KB a chunk
    std::size_t fed = 0;
    std::size_t mostHeld = 0;
    // The 64 MB bound ends the loop even if the parser never refuses; the state check below then
    // fails.
    while (parser.state() == RequestParser::State::Body && fed < (64u << 20)) {
        parser.feed(chunk);
        fed += chunk.size();
        mostHeld = std::max(mostHeld, parser.heldBytes());
    }
    EXPECT_EQ(parser.state(), RequestParser::State::Failed);
    EXPECT_EQ(parser.failure(), 413);
    // 64 chunks carry 1,048,576 bytes of body, and the 65th goes past that, with 65 * 16,392 =
    // 1,065,480 bytes fed. The bound is 1,081,360, which leaves room for the framing and less than
    // one further chunk.
    EXPECT_LE(fed, (1u << 20) + 2 * chunk.size());  // refused as soon as it passed the limit
    EXPECT_LE(mostHeld, 1u << 20);
    // Failing also releases the body collected so far, so a refused connection does not go on
    // holding memory.
    EXPECT_EQ(parser.heldBytes(), 0u);
    EXPECT_EQ(parser.feed(chunk), 0u);  // and reads no more
}

TEST(ServerRequestParser, ByteByByteKeepAliveContinueAndPipelining) {
    // Byte by byte gives the same request as all at once.
    const std::string text = chunked({"hello", " world"});
    RequestParser parser;
    // feed returns how many bytes it used. One for each call shows that the parser accepts a break
    // at any point, even between the two characters of a line end.
    for (char c : text) ASSERT_EQ(parser.feed(std::string_view(&c, 1)), 1u);
    ASSERT_EQ(parser.state(), RequestParser::State::Done);
    EXPECT_EQ(parser.take().body, "hello world");
    EXPECT_EQ(parser.state(), RequestParser::State::Head);
    // take() has reset the parser, and nothing of a next request has arrived yet.
    EXPECT_FALSE(parser.started());

    // Two requests in one read: the parser stops at the end of the first.
    const std::string first = "GET /one HTTP/1.1\r\n\r\n";
    std::string both = first + "GET /two HTTP/1.1\r\n\r\n";
    std::size_t used = parser.feed(both);
    // The first request is 21 of the 42 bytes. The rest is not stored by the parser, so the caller
    // must feed it again after take(), as done below.
    EXPECT_EQ(used, first.size());
    EXPECT_EQ(parser.take().target, "/one");
    parser.feed(std::string_view(both).substr(used));
    EXPECT_EQ(parser.take().path(), "/two");

    struct Case {
        std::string head;
        bool keepAlive;
    };
    // HTTP/1.1 keeps the connection unless told to close, and HTTP/1.0 closes it unless asked to
    // keep it. Connection is a list whose words are compared without regard to case, so "TE,
    // Close" closes.
    for (const Case& c : std::vector<Case>{{"GET / HTTP/1.1\r\n\r\n", true},
                                           {"GET / HTTP/1.1\r\nConnection: close\r\n\r\n", false},
                                           {"GET / HTTP/1.1\r\nConnection: TE, Close\r\n\r\n", false},
                                           {"GET / HTTP/1.0\r\n\r\n", false},
                                           {"GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", true}}) {
        auto parsed = server::parseRequest(c.head);
        ASSERT_TRUE(parsed.request) << c.head;
        EXPECT_EQ(parsed.request->keepAlive, c.keepAlive) << c.head;
    }

    // A client asking to continue is told so before it sends the body; the fields come from the query.
    RequestParser waiting;
    waiting.feed("POST /p?a=1 HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n");
    // True once the head is complete and the body is still to come, which is the moment to send
    // the interim answer. A client that waits for it would otherwise hold the body back.
    EXPECT_TRUE(waiting.expectsContinue());
    waiting.feed("abc");
    ASSERT_EQ(waiting.state(), RequestParser::State::Done);
    server::HttpRequest request = waiting.take();
    EXPECT_EQ(request.query(), "a=1");
    // Header names match in any letter case. A missing header gives a null pointer, so this is
    // asserted before the value is read.
    ASSERT_NE(request.header("content-length"), nullptr);
    EXPECT_EQ(*request.header("CONTENT-LENGTH"), "3");
}

}  // namespace
}  // namespace servertest
