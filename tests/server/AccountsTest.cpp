// Tokens that expire and are bounded per account, and a server that will not run without its login key.

#include "server/Store.h"

#include "ServerFixture.h"

#include <fstream>

namespace servertest {
namespace {

constexpr std::int32_t kDay = 86400;

TEST_F(ServerTest, TokensExpireAfterThirtyDaysWithoutUse) {
    const std::int32_t t0 = 1'700'000'000;
    auto accepted = [&](const std::string& token) {
        auto r = get("api/statistic/rankreport/", report(token, "5"));
        return r && r->status == 200;
    };
    srv->setFixedTime(t0);
    std::string kept = login("judy");
    std::string unused = login("judy");

    // Each use starts the thirty days again.
    srv->setFixedTime(t0 + 29 * kDay);
    EXPECT_TRUE(accepted(kept));
    srv->setFixedTime(t0 + 29 * kDay + 30 * kDay - 10);
    EXPECT_TRUE(accepted(kept));
    EXPECT_FALSE(accepted(unused));  // not used since its login 59 days ago

    srv->setFixedTime(t0 + 59 * kDay - 10 + 30 * kDay + 2 * 60);
    auto r = get("api/statistic/rankreport/", report(kept, "5"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 401);
    EXPECT_EQ(Json::parse(r->body), Json({{"code", 4}}));
    // An expired token reads as unknown where no token is needed.
    EXPECT_EQ(body(get("api/statistic/rankget/", {{"account", kept}, {"type", "1"}}))["self_uid"], "0");
    EXPECT_EQ(body(get("api/statistic/getAdInfo/", {{"token", kept}}))["uid"], 0);

    // A new login still works, and the expired tokens are gone from the database.
    std::string fresh = login("judy");
    EXPECT_TRUE(accepted(fresh));
    srv->stop();
    server::Store store(dir / "server.db");
    auto uid = store.findAccount("judy");
    ASSERT_TRUE(uid);
    EXPECT_EQ(store.tokenCount(uid->uid), 1);
}

TEST_F(ServerTest, AnAccountKeepsItsEightMostRecentlyUsedTokens) {
    const std::int32_t t0 = 1'750'000'000;
    auto accepted = [&](const std::string& token) {
        auto r = get("api/statistic/rankreport/", report(token, "5"));
        return r && r->status == 200;
    };
    std::vector<std::string> tokens;
    for (int i = 0; i < server::kTokensPerAccount; ++i) {
        srv->setFixedTime(t0 + i * 100);
        tokens.push_back(login("karl"));
    }
    // Each used once, in the order of their logins, so the server has seen them all.
    for (int i = 0; i < server::kTokensPerAccount; ++i) {
        srv->setFixedTime(t0 + 1000 + i * 100);
        EXPECT_TRUE(accepted(tokens[i])) << i;
    }
    srv->setFixedTime(t0 + 5000);
    EXPECT_TRUE(accepted(tokens[0]));  // the oldest login, but now the most recently used
    srv->setFixedTime(t0 + 6000);
    std::string ninth = login("karl");
    std::string tenth = login("karl");
    EXPECT_TRUE(accepted(ninth));
    EXPECT_TRUE(accepted(tenth));
    EXPECT_TRUE(accepted(tokens[0]));
    EXPECT_FALSE(accepted(tokens[1]));  // the two least recently used are dropped
    EXPECT_FALSE(accepted(tokens[2]));
    for (int i = 3; i < server::kTokensPerAccount; ++i) EXPECT_TRUE(accepted(tokens[i])) << i;
    // Another account's tokens are not touched.
    std::string other = login("lena");
    EXPECT_TRUE(accepted(other));
}

TEST(ServerLoginKey, ARequiredKeyMustBeThere) {
    std::filesystem::path dir = freshFolder();
    auto start = [&](const std::string& switchesText, const std::string& prefix, std::string* error) {
        std::filesystem::path file = dir / "switches.json";
        std::filesystem::remove(file);
        if (!switchesText.empty()) std::ofstream(file) << switchesText;
        server::ServerOptions o = options(dir, file, prefix);
        o.requireLoginKey = true;
        auto srv = std::make_unique<server::GameServer>(o);
        return srv->start(error) ? std::move(srv) : nullptr;
    };
    std::string error;
    EXPECT_EQ(start("", "", &error), nullptr);  // the default switches file has no key
    EXPECT_NE(error.find("login key"), std::string::npos) << error;
    EXPECT_EQ(start(R"({"login_key": ""})", "", &error), nullptr);

    auto fromFile = start(std::string(R"({"login_key": ")") + kLoginKey + "\"}", "", &error);
    ASSERT_NE(fromFile, nullptr) << error;
    EXPECT_FALSE(fromFile->setSwitches("{}", &error));  // would leave it without a key
    EXPECT_NE(error.find("login key"), std::string::npos) << error;
    EXPECT_TRUE(fromFile->setSwitches(std::string(R"({"login_key": ")") + kLoginKey + "\", \"rank_limit\": 5}"));
    fromFile.reset();

    auto fromOptions = start("", kLoginKey, &error);
    ASSERT_NE(fromOptions, nullptr) << error;
    EXPECT_TRUE(fromOptions->setSwitches("{}"));
    fromOptions.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace servertest
