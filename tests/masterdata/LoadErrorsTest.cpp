// Bad data stops the load with an error naming the file, the row and the key; rows read before the
// failing one stay, later tables stay empty.

#include <gtest/gtest.h>

#include "Fixture.h"

namespace {

// Feeds MasterManager tables with one fault at a time and compares the file, row and key carried
// by the ConfigLoadError. Rows are built as JSON text, put into a TableTexts and loaded through
// loadExpectingError, which hands the error back and leaves the manager to be inspected
// afterwards. The last test goes the other way: it loads objects where arrays are usual and checks
// that they are accepted in member order.
std::string item(int id, const std::string& extra = "") {
    // Type 6 goes with the bare number in param. The same row with type 4 is refused at param, as
    // one of the bad tables below shows, so a change of the type here needs a matching param.
    return R"({"id":)" + std::to_string(id) +
           R"(,"name":"n","desc":"d","quality":1,"type":6,"bag_type":1,"sell_price":0,"max_stack_size":1,"path":"p","param":0)" +
           extra + "}";
}

// Returns a copy of the error, while mm keeps whatever was loaded before the throw, so a caller
// can check both. A load that succeeds ends in logic_error, which is not caught here and makes
// gtest fail the test.
ConfigLoadError loadExpectingError(const TableTexts& texts, MasterManager& mm) {
    try {
        texts.loadInto(mm);
    } catch (const ConfigLoadError& e) {
        return e;
    }
    throw std::logic_error("the load succeeded");
}

const char* kLevelNames = R"([{"id":1,"name":"a"}])";

}  // namespace

TEST(LoadErrors, RepeatedIdFailsAtThatRowKeepingEarlierRows) {
    TableTexts texts;
    texts.set("GameUIConfig", R"([{"name":"UILobby","layer":"NormalLayer","view":"UILobbyView","prefab_path":"Prefabs/UI/UILobby"}])");
    // Rows are counted from zero: 6001 stands at 0 and again at 2, so the error names row 2. Rows
    // 0 and 1 stay in the table, and id 7 at row 3 is never reached.
    texts.set("MstItemConfig", "[" + item(6001) + "," + item(6000) + "," + item(6001) + "," + item(7) + "]");
    texts.set("MstLevelNameConfig", kLevelNames);  // loads after the failing table
    MasterManager mm;
    ConfigLoadError e = loadExpectingError(texts, mm);
    EXPECT_EQ(e.file(), "Config/MstItemConfig");
    EXPECT_EQ(e.row(), 2);
    EXPECT_EQ(e.key(), "id");
    EXPECT_NE(std::string(e.what()).find("Config/MstItemConfig"), std::string::npos);

    EXPECT_EQ(mm.uiConfigDict.size(), 1u);
    ASSERT_EQ(mm.MstItemDict.size(), 2u);
    EXPECT_NE(mm.getItem(6000), nullptr);
    EXPECT_EQ(mm.getItem(7), nullptr);
    EXPECT_TRUE(mm.MstLevelNameDict.empty());
}

TEST(LoadErrors, EachBadTableNamesFileRowAndKey) {
    struct Case {
        const char* table;
        std::string text;
        int row;
        std::string key;
    };
    // Row -1 with an empty key means that the text gave no list of rows at all. An empty key with
    // a real row means that the row itself is not an object. Nested faults spell out the path, as
    // in reward[1].count for the second reward.
    const Case cases[] = {
        {"MstItemConfig", "[" + item(1) + ", {\"id\": 2,", -1, ""},                                 // not JSON
        {"MstItemConfig", "7", -1, ""},                                                         // not a list
        {"MstItemConfig", "[" + item(1) + ", 5]", 1, ""},                                       // row not an object
        {"MstLevelNameConfig", R"([{"id":1,"name":"a"},{"id":2}])", 1, "name"},                   // missing key
        {"MstLevelNameConfig", R"([{"id":1.0,"name":"a"}])", 0, "id"},                          // wrong kind
        {"MstSignConfig",
         R"([{"id":1,"desc":"","forver_desc":"","reward":[{"type":1,"model_id":1,"count":1},{"type":1,"model_id":1,"count":"x"}],"forver_reward":[]}])",
         0, "reward[1].count"},
        {"MstSignConfig", R"([{"id":1,"desc":"","forver_desc":"","reward":[]}])", 0, "forver_reward"},
        {"MstItemConfig", "[" + item(1) + "," + R"({"id":4,"name":"n","desc":"d","quality":1,"type":4,"bag_type":1,"sell_price":0,"max_stack_size":1,"path":"p","param":0})" + "]", 1, "param"},
        {"MstLotteryConfig",
         R"([{"id":1,"group":1,"lib_type":1,"item_type":1,"item_id":1,"item_count":1,"quality":1,"weight1":1,"weight2":1,"weight3":1,"weight4":1,"weight5":1,"weight6":1,"weight7":1,"weight8":1,"weight9":1}])",
         0, "weight10"},
        {"MstTowerConfig",
         R"([{"id":1,"fire_coin":12.5,"health_point":1,"attack_point":1,"armor_point":1,"attack_interval":1,"attack_speed":1,"vampire_point":1,"dodge_point":1,"critical_rate":1,"critical_damage":1,"heal_rate":1,"reward_array":[]}])",
         0, "fire_coin"},
        {"GameUIConfig",
         R"([{"name":"UIA","layer":"NormalLayer","view":"V","prefab_path":"P"},{"name":"UIA","layer":"TipLayer","view":"V","prefab_path":"P"}])",
         1, "name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.text);
        TableTexts texts;
        texts.set(c.table, c.text);
        // A new manager for each case, so rows kept from one failed load cannot affect the next.
        MasterManager mm;
        ConfigLoadError e = loadExpectingError(texts, mm);
        EXPECT_EQ(e.file(), std::string("Config/") + c.table);
        EXPECT_EQ(e.row(), c.row);
        EXPECT_EQ(e.key(), c.key);
    }
}

TEST(LoadErrors, MissingResourceStopsTheLoad) {
    TableTexts texts;
    // A table set to nullopt is found in the map and passed on as nullopt, unlike a table never
    // set, for which the source answers with an empty array.
    texts.set("MstGodLevelConfig", std::nullopt);
    MasterManager mm;
    ConfigLoadError e = loadExpectingError(texts, mm);
    EXPECT_EQ(e.file(), "Config/MstGodLevelConfig");
}

TEST(LoadErrors, ObjectStandsForAnArrayAndKeepsMemberOrder) {
    TableTexts texts;
    // The member names b, a, c and the ids 9, 3, 5 are both out of sorted order, so only the order
    // in the text gives the expected list. The param of row 5 is an object too, and its members x
    // and y become rewards 0 and 1.
    texts.set("MstItemConfig", R"({"b":)" + item(9) + R"(,"a":)" + item(3) + R"(,"c":)" +
                                   R"({"id":5,"name":"n","desc":"d","quality":1,"type":4,"bag_type":1,"sell_price":0,"max_stack_size":1,"path":"p",)"
                                   R"("param":{"x":{"type":1,"model_id":8,"count":1},"y":{"type":1,"model_id":2,"count":2}}})" +
                                   "}");
    MasterManager mm;
    texts.loadInto(mm);
    std::vector<int> ids;
    for (const auto& [id, row] : mm.MstItemDict) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{9, 3, 5}));
    const MstItem* packet = mm.getItem(5);
    ASSERT_EQ(packet->rewardArray.size(), 2u);
    EXPECT_EQ(packet->rewardArray[0].model_id, 8);
    EXPECT_EQ(packet->rewardArray[1].count, BigInteger(2));
}
