/*
 * These tests check both directions of the game's online protocol: the requests it sends to the
 * fixture's server and the answers it reads back. A test starts a request, runs engine frames
 * until a callback or an idle transport ends the wait, then looks at what the server recorded or
 * what a reader returned. The token in the data manager ties the steps together: the device login
 * stores it and the account calls that follow send it, so the login has to come first. The reader
 * tests need no server and feed handwritten answers instead.
 */
#include <functional>
#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "core/GameLaunch.h"
#include "online/HttpAnswers.h"
#include "online/HttpModule.h"
#include "online/OnlineStartup.h"
#include "online/SimpleHttp.h"
#include "platform/device/Device.h"
#include "platform/json/Json.h"

using onlinetest::EngineLog;
using onlinetest::OnlineTest;
using platform::FieldList;
using platform::JsonValue;
using platform::parseJson;

namespace {

const char* kDevicePassword = "604217";

// The endpoint name the server records: the last segment of the path.
std::string endpointOf(const char* path) {
    // The path must be non-empty and end in a slash, because its last character is dropped unread.
    // "api/statistic/gettime/" becomes "api/statistic/gettime", and the part after the last
    // remaining slash is "gettime".
    std::string p = path;
    p.pop_back();
    return p.substr(p.rfind('/') + 1);
}

}  // namespace

class OnlineProtocolTest : public OnlineTest {
protected:
    // Sends one call and runs frames until it ends; returns the answer text (fails the test on a failure).
    std::string call(const std::function<void(HttpTextCallback, HttpTextCallback)>& send) {
        // Both callbacks write to these locals by reference. After a failure the answer stays
        // empty and the test is already marked as failed.
        std::string answer;
        bool done = false;
        // The comma operator stores the text first and sets the flag second, in one statement.
        send([&](const std::string& text) { answer = text, done = true; },
             [&](const std::string& error) {
                 ADD_FAILURE() << "request failed: " << error;
                 done = true;
             });
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and do not
        // compile in a function that returns a string.
        EXPECT_TRUE(pump([&] { return done; }));
        return answer;
    }

    // Returned by reference, so that a test can put a device identifier in place before a login
    // and read the issued token from the same spot afterwards.
    std::string& token() { return DataManager::Instance().token; }

    // The device login as start-up runs it; leaves the issued token in the data manager.
    void deviceLoginAndWait(const std::string& account) {
        // The token slot holds the account name until an accepted login overwrites it, so a slot
        // that still reads as the account afterwards means that no token was taken.
        token() = account;
        deviceLogin(account, kDevicePassword);
        // The login takes no callback here, so the wait is for the transport to go idle. That
        // happens after a refusal as well as after a success, and callers therefore check the
        // token themselves. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(pump([&] { return transportIdle(); }));
    }

    // The transport removes itself once it has no work left, so a missing instance means that
    // nothing is queued or in flight. A login must already have been queued before this is asked,
    // or the wait ends at once.
    static bool transportIdle() { return SimpleHttp::InstanceOrNull() == nullptr; }
};

// Fixed texts pin the cipher itself. The request tests further down compute their expected
// password with the same function and would not notice if its output changed.
TEST(OnlineLoginCipher, KnownAnswerAndTheSameTextUnderEveryAccount) {
    platform::Settings::instance().load(platform::Settings::defaultsFile(), "/nonexistent/user.json");
    GameConst::Release();
    // Made with tools/crypto_reference.py, an XXTEA written apart from the game's:
    //   encrypt 604217 3b8e1f6a0c5d92e47a1b6c3f8d0e5a29device-one  -> M95SVdO9KupOG+5X
    //   encrypt 密码abc123 3b8e1f6a0c5d92e47a1b6c3f8d0e5a29x       -> V/5ngMaLZvIw/VnOZFArLQ==
    EXPECT_EQ(HttpModule::EncryptPassword("device-one", "604217"), "M97LWeE8EifIK+2C");
    // The cipher works on bytes, not characters. In UTF-8 this password is 2 * 3 + 6 = 12 bytes
    // and its Base64 text stands for 16, while the 6 bytes of "604217" give 12.
    EXPECT_EQ(HttpModule::EncryptPassword("x", "密码abc123"), "V/1jzDnGVyVq/FrKEIFbSE==");
    // The key prefix alone fills the 16 key bytes, so the account never changes the text.
    EXPECT_EQ(HttpModule::EncryptPassword("someone-else", "604217"), "M97LWeE8EifIK+2C");
    // Released again at the end, so that the constants used here do not stay behind for the next
    // test in the process.
    GameConst::Release();
}

// Runs each call of a table against the server and compares the recorded method, endpoint and full
// field list. The player gets a different number in nearly every field, so two values swapped in
// the ranking report show up as a mismatch.
TEST_F(OnlineProtocolTest, EveryEndpointSendsItsFieldsInOrder) {
    deviceLoginAndWait("device-7");
    // A copy, since token() refers to the live slot and the expected lists below need the value as
    // it is now.
    const std::string tk = token();
    ASSERT_EQ(tk.size(), 64u);  // the server's own token replaced the device identifier
    srv->clearReceived();
    PlyPlayer& p = DataManager::Instance().player;
    p.level = 12;
    p.battle_point = BigInteger::parse("98765432109876543210987654321");
    p.exp = BigInteger::parse("4500");
    p.history_kill_monster = 77;
    p.history_online_time = 3600;
    p.history_offline_time = 120;
    p.pass_max_map_id = 1003;
    p.pass_max_map_level = 9;
    p.choose_map_id = 1001;
    p.coin = BigInteger::parse("123456");
    p.diamond = BigInteger::parse("89");
    DataManager::Instance().gameInfo.is_gm = 1;

    // One row of the table: what the server should have recorded, and the call that should cause
    // it.
    struct Expect {
        const char* method;
        const char* path;
        // An ordered list of pairs, so comparing it checks the order and the number of fields as
        // well as their values.
        FieldList fields;
        std::function<void(HttpTextCallback, HttpTextCallback)> send;
    };
    // The field names on the wire differ from the player's: average_damage carries battle_point,
    // max_damage carries exp, total_equip carries pass_max_map_id and artifact_count carries
    // pass_max_map_level. The battle point has 29 digits, so it has to travel as decimal text
    // without passing through a 64-bit number.
    FieldList report = {{"account", tk},          {"level", "12"},
                        {"average_damage", "98765432109876543210987654321"},
                        {"max_damage", "4500"},   {"kill_monster", "77"},
                        {"online_time", "3600"},  {"offline_time", "120"},
                        {"total_equip", "1003"},  {"artifact_count", "9"},
                        {"coin", "123456"},       {"diamond", "89"},
                        {"job", "1"},             {"max_auto_map_level", "1"}};
    // These fields are sent as a constant "0". Their order here is part of the expectation, since
    // the lists are compared element by element.
    for (const char* k : {"kill_boss", "devil_tower_level", "advertise_count", "is_init_job", "vip_level",
                          "advertise_coin", "magic_coin", "lottery_item", "artifact_upgrade_item", "forver_item_1",
                          "forver_item_2", "forver_item_3", "forver_item_4", "device_id"})
        report.emplace_back(k, "0");
    // 13 fields with values and 14 zeros make 27. The check catches a slip in the expected list
    // itself before it is compared with a request.
    ASSERT_EQ(report.size(), 27u);

    // Several values hold spaces, "&", "+", "/" or "=". Without encoding, "acc 1&x" would reach
    // the server cut off at the "&" and followed by a stray field. Uploading and fetching a cloud
    // save share one endpoint: the upload sends type 2 with the text, the fetch sends type 1 with
    // empty content. Some calls name the token field "token" and others "account", so the key
    // matters as much as the value.
    const std::vector<Expect> table = {
        {"GET", HttpModule::kCheckGame, {{"mac_id", platform::deviceIdentifier()}, {"is_test", "0"}},
         [](auto s, auto f) { HttpModule::checkGameVersion(s, f); }},
        {"GET", HttpModule::kLogin, {{"account", "acc 1&x"}, {"passwd", HttpModule::EncryptPassword("acc 1&x", "pw+/=123")}},
         [](auto s, auto f) { HttpModule::login("acc 1&x", "pw+/=123", s, f); }},
        {"GET", HttpModule::kGetTime, {{"token", tk}}, [](auto s, auto f) { HttpModule::getServerTime(s, f); }},
        {"POST", HttpModule::kGameInfo, {{"token", tk}}, [](auto s, auto f) { HttpModule::getGameInfo(s, f); }},
        {"GET", HttpModule::kGetAdInfo, {{"token", tk}}, [](auto s, auto f) { HttpModule::getAdInfo(s, f); }},
        {"GET", HttpModule::kAdvertiseWatch, {{"account", tk}, {"ad_type", "7"}},
         [](auto s, auto f) { HttpModule::watchAdvertise(7, s, f); }},
        {"POST", HttpModule::kCloudSave, {{"account", tk}, {"content", "save&text=1"}, {"type", "2"}},
         [](auto s, auto f) { HttpModule::uploadCloudSave("save&text=1", s, f); }},
        {"POST", HttpModule::kCloudSave, {{"account", tk}, {"content", ""}, {"type", "1"}},
         [](auto s, auto f) { HttpModule::getCloudSave(s, f); }},
        {"GET", HttpModule::kRankReport, report, [](auto s, auto f) { HttpModule::rankReport(s, f); }},
        {"GET", HttpModule::kRankGet, {{"account", tk}, {"type", "1"}},
         [](auto s, auto f) { HttpModule::rankGet(1, s, f); }},
        {"GET", HttpModule::kActiveCode, {{"account", tk}, {"active_code", "VORNAKEL"}, {"create_time", "1700000000"}},
         [](auto s, auto f) { HttpModule::activeCode("VORNAKEL", 1700000000, s, f); }},
    };
    for (const Expect& e : table) {
        // Adds the path to any failure message below, which would otherwise not tell which row
        // failed.
        SCOPED_TRACE(e.path);
        // Drops the requests of the login and of earlier rows, so that exactly one should be
        // recorded after the call.
        srv->clearReceived();
        // The answer is ignored: this test looks only at the request. A refusal carried inside the
        // answer text still counts as an answer, so only a transport failure fails the call.
        call(e.send);
        const std::vector<server::ReceivedRequest> got = srv->received();
        // ASSERT, because the lines below index the first element and must not run on an empty
        // list.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].method, e.method);
        EXPECT_EQ(got[0].endpoint, endpointOf(e.path));
        EXPECT_EQ(got[0].fields, e.fields);
    }
}

// Passes real server answers through the readers. The steps build on each other: the login comes
// before the account calls, the watched advert before the advert record, the report before the
// ranking, and the first use of the gift code before the second.
TEST_F(OnlineProtocolTest, TheServersAnswersReadWithTheirKinds) {
    // Freezes the server's clock, so that the time fields can be compared for equality.
    srv->setFixedTime(1700000123);
    // This call sends no token, so it can run before the device login.
    const HttpAnswers::VersionAnswer version =
        HttpAnswers::readVersion(parseJson(call([](auto s, auto f) { HttpModule::checkGameVersion(s, f); })));
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.app_version, 1);
    EXPECT_EQ(version.server_time, 1700000123);
    EXPECT_EQ(version.tap_game_id, "735102");

    deviceLoginAndWait("device-8");
    EXPECT_EQ(HttpAnswers::readServerTime(parseJson(call([](auto s, auto f) { HttpModule::getServerTime(s, f); }))),
              1700000123);

    GameInfo info;
    // The game info answer does not supply this field, and the value set here shows that the
    // reader leaves it alone. The version answer read above is one that carries it.
    info.tap_game_id = "kept";
    int32_t serverTime = 0;
    HttpAnswers::readGameInfo(parseJson(call([](auto s, auto f) { HttpModule::getGameInfo(s, f); })), info,
                              serverTime);
    EXPECT_EQ(info.open_ad, 1);
    EXPECT_EQ(info.topon_app_placement, "vornakel-reward");
    EXPECT_EQ(info.tap_game_id, "kept");
    EXPECT_EQ(serverTime, 1700000123);

    // One advert is watched first, so the record read next should count exactly 1.
    call([](auto s, auto f) { HttpModule::watchAdvertise(3, s, f); });
    AdInfo ad;
    EXPECT_EQ(HttpAnswers::readAdInfo(parseJson(call([](auto s, auto f) { HttpModule::getAdInfo(s, f); })), ad), 0);
    EXPECT_EQ(ad.advertise_count, 1);
    EXPECT_GT(ad.uid, 0);

    // A battle point past 64 bits and the best map's id survive the round trip through the ranking.
    PlyPlayer& p = DataManager::Instance().player;
    p.battle_point = BigInteger::parse("123456789012345678901234567890");
    // Twenty digits, also above the unsigned 64-bit maximum of 18446744073709551615, so this
    // amount would be damaged by a 64-bit step just like the battle point.
    p.exp = BigInteger::parse("99999999999999999999");
    p.level = 5;
    p.pass_max_map_id = 1004;
    p.pass_max_map_level = 6;
    // The ranking is read only after this report has been answered. The single row expected below
    // is the one this account has just sent, which the uid comparison confirms.
    call([](auto s, auto f) { HttpModule::rankReport(s, f); });
    const HttpAnswers::RankAnswer rank =
        HttpAnswers::readRankList(parseJson(call([](auto s, auto f) { HttpModule::rankGet(1, s, f); })));
    EXPECT_EQ(rank.code, 0);
    ASSERT_EQ(rank.data_array.size(), 1u);
    const RankInfo& row = rank.data_array[0];
    EXPECT_EQ(row.uid, rank.self_uid);
    EXPECT_EQ(row.battle_point.toString(), "123456789012345678901234567890");
    EXPECT_EQ(row.exp.toString(), "99999999999999999999");
    EXPECT_EQ(row.level.toString(), "5");
    EXPECT_EQ(row.pass_max_map_id.toString(), "1004");
    EXPECT_EQ(row.pass_max_map_level.toString(), "6");

    // The code is given in lower case with spaces around it, and the answer names it as
    // "VORNAKEL".
    const HttpAnswers::GiftAnswer gift = HttpAnswers::readGiftCode(
        parseJson(call([](auto s, auto f) { HttpModule::activeCode(" vornakel ", 1700000000, s, f); })));
    EXPECT_EQ(gift.code, 0);
    EXPECT_EQ(gift.key, "VORNAKEL");
    ASSERT_EQ(gift.reward.size(), 2u);
    EXPECT_EQ(gift.reward[1].model_id, 6001);
    EXPECT_EQ(gift.reward[1].count, 10000);
    // The plain spelling counts as the same code, so the account's second use is answered with
    // code 2 and no reward. The refusal is an ordinary answer and reaches the reader without an
    // exception.
    const HttpAnswers::GiftAnswer again = HttpAnswers::readGiftCode(
        parseJson(call([](auto s, auto f) { HttpModule::activeCode("VORNAKEL", 1700000000, s, f); })));
    EXPECT_EQ(again.code, 2);
    EXPECT_TRUE(again.reward.empty());
}

// Each bad answer must raise a JsonError that names the key at fault. Where a reader fills a
// record passed in by the caller, the record must also keep its earlier values.
TEST(OnlineStrictReaders, AMissingKeyOrAWrongKindFailsAndChangesNothing) {
    // The switches without the outer braces, so that cases can add to them or leave some out.
    // open_ad has to stay first: the cases drop it by cutting after the first comma, which leaves
    // the text starting at "open_ad_ios".
    const std::string switches =
        R"("open_ad":1,"open_ad_ios":0,"topon_app_id":"a","topon_app_key":"k","topon_app_placement":"p",)"
        R"("qq_state":0,"qq_state_ios":0,"qq_url":"","is_gm":1,"tapad_percent":5,"tap_score_state":0,)"
        R"("tap_score_map_id":0,"ios_active_code":0)";
    struct Case {
        const char* name;
        std::string answer;
        const char* key;  // the error names it
    };
    // The first two cases fail at the first switch, the last two at server_time after all switches
    // are valid. The late ones matter most: a reader that stored values as it went would already
    // have changed the record. A time of 5.0 is refused although it is a whole number, because its
    // kind is a double.
    const std::vector<Case> gameInfoCases = {
        {"no open_ad", "{" + switches.substr(switches.find(',') + 1) + R"(,"server_time":5})", "open_ad"},
        {"open_ad as text", R"({"open_ad":"1",)" + switches.substr(switches.find(',') + 1) + R"(,"server_time":5})",
         "open_ad"},
        {"no server_time after every switch", "{" + switches + "}", "server_time"},
        {"server_time as a double", "{" + switches + R"(,"server_time":5.0})", "server_time"},
    };
    for (const Case& c : gameInfoCases) {
        SCOPED_TRACE(c.name);
        GameInfo info;
        // The starting values differ from those in the answers (7 against 1, "before" against an
        // empty text, 42 against 5), so a partial write would be visible.
        info.open_ad = 7;
        info.qq_url = "before";
        int32_t serverTime = 42;
        // Reaching the line after the read is the failure. Only JsonError is caught, so an
        // exception of another type fails the test too.
        try {
            HttpAnswers::readGameInfo(parseJson(c.answer), info, serverTime);
            ADD_FAILURE() << "read without error";
        } catch (const platform::JsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
        }
        EXPECT_EQ(info.open_ad, 7);
        // Not set above, so this is the default of a new record. The answers carry 1 here.
        EXPECT_EQ(info.is_gm, 0);
        EXPECT_EQ(info.qq_url, "before");
        EXPECT_EQ(serverTime, 42);
    }

    // The start of each name selects the reader in the loop below, so renaming a case can send it
    // to another reader. The login status is expected as text, while the other answers carry a
    // numeric code. A gift's reward is a text that holds JSON of its own, which must be a list
    // with no negative count.
    const std::vector<Case> otherCases = {
        {"login status as a number", R"({"status":0,"data":{"token":"t"}})", "status"},
        {"login without data.token", R"({"status":"0","data":{}})", "token"},
        {"gettime as text", R"({"time":"5"})", "time"},
        {"rank level as a number", R"({"code":0,"self_uid":"1","group_count":1,"server_index":1,"data_array":[)"
                                   R"({"uid":"1","level":3,"max_damage":"1","average_damage":"1","kill_monster":"1",)"
                                   R"("online_time":"1","offline_time":"1","total_equip":"1","artifact_count":"1"}]})",
         "level"},
        {"rank self_uid as a number", R"({"code":0,"self_uid":1,"group_count":1,"server_index":1,"data_array":[]})",
         "self_uid"},
        {"gift reward not a list", R"({"code":0,"key":"K","reward":"{\"type\":1}"})", "reward"},
        {"gift negative count", R"({"code":0,"key":"K","reward":"[{\"type\":1,\"model_id\":2,\"count\":-5}]"})",
         "count"},
    };
    for (const Case& c : otherCases) {
        SCOPED_TRACE(c.name);
        // Parsed outside the try block, so a typing error in a case's JSON is not mistaken for the
        // reader's refusal.
        const JsonValue json = parseJson(c.answer);
        try {
            // rfind with position 0 can only match at the start, which makes it a prefix test. A
            // name without one of the three prefixes goes to the gift reader.
            if (std::string(c.name).rfind("login", 0) == 0) (void)HttpAnswers::readLogin(json);
            else if (std::string(c.name).rfind("gettime", 0) == 0) (void)HttpAnswers::readServerTime(json);
            else if (std::string(c.name).rfind("rank", 0) == 0) (void)HttpAnswers::readRankList(json);
            else (void)HttpAnswers::readGiftCode(json);
            ADD_FAILURE() << "read without error";
        } catch (const platform::JsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
        }
    }

    // The advert account: uid is read from any kind that holds a whole number; a refusal keeps the record.
    AdInfo ad;
    ad.uid = 9;
    ad.name = "before";
    // buy_hero_count_3 is left out on purpose. The first read must fail on that alone, and the
    // later reads append it to become complete.
    const std::string rest =
        R"("advertise_count":1,"watch_time":2,"total_watch_count":3,"energy_time":4,"advertise_coin":5,)"
        R"("name":"n","coin":6,"next_source_time_1":0,"next_source_time_2":0,"next_source_time_3":0,)"
        R"("next_source_time_4":0,"history_win_count":0,"history_lose_count":0,"buy_hero_count_1":0,)"
        R"("buy_hero_count_2":0)";
    EXPECT_THROW(HttpAnswers::readAdInfo(parseJson(R"({"code":0,"uid":"12",)" + rest + "}"), ad), platform::JsonError);
    EXPECT_EQ(ad.uid, 9);
    EXPECT_EQ(ad.name, "before");
    // With a code other than 0 the reader returns that code instead of throwing, even though the
    // other keys are absent, and the record stays as it was.
    EXPECT_EQ(HttpAnswers::readAdInfo(parseJson(R"({"code":3})"), ad), 3);
    EXPECT_EQ(ad.uid, 9);
    // The complete answer is accepted, and the uid given as the text "12" is stored as the number
    // 12.
    EXPECT_EQ(HttpAnswers::readAdInfo(parseJson(R"({"code":0,"uid":"12",)" + rest + R"(,"buy_hero_count_3":0})"), ad), 0);
    EXPECT_EQ(ad.uid, 12);
    EXPECT_EQ(ad.name, "n");
    EXPECT_THROW(HttpAnswers::readAdInfo(parseJson(R"({"code":0,"uid":true,)" + rest + R"(,"buy_hero_count_3":0})"), ad),
                 platform::JsonError);
}

// Here the kinds are right and only the text inside is not a number, which gives 0 instead of an
// exception. "abc", "1e5" and the empty text read as 0, " 8 " reads as 8, and a negative amount is
// kept. average_damage holds 2^128 and lands in battle_point, while max_damage lands in exp.
TEST(OnlineStrictReaders, ARankAmountThatIsNotAWholeNumberReadsAsZero) {
    const HttpAnswers::RankAnswer r = HttpAnswers::readRankList(parseJson(
        R"({"code":0,"self_uid":"4","group_count":2,"server_index":1,"data_array":[)"
        R"({"uid":"4","level":"abc","max_damage":"1e5","average_damage":"340282366920938463463374607431768211456",)"
        R"("kill_monster":"-3","online_time":"","offline_time":" 8 ","total_equip":"1002","artifact_count":"7"}]})"));
    ASSERT_EQ(r.data_array.size(), 1u);
    const RankInfo& row = r.data_array[0];
    EXPECT_EQ(row.level.toString(), "0");
    EXPECT_EQ(row.exp.toString(), "0");
    EXPECT_EQ(row.battle_point.toString(), "340282366920938463463374607431768211456");
    EXPECT_EQ(row.history_kill_monster.toString(), "-3");
    EXPECT_EQ(row.history_online_time.toString(), "0");
    EXPECT_EQ(row.history_offline_time.toString(), "8");
    // A closed ranking reads nothing further.
    EXPECT_EQ(HttpAnswers::readRankList(parseJson(R"({"code":1})")).code, 1);
}

TEST_F(OnlineProtocolTest, TheDeviceLoginTakesTheIssuedTokenAndARefusalKeepsTheOldOne) {
    // Created before the first login, so that the search for secrets below covers the lines of
    // both logins.
    EngineLog log;
    deviceLoginAndWait("device-9");
    const std::string issued = token();
    EXPECT_EQ(issued.size(), 64u);
    EXPECT_NE(issued, "device-9");
    // The issued token opens account actions.
    call([](auto s, auto f) { HttpModule::rankReport(s, f); });
    // The same account with another password is refused: the token stays.
    token() = "device-9";
    // Called directly, because deviceLoginAndWait uses the fixed password that the first login
    // established for this account.
    deviceLogin("device-9", "999999");
    ASSERT_TRUE(pump([&] { return transportIdle(); }));
    EXPECT_EQ(token(), "device-9");
    EXPECT_TRUE(log.anyContains("device login refused, status 21"));
    // Neither the issued token nor the password, plain or encrypted, may appear in the log.
    for (const EngineLog::Line& l : log.lines) {
        EXPECT_EQ(l.text.find(issued), std::string::npos) << l.text;
        EXPECT_EQ(l.text.find("604217"), std::string::npos) << l.text;
        EXPECT_EQ(l.text.find(HttpModule::EncryptPassword("device-9", "604217")), std::string::npos) << l.text;
    }
    // The answer handler is called directly with a JSON null, a body that is not JSON, and a
    // success status with an empty token. Each must return false and leave the target unchanged.
    std::string target = "old";
    EXPECT_FALSE(onDeviceLoginAnswer("null", target));
    EXPECT_FALSE(onDeviceLoginAnswer("<html>", target));
    EXPECT_FALSE(onDeviceLoginAnswer(R"({"status":"0","data":{"token":""}})", target));
    EXPECT_EQ(target, "old");
}

// Goes through the AppServices object that start-up uses, not through HttpModule, to show that its
// steps reach the same endpoints and the same data manager.
TEST_F(OnlineProtocolTest, TheStartUpStepsSendTheVersionCheckAndTheDeviceLogin) {
    AppServices services;
    const std::string answer = call([&](auto s, auto f) { services.checkGameVersion(s, f); });
    EXPECT_EQ(HttpAnswers::readVersion(parseJson(answer)).code, 0);
    services.setStoreIds("id-1", "https://example.invalid/page");
    EXPECT_EQ(DataManager::Instance().gameInfo.tap_game_id, "id-1");
    EXPECT_EQ(DataManager::Instance().gameInfo.tap_game_url, "https://example.invalid/page");
    token() = "device-10";
    services.login("device-10", kDevicePassword);
    // This login step has no callback either, so the idle transport marks its end.
    ASSERT_TRUE(pump([&] { return transportIdle(); }));
    EXPECT_EQ(token().size(), 64u);
}
