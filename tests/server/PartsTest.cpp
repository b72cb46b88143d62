// The server's own parts: field decoding, decimal ordering and the switches file.

#include "server/Decimal.h"
#include "server/Fields.h"
#include "server/GameServer.h"
#include "server/Switches.h"

#include "ServerFixture.h"

#include <algorithm>
#include <fstream>

namespace servertest {
namespace {

// Calls the parsers and the sort key directly with tables of inputs and expected results, and
// starts a server only in the last test, where a switches file decides whether it may run. The
// field and number parsers report a refusal as an empty optional, while parseSwitches throws
// SwitchesError. The server turns a bad file into a failed start with an error text.
TEST(ServerFields, ParseKeepsOrderAndRefusesAmbiguity) {
    struct Case {
        std::string text;
        bool plusIsBlank;
        // nullopt means refused, which differs from an empty list: the text "" is accepted and has
        // no fields.
        std::optional<server::Fields> expected;
    };
    using F = server::Fields;
    // Splitting comes before decoding, so %3D and %26 end up inside a value instead of dividing
    // it. Empty pieces between "&" are skipped, a key without "=" gets an empty value, and only
    // the first "=" divides: "k=1=2" gives "1=2".
    const std::vector<Case> cases = {
        {"a=1&b=2&", false, F{{"a", "1"}, {"b", "2"}}},
        {"b=2&a=1", false, F{{"b", "2"}, {"a", "1"}}},
        {"", false, F{}},
        {"&&a&b=", false, F{{"a", ""}, {"b", ""}}},
        {"k=x%3Dy%26z&", false, F{{"k", "x=y&z"}}},
        {"k=%E4%B8%AD%e6%96%87", false, F{{"k", "中文"}}},
        {"k=a+b", false, F{{"k", "a+b"}}},
        {"k=a+b", true, F{{"k", "a b"}}},
        {"k=1=2", false, F{{"k", "1=2"}}},
        {"k=%G0", false, std::nullopt},
        {"k=%", false, std::nullopt},
        {"k=%4", false, std::nullopt},
        {"a=1&a=1", false, std::nullopt},
        {"a=1&%61=2", false, std::nullopt},  // the same key once decoded
    };
    for (const auto& c : cases) EXPECT_EQ(server::parseFields(c.text, c.plusIsBlank), c.expected) << c.text;
}

TEST(ServerDecimal, NormalizesAndSortsByValue) {
    EXPECT_EQ(server::normalizeDecimal("000"), "0");
    EXPECT_EQ(server::normalizeDecimal("-000"), "0");
    EXPECT_EQ(server::normalizeDecimal("-0012"), "-12");
    // The last entry is a full-width digit, which is not one of the ASCII digits.
    for (const char* bad : {"", "-", "+1", "1 ", "0x1", "1e3", "１"}) EXPECT_EQ(server::normalizeDecimal(bad), std::nullopt);
    const std::string long20k(20000, '7');  // far longer than any amount, and still a number
    EXPECT_EQ(server::normalizeDecimal("000" + long20k), long20k);
    EXPECT_EQ(server::normalizeAmount("0012"), "12");
    // An amount may not carry a sign at all: "-0" is refused here, although normalizeDecimal turns
    // "-000" into "0".
    for (const char* bad : {"-1", "-0", "", "+1", "1.0"}) EXPECT_EQ(server::normalizeAmount(bad), std::nullopt) << bad;

    // Each neighbour tests a step where plain text order or 64-bit numbers would fail: "9" before
    // "10", -100 before -99, and the two values on either side of the signed 64-bit limit. 9999
    // nines followed by a number of 10000 digits also checks the step where the digit count itself
    // grows from four digits to five.
    std::vector<std::string> ascending = {"-" + long20k, "-" + std::string(40, '9'), "-100", "-99", "-1", "0", "1",
                                          "9", "10", "9223372036854775807", "9223372036854775808",
                                          std::string(40, '9'), std::string(9999, '9'), "1" + std::string(9999, '0'),
                                          long20k};
    // Starting from the reverse order makes sure that a key which sorts nothing fails.
    std::vector<std::string> byKey = ascending;
    std::reverse(byKey.begin(), byKey.end());
    std::sort(byKey.begin(), byKey.end(),
              [](const std::string& a, const std::string& b) { return server::decimalSortKey(a) < server::decimalSortKey(b); });
    EXPECT_EQ(byKey, ascending);
}

TEST(ServerSwitches, ReadsTheFileFormatAndRefusesWrongKinds) {
    server::Switches defaults = server::parseSwitches(server::defaultSwitchesText());
    EXPECT_EQ(defaults.app_version, "1");
    ASSERT_EQ(defaults.gift_codes.size(), 1u);
    // The lookup ignores letter case and surrounding blanks.
    EXPECT_NE(defaults.findGiftCode(" vornakel"), nullptr);

    // The count is larger than 32 bits and must survive whole, and the blanks around the key must
    // go.
    server::Switches s = server::parseSwitches(R"({"app_version": "17", "game_info": {"is_gm": 1, "qq_url": "https://q"},
        "gift_codes": [{"key": " A1 ", "reward": [{"type": 2, "model_id": 30001, "count": 12345678901234}]}]})");
    EXPECT_EQ(s.app_version, "17");
    EXPECT_EQ(s.game_info.is_gm, 1);
    EXPECT_EQ(s.game_info.open_ad, defaults.game_info.open_ad);  // absent keys keep their defaults
    EXPECT_EQ(s.gift_codes.at(0).key, "A1");
    EXPECT_EQ(s.gift_codes.at(0).rewardText, R"([{"type":2,"model_id":30001,"count":12345678901234}])");

    // Kinds are not converted: "1" and 1.0 are no integers, and 1 is no boolean. 4294967296 is
    // 2^32 and does not fit in 32 bits. The last row fails because "A" and "a" would be the same
    // code to a player.
    for (const char* bad : {
             "[]",
             "{",
             R"({"app_version": 17})",
             R"({"game_info": {"open_ad": "1"}})",
             R"({"game_info": {"open_ad": 1.0}})",
             R"({"game_info": {"tapad_percent": 4294967296}})",
             R"({"rank_open": 1})",
             R"({"rank_limit": -1})",
             R"({"gift_codes": [{"key": "", "reward": []}]})",
             R"({"gift_codes": [{"key": "A", "reward": [{"type": 1, "model_id": 6000, "count": "5"}]}]})",
             R"({"gift_codes": [{"key": "A", "reward": [{"type": 1, "count": 5}]}]})",
             R"({"gift_codes": [{"key": "A", "reward": []}, {"key": "a", "reward": []}]})",
         }) {
        EXPECT_THROW(server::parseSwitches(bad), server::SwitchesError) << bad;
    }
}

TEST(ServerSwitches, DefaultFileIsWrittenOnceAndABadOneStopsTheStart) {
    std::filesystem::path dir = freshFolder();
    {
        server::GameServer srv(options(dir));
        ASSERT_TRUE(srv.start());
    }
    ASSERT_TRUE(std::filesystem::exists(dir / "switches.json"));
    ASSERT_TRUE(std::filesystem::exists(dir / "server.db"));

    std::filesystem::path custom = dir / "custom.json";
    std::ofstream(custom) << R"({"app_version": "oops", "game_info": {"open_ad": "no"}})";
    server::GameServer bad(options(dir, custom));
    std::string error;
    EXPECT_FALSE(bad.start(&error));
    // The message must name the offending key so that the operator can find it in the file.
    EXPECT_NE(error.find("open_ad"), std::string::npos) << error;

    // Opening the file for writing empties it first, so nothing of the bad text remains.
    std::ofstream(custom) << R"({"app_version": "23"})";
    server::GameServer good(options(dir, custom));
    ASSERT_TRUE(good.start(&error)) << error;
    httplib::Client c("127.0.0.1", good.port());
    auto r = c.Get((std::string(kPrefix) + "api/app_version/checkgame/?mac_id=m&is_test=0&").c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(Json::parse(r->body)["app_version"], "23");
    // The server keeps its database in this folder, so it is stopped before the folder is removed.
    good.stop();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace servertest
