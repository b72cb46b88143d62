// File order, derived indexes, scans, picks and the fixed answers of the lookups.

#include <gtest/gtest.h>

#include "Fixture.h"
#include "platform/random/Random.h"

namespace {

// Builds table rows as JSON text, loads them through the fixture and asks MasterManager for them
// again. The small functions at the top take the ids and grouping keys that matter to a test and
// fix the remaining fields, so rows can be made to clash or to leave a gap on purpose. A test
// first puts its tables into texts, then loads, then uses the lookups. Expected lists follow the
// order of the rows in the text and are not sorted, so order is checked along with content.
std::string shop(int id, int shopId) {
    return R"({"id":)" + std::to_string(id) + R"(,"order_id":1,"shop_id":)" + std::to_string(shopId) +
           R"(,"buy_limit":0,"cost":{"type":1,"model_id":6000,"count":10},"reward":{"type":1,"model_id":1004,"count":1}})";
}

std::string task(int id, int taskType, int finishType) {
    return R"({"id":)" + std::to_string(id) + R"(,"task_type":)" + std::to_string(taskType) +
           R"(,"order_id":1,"name":"t","tips":"","finish_type":)" + std::to_string(finishType) +
           R"(,"reward":[],"param":{"param1":10}})";
}

// A list of one pair, the given id with 100, in the shape that the word count and word type arrays
// of an equip base row take.
std::string pairs(int id) { return "[{\"param1\":" + std::to_string(id) + ",\"param2\":100}]"; }

std::string equipBase(int id, int level, int quality) {
    return R"({"id":)" + std::to_string(id) + R"(,"level":)" + std::to_string(level) + R"(,"quality":)" +
           std::to_string(quality) + R"(,"sell_coin":1,"word_count_array":)" + pairs(1) + R"(,"word_type_array":)" +
           pairs(1001) + R"(,"advance_word_array":[]})";
}

std::string band(int id, int minLevel, int maxLevel) {
    return R"({"id":)" + std::to_string(id) + R"(,"min_level":)" + std::to_string(minLevel) + R"(,"max_level":)" +
           std::to_string(maxLevel) + R"(,"level_range":1,"cost_item_id":1003,"base_cost":1,"add_cost":1,"base_total_cost":0})";
}

std::string property() { return R"({"param1":1,"param2":1,"param3":1})"; }

std::string talent(int id, int group, int floor, int pos) {
    return R"({"id":)" + std::to_string(id) + R"(,"name":"t","group":)" + std::to_string(group) + R"(,"floor":)" +
           std::to_string(floor) + R"(,"pos":)" + std::to_string(pos) +
           R"(,"need_point":0,"level_limit":1,"desc":"","type":1,"property":)" + property() + "}";
}

// One property text is repeated for both base and all four advance properties, so rows made here
// differ only in id, type and level, the values the index test needs.
std::string weapon(int id, int type, int level) {
    std::string p = property();
    return R"({"id":)" + std::to_string(id) + R"(,"type":)" + std::to_string(type) + R"(,"level":)" +
           std::to_string(level) + R"(,"name":"w","need_coin":100.0,"base_property_1":)" + p + R"(,"base_property_2":)" + p +
           R"(,"advance_property_1":)" + p + R"(,"advance_property_2":)" + p + R"(,"advance_property_3":)" + p +
           R"(,"advance_property_4":)" + p + "}";
}

std::string monster(int id, int monsterId, int level) {
    return R"({"id":)" + std::to_string(id) + R"(,"monster_id":)" + std::to_string(monsterId) + R"(,"level":)" +
           std::to_string(level) + R"(,"need_count":1,"monster_name":"m","monster_desc":"","desc":"","type":1})";
}

// Weight number i is ten times i, from weight1 = 10 up to weight10 = 100, so a value read back
// tells which weight it came from.
std::string lottery(int id, int group, int lib) {
    std::string w;
    for (int i = 1; i <= 10; ++i) w += ",\"weight" + std::to_string(i) + "\":" + std::to_string(i * 10);
    return R"({"id":)" + std::to_string(id) + R"(,"group":)" + std::to_string(group) + R"(,"lib_type":)" +
           std::to_string(lib) + R"(,"item_type":1,"item_id":1004,"item_count":1,"quality":2)" + w + "}";
}

std::string firstName(int id, int quality) {
    return R"({"id":)" + std::to_string(id) + R"(,"quality":)" + std::to_string(quality) + R"(,"first_name":"f"})";
}

std::string model(int id, int type) {
    return R"({"id":)" + std::to_string(id) + R"(,"equip_type":)" + std::to_string(type) +
           R"(,"equip_name":"e","equip_path":"p"})";
}

// Takes the keys in iteration order and does not sort them, so comparing the result with a list
// also checks the order of the map. Works for maps whose entries have a first that converts to
// int.
template <class Map>
std::vector<int> keysOf(const Map& map) {
    std::vector<int> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

std::vector<int> idsOf(const std::vector<const MstShop*>& rows) {
    std::vector<int> ids;
    for (const MstShop* r : rows) ids.push_back(r->id);
    return ids;
}

// gtest builds a new fixture object for each test, so texts and mm start empty every time. Tables
// must be set before load(), which reads them at that moment; a later change to texts has no
// effect until the next load.
class Lookups : public ::testing::Test {
protected:
    void load() { texts.loadInto(mm); }
    TableTexts texts;
    MasterManager mm;
};

}  // namespace

TEST(OrderedMapTest, ReplacedKeyKeepsItsPlace) {
    OrderedMap<int, std::string> map;
    map.add(5, "a");
    map.add(2, "b");
    map.add(9, "c");
    // Adding a key that is present returns false. The set after it replaces the value of 2 in its
    // second place, while 1 is a new key and goes to the end.
    EXPECT_FALSE(map.add(2, "x"));
    map.set(2, "B");
    map.set(1, "d");
    EXPECT_EQ(keysOf(map), (std::vector<int>{5, 2, 9, 1}));
    EXPECT_EQ(*map.find(2), "B");
    // Erasing the first entry moves the others up one place, so the lookup of 1 afterwards checks
    // that keys are still found once positions have changed.
    map.erase(5);
    EXPECT_EQ(keysOf(map), (std::vector<int>{2, 9, 1}));
    EXPECT_EQ(*map.find(1), "d");
}

TEST_F(Lookups, TablesAndScansKeepFileOrder) {
    texts.set("MstShopConfig", "[" + shop(5, 1) + "," + shop(2, 2) + "," + shop(9, 1) + "," + shop(3, 1) + "]");
    texts.set("MstTaskConfig", "[" + task(5, 1, 3) + "," + task(2, 1, 7) + "," + task(9, 2, 3) + "," + task(1, 1, 3) + "]");
    auto wash = [](int id, int type, int weight) {
        return R"({"id":)" + std::to_string(id) + R"(,"type":)" + std::to_string(type) + R"(,"weight":)" +
               std::to_string(weight) + R"(,"property_type":1,"property_id":1,"property_value_min":1,"property_value_max":2})";
    };
    texts.set("MstSuperEquipWashConfig", "[" + wash(8, 1, 50) + "," + wash(3, 2, 10) + "," + wash(4, 1, 0) + "]");
    load();
    // The rows of one type come back as pairs of id and weight. Row 4 has weight 0 and is still
    // listed; a type without rows gives an empty list.
    EXPECT_EQ(mm.getSuperEquipWashArray(1), (std::vector<IdValuePair>{{8, 50}, {4, 0}}));
    EXPECT_TRUE(mm.getSuperEquipWashArray(9).empty());
    EXPECT_EQ(keysOf(mm.MstShopDict), (std::vector<int>{5, 2, 9, 3}));
    EXPECT_EQ(idsOf(mm.getShopArrayByType(1)), (std::vector<int>{5, 9, 3}));
    EXPECT_TRUE(mm.getShopArrayByType(7).empty());

    std::vector<int> daily;
    for (const MstTask* t : mm.getTaskArrayByTaskType(1)) daily.push_back(t->id);
    EXPECT_EQ(daily, (std::vector<int>{5, 2, 1}));
    // The scan by finish type gives a map keyed by task id, where the scan by task type gives a
    // list of rows. It crosses task types: 9 has task type 2 and still appears between 5 and 1.
    EXPECT_EQ(keysOf(mm.getTaskArrayByFinishType(3)), (std::vector<int>{5, 9, 1}));
    EXPECT_TRUE(mm.getTaskArrayByFinishType(11).empty());
    // The param1 of 10 written by the task helper is read back as longParam1.
    EXPECT_EQ(mm.getTask(9)->param.longParam1, 10);
}

// The table itself is keyed by id and keeps all its rows; the derived indexes are keyed by level,
// quality, position and the like, where two rows can claim one key. The later row then takes over
// the value, but the key stays where the earlier row put it.
TEST_F(Lookups, IndexKeepsTheLastRowAtTheFirstRowsPlace) {
    texts.set("MstEquipBaseConfig",
              "[" + equipBase(1, 1, 1) + "," + equipBase(2, 1, 2) + "," + equipBase(3, 1, 1) + "," + equipBase(4, 2, 1) + "]");
    texts.set("MstTalentConfig", "[" + talent(10, 1, 1, 1) + "," + talent(11, 1, 1, 2) + "," + talent(12, 1, 1, 1) + "]");
    texts.set("MstAncientWeaponConfig",
              "[" + weapon(1, 1, 1) + "," + weapon(2, 1, 2) + "," + weapon(3, 1, 1) + "," + weapon(4, 2, 1) + "]");
    texts.set("MstMonsterRecordConfig", "[" + monster(1, 7, 1) + "," + monster(2, 7, 1) + "]");
    load();

    EXPECT_EQ(mm.MstEquipBaseDict.size(), 4u);  // the replaced row stays in its table
    ASSERT_NE(mm.getEquipBase(1, 1), nullptr);
    // Rows 1 and 3 share level 1 and quality 1, so row 3 wins.
    EXPECT_EQ(mm.getEquipBase(1, 1)->id, 3);
    // A missing quality within a known level and a level that does not exist both give null.
    EXPECT_EQ(mm.getEquipBase(1, 3), nullptr);
    EXPECT_EQ(mm.getEquipBase(9, 1), nullptr);
    // The keys are qualities here, not ids. Quality 1 entered first with row 1 and keeps that
    // place although row 3 now holds it, so the order is 1, 2 and not 2, 1.
    EXPECT_EQ(keysOf(*mm.MstEquipBaseDictByLevel.find(1)), (std::vector<int>{1, 2}));

    EXPECT_EQ(mm.getTalentByGroup(1, 1, 1)->id, 12);
    EXPECT_NE(mm.getTalent(10), nullptr);
    // The arguments are group, floor and pos. Talent 11 sits at floor 1, pos 2, so a lookup that
    // swapped the last two would find it here instead of giving null.
    EXPECT_EQ(mm.getTalentByGroup(1, 2, 1), nullptr);

    // Keyed by level within the type: weapons 1 and 3 both have level 1, so the three rows of type
    // 1 leave two entries, and level 1 leads to weapon 3.
    const auto& swords = mm.getAncientWeaponArrayByType(1);
    EXPECT_EQ(keysOf(swords), (std::vector<int>{1, 2}));
    EXPECT_EQ((*swords.find(1))->id, 3);
    EXPECT_TRUE(mm.getAncientWeaponArrayByType(3).empty());

    EXPECT_EQ(mm.getMonsterRecordByIdAndLevel(7, 1)->id, 2);
    EXPECT_EQ(mm.getMonsterRecord(1)->id, 1);
    // Both records of monster 7 have level 1, so the list by level holds one entry, though each
    // row can still be reached by its own id.
    EXPECT_EQ(mm.getMonsterRecordArray(7).size(), 1u);
}

// Both ends of a band belong to it: levels 1 and 10 fall in band 1, level 30 in band 3, and 31 in
// none. Level 19 lies in bands 2 and 3, and the row that comes first in the file wins.
TEST_F(Lookups, EquipUpgradeFindsTheFirstBandHoldingTheLevel) {
    // 1-10, then a gap at 11-12, then 13-20 overlapping 18-30.
    texts.set("MstEquipUpgradeConfig", "[" + band(1, 1, 10) + "," + band(2, 13, 20) + "," + band(3, 18, 30) + "]");
    load();
    struct Case {
        int level;
        int band;  // 0: none
    };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{10, 1}, Case{11, 0}, Case{12, 0}, Case{13, 2}, Case{19, 2}, Case{21, 3},
                   Case{30, 3}, Case{31, 0}}) {
        SCOPED_TRACE(c.level);
        const MstEquipUpgrade* found = mm.getEquipUpgrade(c.level);
        // A null result is turned into 0 so that one comparison covers both outcomes; no band here
        // has id 0.
        EXPECT_EQ(found ? found->id : 0, c.band);
    }
    EXPECT_EQ(mm.getEquipUpgradeById(3)->min_level, 18);
}

TEST_F(Lookups, LotteryPoolsAndParamRow) {
    texts.set("MstLotteryConfig", "[" + lottery(3, 1, 2) + "," + lottery(1, 1, 1) + "," + lottery(2, 1, 2) + "]");
    texts.set("MstParamConfig", R"([{"id":2,"first_reward":[]}])");
    load();
    // Within group 1 the rows of lib 2 are 3 and 2, in file order. A lib missing from a known
    // group and a group that is missing altogether both give an empty map.
    EXPECT_EQ(keysOf(mm.getLotteryArrayByGroup(1, 2)), (std::vector<int>{3, 2}));
    EXPECT_TRUE(mm.getLotteryArrayByGroup(1, 3).empty());
    EXPECT_TRUE(mm.getLotteryArrayByGroup(2, 1).empty());
    // The weights are addressed by the number in their name and not from zero: 10 stands for
    // weight10, which the helper set to 100.
    EXPECT_EQ(mm.getLottery(1)->weight_array.at(10), 100);
    EXPECT_EQ(mm.getParam(), nullptr);  // rows exist, none with id 1
}

TEST_F(Lookups, ItemHelpersAndFrames) {
    texts.set("MstItemConfig",
              R"([{"id":1004,"name":"抽奖券","desc":"","quality":3,"type":1,"bag_type":2,"sell_price":0,"max_stack_size":99,"path":"Images/Icon/1004","param":{"value":4}}])");
    load();
    EXPECT_EQ(mm.getItemName(1004), "抽奖券");
    // The name is wrapped in a color tag chosen by the item's quality, which is 3 here.
    EXPECT_EQ(mm.getItemNameWithColor(1004), "<color=#C678FFFF>抽奖券</color>");
    EXPECT_EQ(mm.getItem(1004)->paramValue.value, 4);
    EXPECT_EQ(mm.getItemBagType(1004), 2);
    // An unknown id is not an error for these helpers. The texts come back empty, without even a
    // color tag around them, and quality and bag type both fall back to 1.
    EXPECT_EQ(mm.getItemName(1), "");
    EXPECT_EQ(mm.getItemPath(1), "");
    EXPECT_EQ(mm.getItemNameWithColor(1), "");
    EXPECT_EQ(mm.getItemQuality(1), 1);
    EXPECT_EQ(mm.getItemBagType(1), 1);

    struct Frame {
        int quality;
        const char* item;
        const char* artifact;
        const char* talent;
    };
    // Item and artifact frames stop at picture 5, which also serves qualities 6 and 7. Talent
    // frames have a picture of their own for 6 but none for 7, which falls back to 1. Qualities 0
    // and 8 give picture 1 in all three columns.
    const Frame frames[] = {
        {0, "Images/quillane/ui_2/quality_1", "Images/quillane/ui/quality1", "Images/xiangsu/teshu/ui/talent_frame_quality_1"},
        {4, "Images/quillane/ui_2/quality_4", "Images/quillane/ui/quality4", "Images/xiangsu/teshu/ui/talent_frame_quality_4"},
        {5, "Images/quillane/ui_2/quality_5", "Images/quillane/ui/quality5", "Images/xiangsu/teshu/ui/talent_frame_quality_5"},
        {6, "Images/quillane/ui_2/quality_5", "Images/quillane/ui/quality5", "Images/xiangsu/teshu/ui/talent_frame_quality_6"},
        {7, "Images/quillane/ui_2/quality_5", "Images/quillane/ui/quality5", "Images/xiangsu/teshu/ui/talent_frame_quality_1"},
        {8, "Images/quillane/ui_2/quality_1", "Images/quillane/ui/quality1", "Images/xiangsu/teshu/ui/talent_frame_quality_1"},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.quality);
        EXPECT_EQ(MasterManager::getItemQualityPath(f.quality), f.item);
        EXPECT_EQ(MasterManager::getArtifactQualityPath(f.quality), f.artifact);
        EXPECT_EQ(MasterManager::getTalentQualityPath(f.quality), f.talent);
    }

    // Each pair is a type and the word id expected for it. Type 0 lies outside 1 to 6 and gets
    // 1001, the same answer as types 1 and 6.
    const int words[][2] = {{1, 1001}, {2, 1003}, {3, 1002}, {4, 1002}, {5, 1003}, {6, 1001}, {0, 1001}};
    for (const auto& w : words) EXPECT_EQ(MasterManager::getBaseWordIdByType(w[0]), w[1]) << w[0];
}

TEST_F(Lookups, UniformPicksDrawAmongMatchesAndGiveZeroWithoutOne) {
    texts.set("MstEquipFirstNameConfig", "[" + firstName(1, 1) + "," + firstName(2, 2) + "," + firstName(3, 1) + "," +
                                             firstName(4, 1) + "]");
    texts.set("MstEquipModelConfig", "[" + model(10, 1) + "," + model(11, 2) + "]");
    load();
    // The scripted source answers 3 and then 1 and records the range asked for. Names of quality 1
    // are rows 1, 3 and 4, so a draw of 3 from 1 to 3 picks row 4; the only model of type 2 is
    // drawn from 1 to 1.
    platform::ScriptedRandom random{3, 1};
    platform::setCurrentRandom(&random);
    EXPECT_EQ(mm.getRandomEquipFirstName(1), 4);  // third match in file order
    EXPECT_EQ(mm.getRandomEquipModel(2), 11);
    EXPECT_EQ(mm.getRandomEquipFirstName(5), 0);
    EXPECT_EQ(mm.getRandomEquipModel(6), 0);
    // The source is a local object installed by address, so it has to be taken out before the test
    // ends, or later draws would use a dead object.
    platform::setCurrentRandom(nullptr);
    EXPECT_EQ(random.draws(),
              (std::vector<platform::ScriptedRandom::Draw>{{1, 3}, {1, 1}}));  // no draw over an empty set
}

TEST_F(Lookups, DropListsCarryGroupsAndFixedEntriesInOrder) {
    std::string opp = R"("health_point":1,"attack_point":1,"armor_point":1,"attack_interval":1,"attack_speed":1,"vampire_point":0,"dodge_point":0,"critical_rate":0,"critical_damage":0,"heal_rate":0)";
    texts.set("MstChallengeConfig",
              R"([{"id":40011,"challenge_id":4001,"level":1,"challenge_type":1,"unlock_super_equip_id":1001,"name":"c","path":"p","need_map_level":0,"limit_count":3,"reward_desc":"","monster_id":1,)" +
                  opp + R"(,"random_reward_array":[],"reward_array":[{"type":1,"model_id":1005,"count":"25"},{"type":2,"model_id":1001,"count":1}]}])");
    texts.set("MstGoldFingerConfig",
              R"([{"id":1,"name":"g","path":"p","cost_item_id":1001,"cost_count":1,"cost_coin":100,"reward_desc":"",)"
              R"("random_reward_array":[{"type":1,"model_id":1,"rate":3000,"count":1},{"type":1,"model_id":2,"rate":3000,"count":"1234567890123456789012345"},{"type":1,"model_id":3,"rate":4000,"count":2.75}]}])");
    load();

    const auto& drops = mm.getChallenge(40011)->rewardArray;
    // Slot 0 is the group made from random_reward_array. It is there even when that array is
    // empty, with type 0 and no members, so the fixed rewards begin at index 1. Here that makes
    // one group and two fixed entries.
    ASSERT_EQ(drops.size(), 3u);
    EXPECT_TRUE(drops[0].groupArray.empty());
    EXPECT_EQ(drops[0].type, 0);
    EXPECT_EQ(drops[1].model_id, 1005);
    // A count may be written as a string as well as a number.
    EXPECT_EQ(drops[1].count, BigInteger(25));
    EXPECT_EQ(drops[2].type, 2);

    const auto& finger = mm.getGoldFinger(1)->rewardArray;
    ASSERT_EQ(finger.size(), 1u);
    const auto& members = finger[0].groupArray;
    ASSERT_EQ(members.size(), 3u);
    // Rates are stored as running totals and not as written: 3000, then 3000 + 3000 = 6000, then
    // 6000 + 4000 = 10000. A member's own share is its rate less that of the member before it.
    EXPECT_EQ(members[0].rate, 3000);
    EXPECT_EQ(members[1].rate, 6000);
    EXPECT_EQ(members[2].rate, 10000);
    // This count has 25 digits, more than a 64-bit integer can hold, so it must never pass through
    // one. The fractional count 2.75 of the next member is cut down to 2, not rounded up to 3.
    EXPECT_EQ(members[1].count.toString(), "1234567890123456789012345");
    EXPECT_EQ(members[2].count, BigInteger(2));

    // The plain copy keeps the model and the count but sets the rate to 0, as the running total
    // has a meaning only among the members of its group.
    DropConfigElement plain = DropConfigElement::PlainCopy(members[1]);
    EXPECT_EQ(plain.rate, 0);
    EXPECT_EQ(plain.model_id, 2);
    EXPECT_EQ(plain.count, members[1].count);
    DropConfigElement full = finger[0];  // an ordinary copy keeps the members
    EXPECT_EQ(full.groupArray.size(), 3u);
}

// The same param field is read in four ways. Type 6 takes a number and yields no rewards, type 2
// an object whose missing value counts as 0, type 4 a list of fixed rewards, and type 5 the
// members of one random group, which is made even from an empty list.
TEST_F(Lookups, ItemParamFollowsTheItemType) {
    auto item = [](int id, int type, const std::string& param) {
        return R"({"id":)" + std::to_string(id) + R"(,"name":"n","desc":"","quality":1,"type":)" + std::to_string(type) +
               R"(,"bag_type":1,"sell_price":0,"max_stack_size":1,"path":"p","param":)" + param + "}";
    };
    texts.set("MstItemConfig", "[" + item(6001, 6, "0") + "," + item(2, 2, "{}") + "," + item(3, 5, "[]") + "," +
                                   item(4, 4, R"([{"type":1,"model_id":6001,"count":100}])") + "]");
    // The members are shuffled on purpose: cost and param are matched by the number in their name,
    // and that number is added to 11000 to form the key, so cost_5 lands at 11005. The id 0 is an
    // ordinary id and must be found.
    texts.set("MstBulletConfig",
              R"([{"param_5":50,"cost_5":5,"id":0,"cost_1":1,"param_1":10,"cost_2":2,"param_2":20,"cost_3":3,"param_3":30,"cost_4":4,"param_4":40}])");
    texts.set("MstEquipDropConfig", R"([{"id":1001,"equip_type":{"a":1,"b":6},"quality_pool":[{"param1":5,"param2":1}]}])");
    load();
    EXPECT_TRUE(mm.getItem(6001)->rewardArray.empty());
    EXPECT_EQ(mm.getItem(2)->paramValue.value, 0);
    EXPECT_TRUE(mm.getItem(2)->rewardArray.empty());
    ASSERT_EQ(mm.getItem(3)->rewardArray.size(), 1u);
    EXPECT_TRUE(mm.getItem(3)->rewardArray[0].groupArray.empty());
    ASSERT_EQ(mm.getItem(4)->rewardArray.size(), 1u);
    EXPECT_EQ(mm.getItem(4)->rewardArray[0].count, BigInteger(100));

    const MstBullet* bullet = mm.getBullet(0);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->costArray.at(11005), 5);
    EXPECT_EQ(bullet->paramArray.at(11005), 50);
    EXPECT_EQ(bullet->paramArray.at(11001), 10);

    const MstEquipDrop* drop = mm.getEquipDrop(1001);
    // The list was given as an object; its values 1 and 6 are kept in member order and the names a
    // and b are dropped.
    EXPECT_EQ(drop->equip_type, (std::vector<int32_t>{1, 6}));
    // These five weights add up to 10000 and differ from the quality_pool in the row, which holds
    // only 5 with weight 1.
    EXPECT_EQ(drop->group_quality_pool,
              (std::vector<IdValuePair>{{1, 3000}, {2, 3000}, {3, 2000}, {4, 1500}, {5, 500}}));
}

// The second load uses texts of its own with shop 2 only. Shop 1 must be gone afterwards, so a
// load has to start from empty tables and not add to what the manager already holds; otherwise a
// reload would also trip over repeated ids.
TEST_F(Lookups, RepeatedInitReplacesEveryTable) {
    texts.set("MstShopConfig", "[" + shop(1, 1) + "]");
    load();
    TableTexts other;
    other.set("MstShopConfig", "[" + shop(2, 1) + "]");
    other.loadInto(mm);
    EXPECT_EQ(keysOf(mm.MstShopDict), (std::vector<int>{2}));
}
