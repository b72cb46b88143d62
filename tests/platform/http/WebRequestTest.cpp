/*
 * Drives WebClient against real sockets: each request is started with a callback, and the test
 * then polls the client until the callback has counted itself in an Outcome. LoopbackServer
 * answers from its own threads inside this process, so its mutex guards what handlers and tests
 * share. RefusingPort stands for an address where nobody answers. The tests cover the success and
 * failure flags, the size cap, time-outs, cancelling, calls from within a callback, and the
 * encoding of query fields. Where a test uses a server, it declares it before the client, so the
 * client is destroyed first.
 */
#include "platform/http/WebRequest.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

using namespace platform;

namespace {

// Sends `total` bytes of 'x' from one small buffer, so the server itself never holds a large answer.
bool streamBytes(size_t offset, size_t total, httplib::DataSink& sink) {
    // One shared block of 64 KiB is enough for every size: for 100000 bytes the first call writes
    // 65536 and the second, at offset 65536, the remaining 34464.
    static const std::string block(64 * 1024, 'x');
    if (offset >= total) return true;
    return sink.write(block.data(), std::min(block.size(), total - offset));
}

// A real HTTP server on a free loopback port, on its own thread. "/slow" holds its answer until released;
// "/chunked/N" and "/sized/N" answer N bytes, without and with an announced length.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const size_t total = std::stoull(req.matches[1]);
            res.set_chunked_content_provider("text/plain", [total](size_t offset, httplib::DataSink& sink) {
                if (offset >= total) {
                    // No length was announced, so done() is what ends the chunked body; without it
                    // the provider would be asked for more.
                    sink.done();
                    return true;
                }
                return streamBytes(offset, total, sink);
            });
        });
        server_.Get(R"(/sized/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const size_t total = std::stoull(req.matches[1]);
            // The total goes out as the length up front, so a client can refuse the answer before
            // reading its body. The chunked route gives no such hint.
            res.set_content_provider(total, "text/plain", [total](size_t offset, size_t, httplib::DataSink& sink) {
                return streamBytes(offset, total, sink);
            });
        });
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello 世界", "text/plain");
        });
        server_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Waiting gives the mutex up, so the other handlers can run meanwhile. The predicate
            // makes a release count even if it came before the request, and the 20 seconds bound
            // the wait if nobody releases.
            released_.wait_for(lock, std::chrono::seconds(20), [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        server_.Get("/query", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            params_.clear();
            // Stores the fields after the server has decoded them, which lets a test compare them
            // with what it encoded.
            for (const auto& [k, v] : req.params) params_.emplace_back(k, v);
            res.set_content("ok", "text/plain");
        });
        server_.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            // The values follow the order of Post's fields. A header that was not sent is stored
            // as an empty string.
            lastPost_ = {req.body, req.get_header_value("Content-Type"), req.get_header_value("X-Token"),
                         req.get_header_value("Content-Length")};
            res.status = 201;
            res.set_content("got " + req.body, "text/plain");
        });
        // The port is known before the thread starts, so url() is valid as soon as the constructor
        // returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }

    ~LoopbackServer() {
        // Must come before the join: a handler still waiting in "/slow" would otherwise hold up
        // the end of the server thread for up to 20 seconds.
        releaseSlow();
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    void releaseSlow() {
        {
            std::lock_guard lock(mutex_);
            // Never set back to false, so after one release every later "/slow" request on this
            // server is answered at once.
            release_ = true;
        }
        released_.notify_all();
    }

    struct Post {
        std::string body, contentType, token, contentLength;
    };

    Post lastPost() {
        std::lock_guard lock(mutex_);
        return lastPost_;
    }

    // A multimap keeps repeated keys and sorts by key, so the comparison does not depend on the
    // order in which the server lists different fields.
    std::multimap<std::string, std::string> paramsAsMap() {
        std::lock_guard lock(mutex_);
        return {params_.begin(), params_.end()};
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Guards release_, params_ and lastPost_, which handlers touch on server threads while the
    // test reads or sets them on its own. The thread starts in the constructor's body, when this
    // member already exists.
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::vector<std::pair<std::string, std::string>> params_;
    Post lastPost_;
};

// A loopback port that refuses connections: bound, never listening.
class RefusingPort {
public:
    RefusingPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, so bind() lets the kernel choose a free one and getsockname() reads
        // the choice back.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    // Holding the socket open until here keeps the port reserved, so no other program can start
    // listening on it during the test.
    ~RefusingPort() { ::close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Counts the calls as well as keeping the last result, so that a callback that never ran and one
// that ran twice can both be told from a single proper call.
struct Outcome {
    int calls = 0;
    WebResult result;
};

// The callback keeps a reference, so the Outcome must live until the request has ended, been
// cancelled or been dropped with its client.
WebCallback recordInto(Outcome& out) {
    return [&out](const WebResult& r) {
        ++out.calls;
        out.result = r;
    };
}

// Polls like a frame loop until the outcome arrives; the pause only keeps the loop from spinning.
void pollUntil(WebClient& client, const std::function<bool()>& done) {
    // 30000 pauses of at least 1 ms make at least 30 seconds, longer than the default time-out of
    // 10 and the server's hold of 20, so a request has time to fail by itself first.
    for (int frame = 0; frame < 30000 && !done(); ++frame) {
        client.poll();
        if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // ASSERT_TRUE leaves this helper only, not the test that called it; the checks that follow the
    // call still run.
    ASSERT_TRUE(done()) << "request never ended";
}

// Takes the request by value, so a caller can change its own copy and send it again.
WebResult fetch(WebClient& client, WebRequest request) {
    Outcome out;
    client.start(std::move(request), recordInto(out));
    pollUntil(client, [&] { return out.calls > 0; });
    // A few more frames: the callback must not run twice.
    for (int i = 0; i < 5; ++i) client.poll();
    EXPECT_EQ(out.calls, 1);
    return out.result;
}

WebRequest get(std::string url, int timeout = 10) {
    WebRequest r;
    r.url = std::move(url);
    r.timeoutSeconds = timeout;
    return r;
}

// The process's peak resident memory in KiB since the last resetPeakMemory().
long peakMemoryKib() {
    // Skips the six characters of "VmHWM:"; stol then passes over the blanks and stops before the
    // unit. The result is -1 if the line is not found.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Writing 5 there makes Linux reset the peak to the present resident size. The temporary stream is
// flushed and closed at the end of the statement, so the reset has been sent when the function
// returns.
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace

TEST(WebClient, OkAnswerIsSuccessWithStatusAndBody) {
    LoopbackServer server;
    WebClient client;
    const WebResult r = fetch(client, get(server.url("/ok")));
    EXPECT_TRUE(r.finished);
    EXPECT_TRUE(r.succeeded());
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_FALSE(r.networkError);
    EXPECT_FALSE(r.httpError);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.body, "hello 世界");
    // A finished request no longer counts as active once its callback has run.
    EXPECT_EQ(client.activeCount(), 0u);
}

// Separates two ways to fail. If the server answered, httpError is set and the status is kept; if
// no answer could be had, networkError is set and the status is 0. Both leave an error text, and
// neither counts as a time-out here.
TEST(WebClient, ErrorStatusesAndUnreachableAddressesAreNeverSuccess) {
    LoopbackServer server;
    RefusingPort refusing;
    WebClient client;
    struct Case {
        std::string url;
        long status;
        bool httpError;
        bool networkError;
    };
    const Case cases[] = {
        {server.url("/fail"), 500, true, false},
        {server.url("/no-such-path"), 404, true, false},
        {"http://127.0.0.1:" + std::to_string(refusing.port()) + "/ok", 0, false, true},
        {"file:///etc/hostname", 0, false, true},  // only http and https are fetched
        {"not an address", 0, false, true},
    };
    for (const auto& c : cases) {
        const WebResult r = fetch(client, get(c.url));
        EXPECT_FALSE(r.succeeded()) << c.url;
        EXPECT_TRUE(r.finished) << c.url;
        EXPECT_EQ(r.statusCode, c.status) << c.url;
        EXPECT_EQ(r.httpError, c.httpError) << c.url;
        EXPECT_EQ(r.networkError, c.networkError) << c.url;
        EXPECT_FALSE(r.timedOut) << c.url;
        EXPECT_FALSE(r.error.empty()) << c.url;
    }
    const WebResult failed = fetch(client, get(server.url("/fail")));
    // For an HTTP error the text is the status line, and the body the server sent is still handed
    // over.
    EXPECT_EQ(failed.error, "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(failed.body, "broken");
}

// The cap is inclusive: with maxAnswerBytes at 1000, 1000 bytes succeed and 1001 fail. Both routes
// are tried because only the sized one announces its length.
TEST(WebClient, AnswersAreTakenUpToTheCapAndRefusedBeyondIt) {
    LoopbackServer server;
    WebClient client;
    for (const std::string kind : {"chunked", "sized"}) {
        WebRequest request = get(server.url("/" + kind + "/1000"));
        request.maxAnswerBytes = 1000;
        const WebResult whole = fetch(client, request);
        EXPECT_TRUE(whole.succeeded()) << kind << ": " << whole.error;
        EXPECT_EQ(whole.body.size(), 1000u) << kind;

        request.url = server.url("/" + kind + "/1001");
        const WebResult over = fetch(client, request);
        EXPECT_FALSE(over.succeeded()) << kind;
        EXPECT_TRUE(over.networkError) << kind;
        EXPECT_FALSE(over.timedOut) << kind;
        EXPECT_EQ(over.error, "answer larger than 1000 bytes") << kind;
        // Nothing of a refused answer is handed over, not even the 1000 bytes that would have
        // fitted.
        EXPECT_EQ(over.body, "") << kind;
    }
}

TEST(WebClient, AFiftyMegabyteAnswerIsRefusedWithoutGrowingMemory) {
    LoopbackServer server;
    WebClient client;
    for (const std::string kind : {"chunked", "sized"}) {
        // Memory for an answer just over the cap, then for one of 50 MB: the same, however long the answer.
        long grown[2] = {0, 0};
        const size_t sizes[2] = {2 * kMaxAnswerBytes, 50u * 1024 * 1024};
        for (int i = 0; i < 2; ++i) {
            // The server shares this process, so its memory is counted too. Right after the reset
            // the peak equals the current size, and the difference taken below is the growth
            // caused by this one fetch.
            resetPeakMemory();
            const long before = peakMemoryKib();
            const WebResult r = fetch(client, get(server.url("/" + kind + "/" + std::to_string(sizes[i]))));
            grown[i] = peakMemoryKib() - before;
            EXPECT_TRUE(r.networkError) << kind << " " << sizes[i];
            EXPECT_EQ(r.error, "answer larger than " + std::to_string(kMaxAnswerBytes) + " bytes") << kind;
            EXPECT_EQ(r.body, "") << kind;
        }
        // Taking the 50 MB in would add 100 MB at least (its string and the copy handed over).
        EXPECT_LT(grown[1], grown[0] + 8 * 1024) << kind << ": " << grown[0] << " KiB, then " << grown[1] << " KiB";
    }
}

TEST(WebClient, SlowAnswerBeyondTheTimeOutIsATimeOutFailure) {
    LoopbackServer server;
    WebClient client;
    // One second of patience against a handler that holds for up to 20. A time-out is also a
    // networkError, so code that checks only that flag still sees the failure.
    const WebResult r = fetch(client, get(server.url("/slow"), 1));
    EXPECT_FALSE(r.succeeded());
    EXPECT_TRUE(r.networkError);
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.error.empty());
}

TEST(WebClient, PollReturnsWhileASlowRequestIsInFlight) {
    LoopbackServer server;
    WebClient client;
    Outcome slow, quick;
    client.start(get(server.url("/slow")), recordInto(slow));
    client.start(get(server.url("/ok")), recordInto(quick));

    // The quick answer arrives over frames while the slow one is still held by the server.
    int frames = 0;
    // frames counts how often the condition is asked, which pollUntil does up to twice a frame.
    pollUntil(client, [&] {
        ++frames;
        return quick.calls > 0;
    });
    EXPECT_TRUE(quick.result.succeeded());
    // Polls without a pause: were poll() to wait for the held request, the test would stall here,
    // and the counts below show that the request is still pending.
    for (int i = 0; i < 200; ++i) client.poll();
    EXPECT_EQ(slow.calls, 0);
    EXPECT_EQ(client.activeCount(), 1u);

    server.releaseSlow();
    pollUntil(client, [&] { return slow.calls > 0; });
    EXPECT_TRUE(slow.result.succeeded());
    EXPECT_EQ(slow.result.body, "late");
    EXPECT_GT(frames, 1);
}

TEST(WebClient, PostSendsBodyAndHeaders) {
    LoopbackServer server;
    WebClient client;
    WebRequest post;
    post.method = HttpMethod::Post;
    post.url = server.url("/echo");
    // Goes out as account=%E5%8B%87%E8%80%85%201&content=a%26b%3Dc, so the "&" and "=" inside a
    // value cannot be mistaken for separators.
    post.body = buildQuery({{"account", "勇者 1"}, {"content", "a&b=c"}});
    post.headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"X-Token", "t0k"}};
    WebResult r = fetch(client, post);
    EXPECT_TRUE(r.succeeded());
    // 201 counts as success, not just 200.
    EXPECT_EQ(r.statusCode, 201);
    EXPECT_EQ(r.body, "got " + post.body);
    LoopbackServer::Post seen = server.lastPost();
    EXPECT_EQ(seen.body, post.body);
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seen.token, "t0k");

    // A POST without a body must still announce a length of 0.
    post.body.clear();
    post.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    r = fetch(client, post);
    EXPECT_TRUE(r.succeeded());
    seen = server.lastPost();
    EXPECT_EQ(seen.body, "");
    EXPECT_EQ(seen.contentLength, "0");
}

TEST(WebClient, CancelledRequestNeverCallsBack) {
    LoopbackServer server;
    WebClient client;
    Outcome slow;
    const WebRequestId id = client.start(get(server.url("/slow")), recordInto(slow));
    for (int i = 0; i < 20; ++i) client.poll();
    EXPECT_TRUE(client.isActive(id));
    EXPECT_TRUE(client.cancel(id));
    // The first cancel already forgot the id, so a second one reports false.
    EXPECT_FALSE(client.cancel(id));
    EXPECT_FALSE(client.isActive(id));
    // Released only after the cancel, so that a late answer gets its chance to call back wrongly.
    server.releaseSlow();
    // A later request still runs, and the cancelled one stays silent.
    const WebResult r = fetch(client, get(server.url("/ok")));
    EXPECT_TRUE(r.succeeded());
    EXPECT_EQ(slow.calls, 0);

    // A client going away with requests in flight drops them silently.
    Outcome dropped;
    {
        // The Outcome lives outside this block, so its count can still be read after the client
        // has been destroyed with the request unfinished.
        WebClient shortLived;
        shortLived.start(get(server.url("/ok")), recordInto(dropped));
        shortLived.poll();
    }
    EXPECT_EQ(dropped.calls, 0);
}

TEST(WebClient, CallbackMayStartTheNextRequest) {
    LoopbackServer server;
    WebClient client;
    Outcome second;
    int firstCalls = 0;
    // Runs while the client is handing out a result, so starting a request here must not upset
    // that work. The new request is then finished by the polls of the loop below.
    client.start(get(server.url("/ok")), [&](const WebResult& r) {
        ++firstCalls;
        EXPECT_TRUE(r.succeeded());
        client.poll();  // a nested poll does nothing
        client.start(get(server.url("/fail")), recordInto(second));
    });
    pollUntil(client, [&] { return second.calls > 0; });
    // Still one call: the nested poll did not deliver the same result again.
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(second.result.statusCode, 500);
}

TEST(PercentEncoding, KeepsOnlyUnreservedCharacters) {
    // Encoding works on bytes, with upper-case hex: each of the two Chinese characters is three
    // UTF-8 bytes and so becomes three escapes. The string with a zero byte needs its length
    // given, as a plain literal would end there.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a&b=c", "a%26b%3Dc"},
        {"+/?#%", "%2B%2F%3F%23%25"},
        {"勇者", "%E5%8B%87%E8%80%85"},
        {std::string("\0\x7f\xff", 3), "%00%7F%FF"},
    };
    for (const auto& [plain, encoded] : cases) EXPECT_EQ(percentEncode(plain), encoded) << plain;
    EXPECT_EQ(buildQuery({}), "");
    // Keys are encoded like values; just the "=" and "&" that buildQuery adds itself stay bare.
    EXPECT_EQ(buildQuery({{"token", "abc"}, {"k y", "v&=1"}}), "token=abc&k%20y=v%26%3D1");
}

TEST(PercentEncoding, FieldsReachTheServerUnchanged) {
    LoopbackServer server;
    WebClient client;
    // Values that would change if encoding were left out: a bare "+" can be read as a space, and
    // "%41" would arrive as "A".
    const FieldList fields = {{"account", "玩家 一号"}, {"passwd", "a&b=c d+e"}, {"empty", ""}, {"中", "%41"}};
    const WebResult r = fetch(client, get(server.url("/query?" + buildQuery(fields))));
    ASSERT_TRUE(r.succeeded());
    const std::multimap<std::string, std::string> expected(fields.begin(), fields.end());
    EXPECT_EQ(server.paramsAsMap(), expected);
}
