// Every endpoint's answer, with the keys in order and the JSON kinds the game reads.

#include "ServerFixture.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace servertest {
namespace {

// Plays one account's session against a running server and checks the answers, then covers the
// login statuses and the refusal of tokens the server did not issue. The session depends on its
// order: login gives the token that later requests carry, and the ad watch, the score report and
// the save must come before the requests that read them back. Table entries pair a key with a
// kind, and expectShape holds an answer against such a table. Exact values are compared
// separately, next to each shape check.
enum class Kind { Int, Text, IntText, Object, Array };

using Shape = std::vector<std::pair<std::string, Kind>>;

// Compares the whole key list first, so a missing, extra or misplaced key fails even when each
// value is right. This needs Json to iterate in document order: sorted keys would put app_version
// before code. An ASSERT in here ends only this helper, and the calling test goes on.
void expectShape(const Json& answer, const Shape& shape, const std::string& what) {
    ASSERT_TRUE(answer.is_object()) << what;
    std::vector<std::string> keys;
    for (const auto& [k, v] : answer.items()) keys.push_back(k);
    std::vector<std::string> expected;
    for (const auto& [k, kind] : shape) expected.push_back(k);
    EXPECT_EQ(keys, expected) << what;
    for (const auto& [key, kind] : shape) {
        // The key comparison above has already reported a missing key. Indexing a const object
        // with a key it lacks is undefined, so the kind check is skipped.
        if (!answer.contains(key)) continue;
        const Json& v = answer[key];
        switch (kind) {
            case Kind::Int:
                // The kind is tested first because get would throw on a text. A whole number
                // beyond 32 bits, such as 4294967296, fails the range, and 1.0 fails as a
                // floating-point value.
                EXPECT_TRUE(v.is_number_integer() && v.get<std::int64_t>() >= INT32_MIN &&
                            v.get<std::int64_t>() <= INT32_MAX)
                    << what << " " << key;
                break;
            case Kind::Text: EXPECT_TRUE(v.is_string()) << what << " " << key; break;
            case Kind::IntText:
                // ASSERT rather than EXPECT, since the lines below read the value as a string and
                // would throw on a number.
                ASSERT_TRUE(v.is_string()) << what << " " << key;
                EXPECT_FALSE(v.get<std::string>().empty()) << what << " " << key;
                // npos means that no other character was found: "-12" passes and "1.5" fails at
                // the point. An empty text would give npos too, which is why it is ruled out
                // separately.
                EXPECT_EQ(v.get<std::string>().find_first_not_of("-0123456789"), std::string::npos)
                    << what << " " << key;
                break;
            case Kind::Object: EXPECT_TRUE(v.is_object()) << what << " " << key; break;
            case Kind::Array: EXPECT_TRUE(v.is_array()) << what << " " << key; break;
        }
    }
}

TEST_F(ServerTest, EveryEndpointAnswersInTheShapeTheGameReads) {
    // With the clock pinned, the three time values below can be compared exactly.
    srv->setFixedTime(1700000000);
    const Kind I = Kind::Int, T = Kind::Text, IT = Kind::IntText;

    // No token is sent here, so this check can run before the login.
    Json check = body(get("api/app_version/checkgame/", {{"mac_id", "device-1"}, {"is_test", "0"}}));
    expectShape(check, {{"code", I}, {"app_version", IT}, {"server_time", I}, {"tap_game_id", T}, {"tap_game_url", T}},
                "checkgame");
    EXPECT_EQ(check["code"], 0);
    EXPECT_EQ(check["server_time"], 1700000000);

    Json login = loginAnswer("device-1", "654321");
    expectShape(login, {{"status", Kind::Text}, {"data", Kind::Object}}, "login");
    EXPECT_EQ(login["status"], "0");
    // A missing token becomes an empty text and shows up below as size 0 instead of 64.
    std::string token = login["data"].value("token", "");
    EXPECT_EQ(token.size(), 64u);

    Json time = body(get("api/statistic/gettime/", {{"token", token}}));
    expectShape(time, {{"time", I}}, "gettime");
    EXPECT_EQ(time["time"], 1700000000);

    Json info = body(post("api/statistic/gameinfo/", {{"token", token}}));
    expectShape(info,
                {{"open_ad", I}, {"open_ad_ios", I}, {"topon_app_id", T}, {"topon_app_key", T},
                 {"topon_app_placement", T}, {"qq_state", I}, {"qq_state_ios", I}, {"qq_url", T}, {"is_gm", I},
                 {"tapad_percent", I}, {"tap_score_state", I}, {"tap_score_map_id", I}, {"ios_active_code", I},
                 {"server_time", I}},
                "gameinfo");
    EXPECT_EQ(info["server_time"], 1700000000);

    // The account field carries the login token, not the account's name. This one watch is what
    // makes advertise_count 1 further down. Comparing the whole object also rules out additional
    // keys.
    EXPECT_EQ(body(get("api/statistic/advertise_watch/", {{"account", token}, {"ad_type", "3"}})),
              Json({{"code", 0}}));
    Json ad = body(get("api/statistic/getAdInfo/", {{"token", token}}));
    Shape adShape = {{"code", I},  {"uid", I},      {"advertise_count", I}, {"watch_time", I}, {"total_watch_count", I},
                     {"energy_time", I}, {"advertise_coin", I}, {"name", T}, {"coin", I}};
    // These keys follow the nine above in the answer, and their order here counts because
    // expectShape compares sequences.
    for (const char* key : {"next_source_time_1", "next_source_time_2", "next_source_time_3", "next_source_time_4",
                            "history_win_count", "history_lose_count", "buy_hero_count_1", "buy_hero_count_2",
                            "buy_hero_count_3"}) {
        adShape.emplace_back(key, I);
    }
    expectShape(ad, adShape, "getAdInfo");
    EXPECT_EQ(ad["code"], 0);
    // Zero is the self_uid that the ranking gives when no account is named, so a real player must
    // have a uid above it.
    EXPECT_GT(ad["uid"].get<int>(), 0);
    EXPECT_EQ(ad["advertise_count"], 1);

    // Without this report the ranking would have no row to check: a login alone does not enter a
    // player into it.
    EXPECT_EQ(body(get("api/statistic/rankreport/", report(token, "777"))), Json({{"code", 0}}));

    Json rank = body(get("api/statistic/rankget/", {{"account", token}, {"type", "1"}}));
    expectShape(rank, {{"code", I}, {"self_uid", IT}, {"group_count", I}, {"server_index", I}, {"data_array", Kind::Array}},
                "rankget");
    // Stops the test when there is no row, since the lines below index the first one.
    ASSERT_EQ(rank["data_array"].size(), 1u);
    expectShape(rank["data_array"][0],
                {{"uid", IT}, {"level", IT}, {"max_damage", IT}, {"average_damage", IT}, {"kill_monster", IT},
                 {"online_time", IT}, {"offline_time", IT}, {"total_equip", IT}, {"artifact_count", IT}},
                "rank row");
    // The same uid travels as a number in getAdInfo and as text in the ranking, hence the
    // conversion.
    EXPECT_EQ(rank["self_uid"], std::to_string(ad["uid"].get<int>()));
    EXPECT_EQ(rank["data_array"][0]["uid"], rank["self_uid"]);

    Json code = body(get("api/statistic/activecode/",
                         {{"account", token}, {"active_code", "VORNAKEL"}, {"create_time", "1690000000"}}));
    expectShape(code, {{"code", I}, {"key", T}, {"reward", T}}, "activecode");
    // The reward is a JSON array carried as text inside the answer, so it takes a second parse.
    Json reward = Json::parse(code["reward"].get<std::string>());
    ASSERT_TRUE(reward.is_array());
    // An empty array would let the loop below pass without checking an element.
    ASSERT_FALSE(reward.empty());
    for (const auto& element : reward) expectShape(element, {{"type", I}, {"model_id", I}, {"count", I}}, "reward");

    // One path serves both directions: type 2 stores the content, and type 1, sent next, must give
    // the same text back.
    EXPECT_EQ(body(post("api/statistic/cloudsave/", {{"account", token}, {"content", "c2F2ZQ=="}, {"type", "2"}})),
              Json({{"code", 0}}));
    EXPECT_EQ(body(post("api/statistic/cloudsave/", {{"account", token}, {"content", ""}, {"type", "1"}})),
              Json({{"code", 0}, {"content", "c2F2ZQ=="}}));
}

TEST_F(ServerTest, LoginStatusesAndIssuedTokens) {
    struct Case {
        std::string account;
        std::string passwdText;
        std::string status;
    };
    // This first login fixes the password of alice. The rows expecting 21 need it, because a wrong
    // password can only be told from a right one once the account exists.
    login("alice", "secret-1");
    // An empty account gives 11, an empty password field 13, a password that is too short 14. For
    // an existing account, a wrong password and a text that cannot be decoded both give 21, so the
    // client cannot tell them apart.
    const std::vector<Case> cases = {
        {"", passwd("", "secret-1"), "11"},
        {"bob", "", "13"},
        {"bob", passwd("bob", "12345"), "14"},     // five characters
        {"alice", passwd("alice", "secret-2"), "21"},
        {"alice", "not base64!", "21"},
        {"alice", passwd("someone-else", "secret-1"), "0"},  // the key in effect ignores the account
    };
    for (const auto& c : cases) {
        Json answer = body(get("account/user/login/", {{"account", c.account}, {"passwd", c.passwdText}}));
        // An answer without a status reads as "?" and fails the comparison instead of throwing.
        EXPECT_EQ(answer.value("status", "?"), c.status) << c.account << " " << c.passwdText;
    }

    // Six characters, counted as characters, are enough; every login issues a new token, all of them valid.
    std::string first = login("玩家", "密码一二三四");
    std::string second = login("玩家", "密码一二三四");
    EXPECT_NE(first, second);
    for (const auto& token : {first, second}) {
        EXPECT_EQ(get("api/statistic/rankreport/", report(token, "1"))->status, 200);
    }

    // Neither tokens nor passwords are kept in the clear.
    srv->stop();
    // Collects the bytes of all files directly in the data folder, so a secret is found whichever
    // of them holds it. The server is stopped first so that it no longer writes while they are
    // read.
    std::string stored;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        stored.append(std::istreambuf_iterator<char>(in), {});
    }
    // Proves that the search sees real stored data. If nothing had been read, the absence checks
    // below would pass for the wrong reason.
    EXPECT_NE(stored.find("alice"), std::string::npos);
    // Covers both tokens, the plain password and the text in which the password was sent.
    for (const std::string& secret : {first, second, std::string("secret-1"), passwd("alice", "secret-1")}) {
        EXPECT_EQ(stored.find(secret), std::string::npos);
    }
}

TEST_F(ServerTest, AccountActionsNeedATokenThisServerIssued) {
    std::string token = login("carol");
    // As long as an issued token, so its length alone cannot give it away.
    std::string forged(64, 'a');
    struct Action {
        const char* path;
        bool isPost;
        Pairs fields;
    };
    // Four ways to be wrong: no token, one of the right length that was not issued, the account's
    // name in its place, and a real token cut from 64 to 63 characters.
    for (const std::string& bad : {std::string(), forged, std::string("carol"), token.substr(0, 63)}) {
        // Built anew for each bad token because the fields contain it. cloudsave appears twice
        // since storing and loading must both refuse.
        const std::vector<Action> actions = {
            {"api/statistic/rankreport/", false, report(bad, "5")},
            {"api/statistic/activecode/", false, {{"account", bad}, {"active_code", "VORNAKEL"}, {"create_time", "1"}}},
            {"api/statistic/cloudsave/", true, {{"account", bad}, {"content", "x"}, {"type", "2"}}},
            {"api/statistic/cloudsave/", true, {{"account", bad}, {"content", ""}, {"type", "1"}}},
            {"api/statistic/advertise_watch/", false, {{"account", bad}, {"ad_type", "1"}}},
        };
        for (const auto& a : actions) {
            auto r = a.isPost ? post(a.path, a.fields) : get(a.path, a.fields);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->status, 401) << a.path << " with token '" << bad << "'";
            EXPECT_EQ(Json::parse(r->body), Json({{"code", 4}}));
        }
    }
    // Nothing was recorded for anyone: the ranking is empty and the real token still gets the gift.
    Json rank = body(get("api/statistic/rankget/", {{"account", token}, {"type", "1"}}));
    // The login of carol does not count here. Only an accepted report would raise this number.
    EXPECT_EQ(rank["group_count"], 0);
    // Code 0 means newly granted. Had a refused request recorded the gift for this account, the
    // answer would be 2.
    EXPECT_EQ(body(get("api/statistic/activecode/", {{"account", token}, {"active_code", "VORNAKEL"}}))["code"], 0);
}

}  // namespace
}  // namespace servertest
