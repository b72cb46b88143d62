// Gift codes, field decoding, ranking order and the test controls, against the real server.

#include "ServerFixture.h"

#include <atomic>
#include <latch>
#include <thread>

namespace servertest {
namespace {

const char* const kGiftSwitches = R"({
  "gift_codes": [
    {"key": "SPRING", "reward": [{"type": 1, "model_id": 6000, "count": 50}]},
    {"key": "礼包&码 =1", "reward": []}
  ]
})";

TEST_F(ServerTest, GiftCodeIsGrantedOncePerAccount) {
    ASSERT_TRUE(srv->setSwitches(kGiftSwitches));
    std::string dave = login("dave");
    std::string erin = login("erin");
    auto redeem = [&](const std::string& token, const std::string& code) {
        return body(get("api/statistic/activecode/", {{"account", token}, {"active_code", code}, {"create_time", "9"}}));
    };
    Json granted = redeem(dave, "SPRING");
    EXPECT_EQ(granted["code"], 0);
    EXPECT_EQ(granted["key"], "SPRING");
    EXPECT_EQ(granted["reward"], R"([{"type":1,"model_id":6000,"count":50}])");

    // The same code typed differently is the same code, and the answer names it as recorded.
    EXPECT_EQ(redeem(dave, " spring "), Json({{"code", 2}, {"key", "SPRING"}}));
    EXPECT_EQ(redeem(erin, "Spring")["code"], 0);
    EXPECT_EQ(redeem(dave, "WINTER"), Json({{"code", 1}, {"key", "WINTER"}}));

    // The record outlives the server.
    srv->stop();
    startServer();
    ASSERT_TRUE(srv->setSwitches(kGiftSwitches));
    EXPECT_EQ(redeem(dave, "SPRING")["code"], 2);
}

TEST_F(ServerTest, ConcurrentRedeemsOfOneCodeGrantItOnce) {
    constexpr int kRequests = 8;
    // The delay holds every request at the door so they reach the database together.
    srv->setControls("activecode", delayed(50));
    for (int round = 0; round < 3; ++round) {
        std::string token = login("racer" + std::to_string(round));
        std::atomic<int> grants{0}, refusals{0};
        std::latch ready(kRequests);
        std::vector<std::thread> threads;
        for (int i = 0; i < kRequests; ++i) {
            threads.emplace_back([&] {
                httplib::Client own("127.0.0.1", srv->port());
                own.set_url_encode(false);
                std::string target = std::string(kPrefix) + "api/statistic/activecode/?" +
                                     query({{"account", token}, {"active_code", "VORNAKEL"}, {"create_time", "1"}});
                ready.arrive_and_wait();
                auto r = own.Get(target.c_str());
                if (!r || r->status != 200) return;
                int code = Json::parse(r->body)["code"].get<int>();
                (code == 0 ? grants : refusals)++;
            });
        }
        for (auto& t : threads) t.join();
        EXPECT_EQ(grants.load(), 1) << "round " << round;
        EXPECT_EQ(refusals.load(), kRequests - 1) << "round " << round;
    }
}

TEST_F(ServerTest, FieldsArePercentDecoded) {
    ASSERT_TRUE(srv->setSwitches(kGiftSwitches));
    const std::string account = "玩家&account=other =+%";
    std::string token = login(account, "一二三四五六");
    EXPECT_EQ(login(account, "一二三四五六").size(), 64u);  // the same account again, not a new one

    Json granted = body(get("api/statistic/activecode/", {{"account", token}, {"active_code", "礼包&码 =1"}}));
    EXPECT_EQ(granted["code"], 0);
    EXPECT_EQ(granted["key"], "礼包&码 =1");
    EXPECT_EQ(granted["reward"], "[]");

    std::vector<server::ReceivedRequest> got = srv->received();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front().endpoint, "login");
    ASSERT_EQ(got.front().fields.size(), 2u);
    EXPECT_EQ(got.front().fields[0], std::make_pair(std::string("account"), account));
    EXPECT_EQ(got.back().fields[1], std::make_pair(std::string("active_code"), std::string("礼包&码 =1")));

    // A raw "+" in a query stays a "+"; in a form body it is a blank.
    srv->clearReceived();
    getRaw("api/statistic/gettime/", "token=a+b&");
    client->Post((std::string(kPrefix) + "api/statistic/gameinfo/").c_str(), "token=a+b%2B",
                 "application/x-www-form-urlencoded");
    got = srv->received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].fields[0].second, "a+b");
    EXPECT_EQ(got[1].fields[0].second, "a b+");

    // A broken escape or a repeated key is refused before anything is done.
    for (const std::string& raw :
         std::vector<std::string>{"token=%zz&", "token=%4", "account=" + token + "&active_code=SPRING&account=x&"}) {
        auto r = getRaw("api/statistic/activecode/", raw);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 400) << raw;
    }
    EXPECT_EQ(body(get("api/statistic/activecode/", {{"account", token}, {"active_code", "SPRING"}}))["code"], 0);
}

TEST_F(ServerTest, RankingIsOrderedByBattlePointAsWholeNumbersOfAnyLength) {
    const std::string thirty(30, '9');                 // 30 digits, far past 64 bits
    const std::string thirtyOne = "1" + std::string(30, '0');
    struct Player {
        std::string name;
        std::string battlePoint;
        std::string reported;  // as the server keeps it
    };
    // p6's second report is refused (no amount is below zero), so its first one stands.
    std::vector<Player> players = {{"p1", "12", "12"},           {"p2", thirty, thirty}, {"p3", "0099", "99"},
                                   {"p4", thirtyOne, thirtyOne}, {"p5", "99", "99"},     {"p6", "-5", "1"},
                                   {"p7", "0", "0"}};
    std::map<std::string, std::string> uidOf;
    for (const auto& p : players) {
        std::string token = login(p.name);
        ASSERT_EQ(get("api/statistic/rankreport/", report(token, "1", thirty, thirtyOne, "8"))->status, 200);
        int expected = p.battlePoint.front() == '-' ? 400 : 200;
        ASSERT_EQ(get("api/statistic/rankreport/", report(token, p.battlePoint, thirty, thirtyOne, "8"))->status,
                  expected);
        uidOf[p.name] = body(get("api/statistic/rankget/", {{"account", token}, {"type", "1"}}))["self_uid"];
    }
    Json rank = body(get("api/statistic/rankget/", {{"account", ""}, {"type", "1"}}));
    EXPECT_EQ(rank["self_uid"], "0");
    EXPECT_EQ(rank["group_count"], 7);
    std::vector<std::string> order;
    for (const auto& row : rank["data_array"]) {
        order.push_back(row["average_damage"]);
        EXPECT_EQ(row["level"], thirty);
        EXPECT_EQ(row["total_equip"], thirtyOne);  // the map id travels whole too
        EXPECT_EQ(row["artifact_count"], "8");
    }
    EXPECT_EQ(order, (std::vector<std::string>{thirtyOne, thirty, "99", "99", "12", "1", "0"}));
    // Equal battle points: the smaller uid first (p3 registered before p5).
    EXPECT_EQ(rank["data_array"][2]["uid"], uidOf["p3"]);
    EXPECT_EQ(rank["data_array"][3]["uid"], uidOf["p5"]);

    ASSERT_TRUE(srv->setSwitches(R"({"rank_limit": 2, "server_index": 4})"));
    rank = body(get("api/statistic/rankget/", {{"account", ""}, {"type", "1"}}));
    EXPECT_EQ(rank["data_array"].size(), 2u);
    EXPECT_EQ(rank["group_count"], 7);
    EXPECT_EQ(rank["server_index"], 4);

    ASSERT_TRUE(srv->setSwitches(R"({"rank_open": false})"));
    EXPECT_EQ(body(get("api/statistic/rankget/", {{"account", ""}, {"type", "1"}})), Json({{"code", 1}}));

    // A column that is not a whole number of zero or more is refused with our own code and changes nothing,
    // in whichever column it comes.
    ASSERT_TRUE(srv->setSwitches(R"({"rank_limit": 10})"));
    std::string token = login("p1");
    Json before = body(get("api/statistic/rankget/", {{"account", ""}, {"type", "1"}}));
    for (const std::string& bad : std::vector<std::string>{"12a", "", "1.5", "+3", "-5", "-0", "-" + thirty, " 1", "0x10",
                                                          "1e5", "１"}) {
        for (std::size_t column : {1u, 2u, 3u, 7u, 8u, 9u}) {  // level, battle point, exp, map id, map level, coin
            Pairs fields = report(token, "5");
            fields[column].second = bad;
            auto r = get("api/statistic/rankreport/", fields);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->status, 400) << bad << " as " << fields[column].first;
            EXPECT_EQ(r->body, R"({"code":3})") << bad;
        }
    }
    Pairs missing = report(token, "5");
    missing.erase(missing.begin() + 7);  // total_equip
    EXPECT_EQ(get("api/statistic/rankreport/", missing)->status, 400);
    EXPECT_EQ(body(get("api/statistic/rankget/", {{"account", ""}, {"type", "1"}})), before);

    // Amounts of any length are kept whole: one of 20,000 digits tops the list.
    const std::string huge = "7" + std::string(19999, '3');
    ASSERT_EQ(get("api/statistic/rankreport/", report(token, huge))->status, 200);
    rank = body(get("api/statistic/rankget/", {{"account", token}, {"type", "1"}}));
    EXPECT_EQ(rank["data_array"][0]["average_damage"], huge);
    EXPECT_EQ(rank["data_array"][0]["uid"], rank["self_uid"]);
}

TEST_F(ServerTest, RankingListFollowsEveryReportAndOutlivesTheServer) {
    ASSERT_TRUE(srv->setSwitches(R"({"rank_limit": 2})"));
    std::map<std::string, std::string> tokens;
    for (const char* name : {"ann", "ben", "cat"}) tokens[name] = login(name);
    auto reportAs = [&](const std::string& name, const std::string& battlePoint, const std::string& level = "10") {
        ASSERT_EQ(get("api/statistic/rankreport/", report(tokens[name], battlePoint, level))->status, 200);
    };
    auto shown = [&] {
        Json rank = body(get("api/statistic/rankget/", {{"account", tokens["ann"]}, {"type", "1"}}));
        std::vector<std::string> rows;
        for (const auto& row : rank["data_array"]) rows.push_back(row["average_damage"].get<std::string>() + "/" +
                                                                  row["level"].get<std::string>());
        rows.push_back("of " + std::to_string(rank["group_count"].get<int>()));
        return rows;
    };
    reportAs("ann", "30");
    EXPECT_EQ(shown(), (std::vector<std::string>{"30/10", "of 1"}));
    reportAs("ben", "20");
    reportAs("cat", "10");
    EXPECT_EQ(shown(), (std::vector<std::string>{"30/10", "20/10", "of 3"}));
    reportAs("cat", "40");  // into the list from below it
    EXPECT_EQ(shown(), (std::vector<std::string>{"40/10", "30/10", "of 3"}));
    reportAs("ben", "5");  // below the list: the rows shown stay
    EXPECT_EQ(shown(), (std::vector<std::string>{"40/10", "30/10", "of 3"}));
    reportAs("ann", "30", "11");  // same place, other values
    EXPECT_EQ(shown(), (std::vector<std::string>{"40/10", "30/11", "of 3"}));
    reportAs("ann", "1");  // out of the list
    EXPECT_EQ(shown(), (std::vector<std::string>{"40/10", "5/10", "of 3"}));
    ASSERT_TRUE(srv->setSwitches(R"({"rank_limit": 5})"));
    EXPECT_EQ(shown(), (std::vector<std::string>{"40/10", "5/10", "1/10", "of 3"}));

    srv->stop();
    startServer();
    ASSERT_TRUE(srv->setSwitches(R"({"rank_limit": 5})"));
    EXPECT_EQ(shown(), (std::vector<std::string>{"40/10", "5/10", "1/10", "of 3"}));
}

TEST_F(ServerTest, ControlsDelayFailAndGarbleAnswers) {
    std::string token = login("frank");

    // Fail: the next answer only, with the chosen status, and the request is not acted on.
    srv->setControls("rankreport", failing(1, 503));
    EXPECT_EQ(get("api/statistic/rankreport/", report(token, "5"))->status, 503);
    EXPECT_EQ(body(get("api/statistic/rankget/", {{"type", "1"}}))["group_count"], 0);
    EXPECT_EQ(get("api/statistic/rankreport/", report(token, "5"))->status, 200);
    EXPECT_EQ(body(get("api/statistic/rankget/", {{"type", "1"}}))["group_count"], 1);

    // Garble: acted on, but the body is not JSON.
    srv->setControls("activecode", garbling(1));
    auto garbled = get("api/statistic/activecode/", {{"account", token}, {"active_code", "VORNAKEL"}});
    ASSERT_TRUE(garbled);
    EXPECT_EQ(garbled->status, 200);
    EXPECT_FALSE(Json::accept(garbled->body));
    EXPECT_EQ(body(get("api/statistic/activecode/", {{"account", token}, {"active_code", "VORNAKEL"}}))["code"], 2);

    // Controls for all endpoints, -1 for every answer; one endpoint's own controls take precedence.
    srv->clearControls();
    srv->setControls(garbling(-1));
    srv->setControls("gettime", server::ServerControls{});
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(Json::accept(post("api/statistic/gameinfo/", {{"token", token}})->body));
    EXPECT_TRUE(Json::accept(get("api/statistic/gettime/", {{"token", token}})->body));
    srv->setControls(failing(-1));
    EXPECT_EQ(get("api/app_version/checkgame/", {{"mac_id", "m"}, {"is_test", "0"}})->status, 500);
    srv->clearControls();
    EXPECT_EQ(get("api/app_version/checkgame/", {{"mac_id", "m"}, {"is_test", "0"}})->status, 200);

    // Delay: a client that gives up sooner gets no answer; stopping the server ends the wait.
    srv->setControls("gettime", delayed(60000));
    httplib::Client impatient("127.0.0.1", srv->port());
    impatient.set_read_timeout(0, 200 * 1000);
    EXPECT_FALSE(impatient.Get((std::string(kPrefix) + "api/statistic/gettime/?token=x&").c_str()));
    srv->stop();
    EXPECT_FALSE(srv->running());
}

}  // namespace
}  // namespace servertest
