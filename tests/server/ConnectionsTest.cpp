// Connections the game never makes: slow, oversized, many at once. The server must keep answering everyone else
// and keep nothing it refused.

#include "RawConnection.h"
#include "ServerFixture.h"

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>

namespace servertest {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string statusLine(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }

TEST_F(ServerTest, SlowConnectionsDoNotHoldTheServerAndAreCutOff) {
    startServer([](server::ServerOptions& o) {
        o.headTimeout = 3000ms;
        o.bodyTimeout = 3000ms;
    });
    // Twice as many slow connections as there are workers, half of them slow in the headers, half in the body,
    // each sending a byte every 100 ms.
    const int slowCount = srv->workerCount() * 2 + 2;
    const std::string target = std::string(kPrefix) + "api/statistic/gettime/?token=x&";
    std::vector<std::unique_ptr<RawConnection>> slow;
    auto opened = Clock::now();
    for (int i = 0; i < slowCount; ++i) {
        slow.push_back(std::make_unique<RawConnection>(srv->port()));
        ASSERT_TRUE(slow.back()->connected());
        if (i % 2 == 1) {
            slow.back()->send("POST " + std::string(kPrefix) + "api/statistic/gameinfo/ HTTP/1.1\r\n"
                              "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 100\r\n\r\n");
        }
    }
    std::atomic<bool> dripping{true};
    std::thread dripper([&] {
        std::string head = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        for (std::size_t n = 0; dripping; ++n) {
            for (std::size_t i = 0; i < slow.size(); ++i) slow[i]->send(i % 2 == 1 ? "t" : head.substr(n % head.size(), 1));
            std::this_thread::sleep_for(100ms);
        }
    });

    // Meanwhile every other client is answered at once.
    std::this_thread::sleep_for(200ms);
    EXPECT_GE(srv->openConnections(), static_cast<std::size_t>(slowCount));
    client->set_read_timeout(2, 0);
    for (int i = 0; i < 10; ++i) {
        auto sent = Clock::now();
        auto r = client->Get(target.c_str());
        ASSERT_TRUE(r) << "request " << i << " got no answer";
        EXPECT_EQ(r->status, 200);
        EXPECT_LT(Clock::now() - sent, 1000ms) << "request " << i;
    }
    EXPECT_GE(srv->openConnections(), static_cast<std::size_t>(slowCount)) << "the slow ones were cut too soon";

    // The slow ones are answered 408 and closed once their time is up.
    for (auto& c : slow) {
        std::string answer = c->readUntilClosed(5s);
        EXPECT_EQ(statusLine(answer), "HTTP/1.1 408 Request Timeout");
        EXPECT_TRUE(c->closedByServer());
    }
    EXPECT_LT(Clock::now() - opened, 8000ms);
    dripping = false;
    dripper.join();
    // Once they stop sending, nothing of them is left but the ordinary client's connection.
    auto waited = Clock::now();
    while (srv->openConnections() > 1 && Clock::now() - waited < 5s) std::this_thread::sleep_for(20ms);
    EXPECT_LE(srv->openConnections(), 1u);
}

TEST_F(ServerTest, ConnectionsBeyondThePoolTakeTurns) {
    startServer([](server::ServerOptions& o) { o.workers = 2; });
    constexpr int kClients = 16;
    constexpr int kRequests = 25;
    std::atomic<int> answered{0};
    std::atomic<long long> slowestMs{0};
    std::latch ready(kClients);
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c) {
        threads.emplace_back([&] {
            httplib::Client own("127.0.0.1", srv->port());
            own.set_keep_alive(true);
            own.set_read_timeout(5, 0);
            ready.arrive_and_wait();
            for (int i = 0; i < kRequests; ++i) {
                auto sent = Clock::now();
                auto r = own.Get((std::string(kPrefix) + "api/statistic/gettime/?token=t&").c_str());
                long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count();
                if (r && r->status == 200) ++answered;
                long long seen = slowestMs;
                while (ms > seen && !slowestMs.compare_exchange_weak(seen, ms)) {
                }
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(answered.load(), kClients * kRequests);
    EXPECT_LT(slowestMs.load(), 2000);
}

TEST_F(ServerTest, EveryBodyIsCappedHoweverItIsSent) {
    std::string token = login("heidi");
    const Pairs keep = {{"account", token}, {"content", "first"}, {"type", "2"}};
    ASSERT_EQ(body(post("api/statistic/cloudsave/", keep))["code"], 0);
    const std::string path = std::string(kPrefix) + "api/statistic/cloudsave/";
    auto storedSave = [&] {
        return body(post("api/statistic/cloudsave/", {{"account", token}, {"content", ""}, {"type", "1"}}))["content"];
    };

    // Chunked, 2 MB: refused once it passes 1 MB, the connection closed, nothing stored.
    {
        RawConnection raw(srv->port());
        raw.send("POST " + path + " HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                 "Transfer-Encoding: chunked\r\n\r\n");
        std::string start = "account=" + token + "&type=2&content=";
        raw.send("1000\r\n" + start + std::string(0x1000 - start.size(), 'A') + "\r\n");
        const std::string chunk = "10000\r\n" + std::string(0x10000, 'A') + "\r\n";
        for (int i = 0; i < 32 && raw.send(chunk); ++i) {
        }
        raw.send("0\r\n\r\n");
        std::string answer = raw.readUntilClosed(5s);
        EXPECT_EQ(statusLine(answer), "HTTP/1.1 413 Payload Too Large");
        EXPECT_TRUE(raw.closedByServer());
    }
    EXPECT_EQ(storedSave(), "first");

    // A length over the limit is refused before the body is sent, even to a client waiting to continue.
    {
        RawConnection raw(srv->port());
        raw.send("POST " + path + " HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                 "Content-Length: 1048577\r\nExpect: 100-continue\r\n\r\n");
        EXPECT_EQ(statusLine(raw.readAnswer(5s)), "HTTP/1.1 413 Payload Too Large");
    }
    std::string over = "account=" + token + "&type=2&content=";
    over += std::string((1u << 20) + 1 - over.size(), 'B');
    auto refused = client->Post(path.c_str(), over, "application/x-www-form-urlencoded");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 413);
    EXPECT_EQ(storedSave(), "first");

    // Within the limit, chunked or not, a body is read whole.
    {
        RawConnection raw(srv->port());
        std::string form = "account=" + token + "&type=2&content=" + std::string(200000, 'C');
        raw.send("POST " + path + " HTTP/1.1\r\nTransfer-Encoding: chunked\r\nExpect: 100-continue\r\n\r\n");
        EXPECT_EQ(statusLine(raw.readAnswer(5s)), "HTTP/1.1 100 Continue");
        char size[16];
        std::snprintf(size, sizeof size, "%zx", form.size());
        raw.send(std::string(size) + "\r\n" + form + "\r\n0\r\n\r\n");
        EXPECT_EQ(statusLine(raw.readAnswer(5s)), "HTTP/1.1 200 OK");
    }
    EXPECT_EQ(storedSave(), std::string(200000, 'C'));
    std::string atLimit = "account=" + token + "&type=2&content=";
    atLimit += std::string((1u << 20) - atLimit.size(), 'D');
    auto accepted = client->Post(path.c_str(), atLimit, "application/x-www-form-urlencoded");
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->status, 200);
}

TEST_F(ServerTest, LateGameCloudSaveRoundTrips) {
    // 127 KB of Base64, about 135 KB once form-encoded ("+", "/" and "=" escaped).
    std::string save;
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; save.size() < 127 * 1024; ++i) save.push_back(alphabet[(i * 7919 + i / 64) % 64]);
    save += "==";
    std::string token = login("ivan");
    std::string form;
    for (const auto& [k, v] : Pairs{{"account", token}, {"content", save}, {"type", "2"}}) {
        form += (form.empty() ? "" : "&") + encode(k) + "=" + encode(v);
    }
    EXPECT_GT(form.size(), 130u * 1024);
    EXPECT_EQ(body(post("api/statistic/cloudsave/", {{"account", token}, {"content", save}, {"type", "2"}})),
              Json({{"code", 0}}));
    EXPECT_EQ(body(post("api/statistic/cloudsave/", {{"account", token}, {"content", ""}, {"type", "1"}}))["content"],
              save);
}

TEST_F(ServerTest, PipelinedRequestsAreAnsweredInOrderAndBadOnesEndTheConnection) {
    RawConnection raw(srv->port());
    auto request = [](const std::string& path) {
        return "GET " + std::string(kPrefix) + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    };
    raw.send(request("api/statistic/gettime/?token=a&") + request("api/app_version/checkgame/?mac_id=m&is_test=0&") +
             request("no/such/path/") + "GET /x HTTP/1.1\r\nBad Header: 1\r\n\r\n" + request("api/statistic/gettime/"));
    std::string first = raw.readAnswer(5s), second = raw.readAnswer(5s), third = raw.readAnswer(5s);
    EXPECT_NE(first.find("{\"time\":"), std::string::npos) << first;
    EXPECT_NE(second.find("\"app_version\""), std::string::npos) << second;
    EXPECT_EQ(statusLine(third), "HTTP/1.1 404 Not Found");
    std::string rest = raw.readUntilClosed(5s);
    EXPECT_EQ(statusLine(rest), "HTTP/1.1 400 Bad Request");
    EXPECT_EQ(rest.find("{\"time\":"), std::string::npos);  // nothing after the bad request is read
    EXPECT_TRUE(raw.closedByServer());
}

TEST_F(ServerTest, StopDoesNotWaitForIdleConnections) {
    client->set_keep_alive(true);
    ASSERT_EQ(get("api/statistic/gettime/", {{"token", "t"}})->status, 200);
    RawConnection halfSent(srv->port());
    halfSent.send("GET " + std::string(kPrefix));
    std::this_thread::sleep_for(50ms);
    auto began = Clock::now();
    srv->stop();
    EXPECT_LT(Clock::now() - began, 300ms);
    EXPECT_FALSE(srv->running());
}

}  // namespace
}  // namespace servertest
