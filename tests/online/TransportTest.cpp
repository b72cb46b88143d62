/*
 * These tests pin how the transport behaves between a request and its callback. Requests wait in
 * one queue and go out one at a time, each ends in a success or failure path, and the transport
 * object disappears when the queue runs dry. The fixture's server can delay, fail or garble
 * answers, and its record of received requests is compared with the order of the callbacks.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "online/HttpClient.h"
#include "online/SimpleHttp.h"
#include "platform/json/Json.h"

using onlinetest::EngineLog;
using onlinetest::OnlineTest;

namespace {

// A loopback port that nothing listens on.
int closedPort() {
    // Binding to port 0 lets the system pick a free port, getsockname reads which one it was, and
    // closing the socket leaves it without a listener. A connection to it is then refused at once
    // and needs no time-out.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    // The address holds the port in network byte order, so it is converted before use in a URL.
    return ntohs(a.sin_port);
}

// delayMs is in milliseconds; failNext and garbleNext say how many of the next answers are
// spoiled. All zeros means normal answers.
server::ServerControls controls(int delayMs, int failNext, int garbleNext) {
    server::ServerControls c;
    c.delayMs = delayMs;
    c.failNext = failNext;
    c.garbleNext = garbleNext;
    return c;
}

// A handler that reads the answer the way the game's handlers do: a body that is not JSON throws.
void readTime(const std::string& body) { (void)platform::parseJson(body).getInt("time"); }

}  // namespace

// No field list leaves the address alone, while an empty list still adds "?". An address that
// already ends in "?" gets no second one. For the log everything from the "?" on is cut, which
// keeps the token out.
TEST(OnlineGetAddress, QueryIsBuiltInOrderWithEveryKeyAndValueEncodedAndTheTrailingAmpersandKept) {
    const std::string base = "http://h/api/statistic/gettime/";
    EXPECT_EQ(SimpleHttp::BuildGetAddress(base, std::nullopt), base);
    EXPECT_EQ(SimpleHttp::BuildGetAddress(base, platform::FieldList{}), base + "?");
    EXPECT_EQ(SimpleHttp::BuildGetAddress(base + "?", platform::FieldList{{"token", "abc"}}), base + "?token=abc&");
    EXPECT_EQ(SimpleHttp::BuildGetAddress(base, platform::FieldList{{"b", "x&account=y"}, {"a k", "1 2+/="}}),
              base + "?b=x%26account%3Dy&a%20k=1%202%2B%2F%3D&");
    EXPECT_EQ(SimpleHttp::AddressForLog(base + "?token=secret&"), base);
}

TEST_F(OnlineTest, ThreeRequestsQueuedInOneFrameGoOutInOrderOneAtATime) {
    // The 60 ms delay keeps each request open over several frames, so a second one sent too early
    // would be caught.
    srv->setControls("gettime", controls(60, 0, 0));
    std::vector<std::string> answered;
    std::vector<size_t> receivedAtCallback;
    size_t mostInFlight = 0;
    for (const char* name : {"first", "second", "third"}) {
        // The client is a temporary that is gone after Get(), so the queued request has to carry
        // the callbacks on its own.
        HttpClient(endpointUrl("api/statistic/gettime/"), platform::FieldList{{"token", name}},
                   [&, name](const std::string& body) {
                       // Read first: a bad body throws here, and the answer is then not counted.
                       readTime(body);
                       answered.push_back(name);
                       receivedAtCallback.push_back(srv->received().size());
                   },
                   [&](const std::string& e) { ADD_FAILURE() << e; })
            .Get();
    }
    ASSERT_TRUE(pump([&] {
        // Sampled each time the condition is evaluated, and the largest value is kept.
        mostInFlight = std::max(mostInFlight, platform::WebClient::shared().activeCount());
        return answered.size() == 3;
    }));
    EXPECT_EQ(answered, (std::vector<std::string>{"first", "second", "third"}));
    // When each callback ran, the server had seen no later request.
    EXPECT_EQ(receivedAtCallback, (std::vector<size_t>{1, 2, 3}));
    EXPECT_EQ(mostInFlight, 1u);
    std::vector<std::string> sentTokens;
    for (const server::ReceivedRequest& r : srv->received()) {
        ASSERT_EQ(r.fields.size(), 1u);
        sentTokens.push_back(r.fields[0].second);
    }
    EXPECT_EQ(sentTokens, answered);
}

TEST_F(OnlineTest, ARequestQueuedInsideACallbackStartsAfterItAndAfterThoseAlreadyWaiting) {
    std::vector<std::string> order;
    const std::string url = endpointUrl("api/statistic/gettime/");
    auto fail = [](const std::string& e) { ADD_FAILURE() << e; };
    HttpClient(url, platform::FieldList{{"token", "A"}},
               [&](const std::string&) {
                   order.push_back("A");
                   HttpClient(url, platform::FieldList{{"token", "C"}},
                              [&](const std::string&) { order.push_back("C"); }, fail)
                       .Get();
                   // Still inside A's callback: C only waits, nothing is out.
                   EXPECT_EQ(platform::WebClient::shared().activeCount(), 0u);
                   // The queue holds B and C, so A was already taken off before its callback ran.
                   EXPECT_EQ(SimpleHttp::Instance()._infoQueue.size(), 2u);
                   EXPECT_EQ(srv->received().size(), 1u);
                   order.push_back("A returns");
               },
               fail)
        .Get();
    HttpClient(url, platform::FieldList{{"token", "B"}}, [&](const std::string&) { order.push_back("B"); }, fail)
        .Get();
    ASSERT_TRUE(pump([&] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector<std::string>{"A", "A returns", "B", "C"}));
}

// Each case spoils one request and queues a good one behind it, which must still be answered.
TEST_F(OnlineTest, EachKindOfFailureReachesTheFailurePathOnceAndTheQueueGoesOn) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(closedPort()) + "/gameapi/app2/vornakel/";
    struct Case {
        const char* name;
        std::string url;
        server::ServerControls controls;
        int timeOut;
        int failures;    // the failure callback
        int exceptions;  // the answer handler failing on the body
    };
    // The time-out case delays the answer by 3000 ms against a limit of 1 second. The garbled case
    // arrives as a normal answer, so the success handler runs and throws on the body. That is
    // logged as an exception, and the failure callback stays silent.
    const std::vector<Case> cases = {
        {"refused", refused + "api/statistic/gettime/", controls(0, 0, 0), 10, 1, 0},
        {"http 500", endpointUrl("api/statistic/gettime/"), controls(0, 1, 0), 10, 1, 0},
        {"time-out", endpointUrl("api/statistic/gettime/"), controls(3000, 0, 0), 1, 1, 0},
        {"garbled", endpointUrl("api/statistic/gettime/"), controls(0, 0, 1), 10, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        srv->setControls("gettime", c.controls);
        EngineLog log;
        int failures = 0;
        int successes = 0;
        bool nextDone = false;
        HttpClient failing(c.url, platform::FieldList{{"token", "t"}}, readTime,
                           [&](const std::string& e) {
                               ++failures;
                               EXPECT_FALSE(e.empty());
                           });
        // Queued through HttpGet directly in order to set the time limit. The client is captured
        // by value, so the callback has its own copy.
        SimpleHttp::HttpGet(c.url, failing.formData,
                            [failing](const platform::WebResult* r) { failing.OnRequestFinished(r); }, c.timeOut);
        // The request behind it still runs.
        HttpClient(endpointUrl("api/app_version/checkgame/"), platform::FieldList{{"mac_id", "m"}, {"is_test", "0"}},
                   [&](const std::string&) {
                       ++successes;
                       nextDone = true;
                   },
                   [&](const std::string& e) { ADD_FAILURE() << e; })
            .Get();
        ASSERT_TRUE(pump([&] { return nextDone; }));
        // A few more frames, so that a second callback for the same failure would be counted.
        for (int i = 0; i < 5; ++i) frame();
        EXPECT_EQ(failures, c.failures);
        EXPECT_EQ(log.count("http complete callback got exception "), c.exceptions);
        EXPECT_EQ(successes, 1);
        srv->clearControls();
    }
}

// With both callbacks null the failure must be logged and not lost. The logged address ends before
// the query, so the token value stays out.
TEST_F(OnlineTest, AFailureWithoutAFailureCallbackIsLoggedWithoutTheFields) {
    srv->setControls("gettime", controls(0, 1, 0));
    EngineLog log;
    HttpClient(endpointUrl("api/statistic/gettime/"), platform::FieldList{{"token", "secret-token-value"}}, nullptr,
               nullptr)
        .Get();
    ASSERT_TRUE(pump([&] { return SimpleHttp::InstanceOrNull() == nullptr; }));
    EXPECT_EQ(log.count("HttpClient _onFailed "), 1);
    EXPECT_EQ(log.count("http get url:" + endpointUrl("api/statistic/gettime/")), 1);
    EXPECT_FALSE(log.anyContains("secret-token-value"));
}

TEST_F(OnlineTest, TheTransportRemovesItselfWhenIdleAndComesBackForTheNextRequest) {
    EXPECT_EQ(SimpleHttp::InstanceOrNull(), nullptr);
    int answers = 0;
    auto ask = [&] {
        HttpClient(endpointUrl("api/statistic/gettime/"), platform::FieldList{{"token", "t"}},
                   [&](const std::string&) { ++answers; }, nullptr)
            .Get();
    };
    ask();
    ASSERT_NE(SimpleHttp::InstanceOrNull(), nullptr);
    EXPECT_NE(eng->find("SimpleHttp"), nullptr);
    ASSERT_TRUE(pump([&] { return answers == 1; }));
    // The instance is gone as soon as the last answer is in, while the engine object is only
    // looked up again after one more frame.
    EXPECT_EQ(SimpleHttp::InstanceOrNull(), nullptr);
    frame();
    EXPECT_EQ(eng->find("SimpleHttp"), nullptr);
    ask();
    ASSERT_NE(SimpleHttp::InstanceOrNull(), nullptr);
    EXPECT_TRUE(SimpleHttp::Instance()._infoQueue.empty());  // the new transport starts with its own queue
    ASSERT_TRUE(pump([&] { return answers == 2; }));
    EXPECT_EQ(SimpleHttp::InstanceOrNull(), nullptr);
}

TEST_F(OnlineTest, APostSendsItsFieldsFormEncodedAndAPostWithoutFieldsAnEmptyBody) {
    int answers = 0;
    SimpleHttp::HttpPost(endpointUrl("api/statistic/gameinfo/"), platform::FieldList{{"token", "a b&c"}},
                         [&](const platform::WebResult* r) {
                             // A failed ASSERT leaves only this callback. The count then stays
                             // short and the wait below fails.
                             ASSERT_NE(r, nullptr);
                             EXPECT_EQ(r->statusCode, 200);
                             ++answers;
                         },
                         10);
    SimpleHttp::HttpPost(endpointUrl("api/statistic/gameinfo/"), std::nullopt,
                         [&](const platform::WebResult*) { ++answers; }, 10);
    ASSERT_TRUE(pump([&] { return answers == 2; }));
    // Arrival order is queue order, so index 0 is the request with a field and index 1 the one
    // without.
    const std::vector<server::ReceivedRequest> got = srv->received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].fields, (platform::FieldList{{"token", "a b&c"}}));
    EXPECT_TRUE(got[1].fields.empty());
}
