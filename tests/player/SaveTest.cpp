// The enciphered save: round trip, exact format, unreadable saves and writes cut short.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "Fixture.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"
#include "player/Crypto.h"
#include "player/SaveManager.h"

namespace {

// Follows the player record on its way to the store and back: the record becomes compact JSON, is
// enciphered to Base64 and written under the save key, and Init() reads that text, deciphers it
// and loads it over a new player. A round trip saves the DataManager's player, releases the
// singleton and initialises it again, so that what is then seen comes from the store. Other tests
// put texts of their own in the store, or open it on a folder so that it fails. The last one kills
// a saving process and loads what is left.
class PlayerSave : public PlayerFixture {};

// Compares by position, so a changed order fails as well as a changed entry. The size is asserted
// first, because the shorter map would otherwise be asked for an entry it does not have.
template <class K, class V>
void expectSameMap(const OrderedMap<K, V>& a, const OrderedMap<K, V>& b, const char* what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a.at(i).first, b.at(i).first) << what << " entry " << i;
        EXPECT_TRUE(a.at(i).second == b.at(i).second) << what << " entry " << i;
    }
}

// Every stored field, compared one by one.
void expectSameStored(const PlyPlayer& a, const PlyPlayer& b) {
// The field list VK_DB_PLAYER_SCALARS calls the given macro for its entries with their kind and
// name; VK_CMP joins the kind to VK_CMP_ and so picks the comparison. A scalar added to the list
// is thus compared here without a change.
#define VK_CMP_I64(name) EXPECT_EQ(a.name, b.name) << #name;
#define VK_CMP_I32(name) EXPECT_EQ(a.name, b.name) << #name;
#define VK_CMP_BIG(name) EXPECT_EQ(a.name, b.name) << #name;
// Entries of this kind expand to nothing, as the maps are compared whole further down.
#define VK_CMP_MAP(name)
#define VK_CMP(kind, name) VK_CMP_##kind(name)
    VK_DB_PLAYER_SCALARS(VK_CMP)
#undef VK_CMP
    expectSameMap(a.role_property_level_array, b.role_property_level_array, "role_property_level_array");
    // Collections are listed by hand: a new one goes unchecked until it gets a line here.
    expectSameMap(a.lottery_level_array, b.lottery_level_array, "lottery_level_array");
    expectSameMap(a.lottery_level_count_array, b.lottery_level_count_array, "lottery_level_count_array");
    EXPECT_TRUE(a.advertise_info == b.advertise_info);
    expectSameMap(a.item_array, b.item_array, "item_array");
    expectSameMap(a.equip_array, b.equip_array, "equip_array");
    expectSameMap(a.wear_equip_array, b.wear_equip_array, "wear_equip_array");
    expectSameMap(a.skill_array, b.skill_array, "skill_array");
    expectSameMap(a.challenge_array, b.challenge_array, "challenge_array");
    expectSameMap(a.talent_array, b.talent_array, "talent_array");
    expectSameMap(a.artifact_array, b.artifact_array, "artifact_array");
    expectSameMap(a.role_talent_array, b.role_talent_array, "role_talent_array");
    EXPECT_EQ(a.accumulative_advertise_array, b.accumulative_advertise_array);
    expectSameMap(a.shop_item_array, b.shop_item_array, "shop_item_array");
    EXPECT_EQ(a.online_reward_array, b.online_reward_array);
    expectSameMap(a.task_array, b.task_array, "task_array");
    expectSameMap(a.honor_array, b.honor_array, "honor_array");
    expectSameMap(a.monster_record_array, b.monster_record_array, "monster_record_array");
    expectSameMap(a.bag_rule_array, b.bag_rule_array, "bag_rule_array");
    EXPECT_EQ(a.active_code_array, b.active_code_array);
    expectSameMap(a.role_form_array, b.role_form_array, "role_form_array");
    expectSameMap(a.hook_item_array, b.hook_item_array, "hook_item_array");
    expectSameMap(a.ancient_weapon_array, b.ancient_weapon_array, "ancient_weapon_array");
    expectSameMap(a.ancient_cloth_array, b.ancient_cloth_array, "ancient_cloth_array");
    expectSameMap(a.skill_wear_array, b.skill_wear_array, "skill_wear_array");
    expectSameMap(a.artifact_wear_array, b.artifact_wear_array, "artifact_wear_array");
    expectSameMap(a.spirit_talent_array, b.spirit_talent_array, "spirit_talent_array");
    expectSameMap(a.blood_array, b.blood_array, "blood_array");
    expectSameMap(a.bullet_array, b.bullet_array, "bullet_array");
    expectSameMap(a.super_equip_array, b.super_equip_array, "super_equip_array");
}

// A player with every stored scalar distinct and every collection filled.
PlyPlayer filledPlayer() {
    PlyPlayer p = PlyPlayer::Create();
    // Counting up gives the 32-bit scalars distinct values, so that two fields swapped on the way
    // through the save do not go unnoticed.
    int32_t next = 1000;
    BigInteger big = BigInteger::parse("-123456789012345678901234567890");
#define VK_FILL_I64(name) p.name = 90000000000LL;
#define VK_FILL_I32(name) p.name = next++;
// The sign flips and the number grows with each field: a negative number of 30 digits is followed
// by a positive one about three times as large.
#define VK_FILL_BIG(name) \
    p.name = big;         \
    big = big * BigInteger(-3) + BigInteger(7);
#define VK_FILL_MAP(name)
#define VK_FILL(kind, name) VK_FILL_##kind(name)
    // This also overwrites the battle point, so recalculate() has to come after it.
    VK_DB_PLAYER_SCALARS(VK_FILL)
#undef VK_FILL
    for (int k = 1; k <= 7; ++k) p.role_property_level_array.set(k, 20 + k);
    for (int k = 1; k <= 3; ++k) {
        p.lottery_level_array.set(k, 30 + k);
        p.lottery_level_count_array.set(k, 40 + k);
    }
    p.advertise_info = PlyAdvertiseInfo{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    p.item_array.set(1003, PlyItem::Create(1003, BigInteger::parse("987654321098765432109876543210")));
    p.item_array.set(1005, PlyItem::Create(1005, 0));
    p.hook_item_array.set(1009, PlyItem::Create(1009, 12));
    // Advance property 201 occurs twice: the pairs are a list, and reading them into a map would
    // lose one.
    p.equip_array.set(77, PlyEquip::Create(77, 1, 5, 4, 10101, 3, 12, 1, 9, 101, 6000000000LL, 1, 102, -5, 2, 103, 7,
                                           3, {{201, 5000000000LL}, {202, 9}, {201, 1}}));
    p.equip_array.set(78, PlyEquip::Create(78, 2, 1, 1, 10201, 1, 0, 0, 0, 101, 1, 1, 0, 0, 0, 0, 0, 0, {}));
    p.wear_equip_array.set(3, PlyEquip::Create(79, 3, 2, 2, 10301, 2, 0, 0, 1, 101, 2, 1, 0, 0, 0, 0, 0, 0, {{7, 8}}));
    p.skill_array.set(301002, PlySkill{301002, 3});
    p.challenge_array.set(40011, PlyChallenge{40011, 2});
    p.talent_array.set(5, PlyTalent{5, 6});
    p.artifact_array.set(8, PlyArtifact{8, 9});
    p.role_talent_array.set(1, PlyRoleTalent{1, 11, 12});
    p.accumulative_advertise_array = {3, 1, 2};
    p.shop_item_array.set(13, PlyShopItem{13, 14});
    p.online_reward_array = {5, 4};
    p.task_array.set(15, PlyTask::Create(15, 3, BigInteger::parse("100000000000000000000"), 1));
    p.honor_array.set(16, PlyHonor::Create(16, 4, -2, 2));
    p.monster_record_array.set(17, PlyMonsterRecord{17, 18, 19});
    p.bag_rule_array.set(1, IdValuePair{1, 1});
    p.bag_rule_array.set(2, IdValuePair{2, 0});
    // Characters that JSON must escape, such as the quote, the backslash and control bytes below
    // 32, stand next to multi-byte UTF-8 and a slash, which it may leave as they are.
    p.active_code_array = {"CODE-1", "礼包码", "q\"b\\s\n\t\x01\x7f/"};
    p.role_form_array.set(20, PlyRoleForm{20, 21});
    p.ancient_weapon_array.set(22, PlyAncientWeapon{22, 23});
    p.ancient_cloth_array.set(24, PlyAncientCloth{24, 25});
    p.skill_wear_array.set(1, IdValuePair{1, 301002});
    p.artifact_wear_array.set(2, IdValuePair{2, 8});
    p.spirit_talent_array.set(26, PlySpiritTalent{26, 27});
    p.blood_array.set(1, PlyBlood{1, 2, 3});
    p.bullet_array.set(11001, PlyBullet{11001, 4});
    PlySuperEquip super = PlySuperEquip::Create(31, 1, 3, 1, 1, 1000);
    super.wash_property_type_1 = 1;
    super.wash_property_id_1 = 5;
    super.wash_property_value_1 = 2500;
    p.super_equip_array.set(31, super);
    p.recalculate(false);  // the stored battle point is the derived one
    return p;
}

// Returns what the shell command prints to its standard output. The exit status is dropped and a
// pipe that cannot be opened gives an empty text, so a caller has to check the result.
std::string run(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // unsigned char matters: a byte above 127 would be negative as a signed char, and the shift
    // would index before the digits. 0xC3 gives c3.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

bool haveOpenssl() { return std::system("openssl version >/dev/null 2>&1") == 0; }

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before another program reads it; binary mode leaves them as they are.
    std::ofstream(file, std::ios::binary) << bytes;
}

bool hasErrorLine(const platform::LogCapture& log) {
    for (const auto& line : log.lines())
        if (line.level == platform::LogLevel::Error) return true;
    return false;
}

// Keys of the stored form, written out from the format's table.
const char* const kStoredKeys =
    "record_id coin diamond exp level choose_level_id choose_level_level offline_calculate_time last_save_time "
    "offline_time cross_day_time battle_point choose_map_id choose_map_level choose_map_time pass_max_map_id "
    "pass_max_map_level pass_max_map_time equip_level sword_level sword_advance_level role_star_level "
    "tower_reward_time skill_item_reward_time tower_level first_reward_flag sign_reward_count sign_reward_flag "
    "lottery_count_record_1 lottery_count_record_2 lottery_count_record_3 daily_online_time tap_reward_flag "
    "history_kill_monster history_online_time history_offline_time create_time history_advertise_count "
    "history_lottery_count history_shop_buy_count history_equip_count history_finger_count_1 "
    "history_finger_count_2 history_finger_count_3 history_finger_count_4 history_daily_reward_count "
    "history_challenge_count role_form_id music_open_state auto_refresh_boss hook_time hook_reward_count hook_coin "
    "ancient_weapon_wear_id ancient_cloth_wear_id auto_box_time auto_box_coin gamble_count ore_home_count "
    "ore_home_refresh_time ore_home_refresh_flag ore_home_reward_count_1 ore_home_reward_beilv_1 "
    "ore_home_reward_gailv_1 ore_home_reward_count_2 ore_home_reward_beilv_2 ore_home_reward_gailv_2 "
    "ore_home_reward_count_3 ore_home_reward_beilv_3 ore_home_reward_gailv_3 halo_count halo_refresh_time "
    "halo_refresh_level halo_refresh_flag halo_refresh_id_1 halo_refresh_id_2 halo_refresh_id_3 "
    "halo_property_level_1 halo_property_level_2 halo_property_level_3 halo_property_level_4 "
    "halo_property_level_5 halo_property_level_6 halo_property_level_7 god_level_1 god_level_2 god_level_3 "
    "coinPerSec expPerSec map_player_cur_health map_monster_cur_health map_monster_health map_monster_attack "
    "map_monster_armor map_monster_critical map_monster_vampire map_info_type map_info_param1 map_info_param2 "
    "map_battle_state map_battle_state_time role_property_level_1 role_property_level_2 role_property_level_3 "
    "role_property_level_4 role_property_level_5 role_property_level_6 role_property_level_7 lottery_level_1 "
    "lottery_level_2 lottery_level_3 lottery_level_count_1 lottery_level_count_2 lottery_level_count_3 "
    "spirit_talent_level advertise_info item_array equip_array wear_equip_array skill_array challenge_array "
    "talent_array artifact_array role_talent_array accumulative_advertise_array shop_item_array "
    "online_reward_array task_array honor_array monster_record_array bag_rule_array active_code_array "
    "role_form_array hook_item_array ancient_weapon_array ancient_cloth_array skill_wear_array "
    "artifact_wear_array spirit_talent_array blood_array bullet_array super_equip_array";

}  // namespace

TEST_F(PlayerSave, FullRoundTripKeepsEveryStoredFieldAndStampsTheSaveTime) {
    const PlyPlayer original = filledPlayer();
    const std::string json = original.saveToData().toJson();
    EXPECT_EQ(platform::dumpCompact(platform::OrderedJson::parse(json)), json) << "written as compact JSON";
    DataManager::Instance().Init();
    DataManager::Instance().player = original;
    // The stored text is stamped with the time of the save, kStart + 50, while the record in
    // memory keeps its own save time.
    advance(50);
    ASSERT_TRUE(DataManager::Instance().save());
    EXPECT_EQ(DataManager::Instance().player.last_save_time, original.last_save_time);

    DataManager::Release();
    advance(5);
    DataManager::Instance().Init();
    const PlyPlayer& loaded = DataManager::Instance().player;
    PlyPlayer expected = original;
    expected.last_save_time = static_cast<int32_t>(kStart) + 50;
    expectSameStored(loaded, expected);
    EXPECT_EQ(loaded.equip_array.find(77)->advance_property_array.size(), 3u);
    EXPECT_TRUE(loaded.equip_array.find(78)->advance_property_array.empty());
    EXPECT_TRUE(DataManager::Instance().unreadableSaveBackupKey().empty());
}

TEST_F(PlayerSave, ListsAbsentOrEmptyAndItemsMergedButEquipmentReplaced) {
    // Goes from JSON text straight to the stored form, leaving out cipher and store. The
    // dereference relies on the text having the right shape.
    auto db = [](const std::string& json) { return *DBPlayer::fromJson(platform::parseJsonLenient(json)); };

    PlyPlayer absent = PlyPlayer::Create();
    absent.loadFromData(db(R"({"level":5,"coin":"","diamond":"12"})"));
    EXPECT_EQ(absent.level, 5);
    EXPECT_EQ(absent.skill_array.size(), 1u) << "an absent skill list keeps the starting skill";
    // Absent integer keys keep the new player's values, as big numbers do.
    EXPECT_EQ(absent.record_id, 1);
    EXPECT_EQ(absent.choose_map_id, 1);
    EXPECT_EQ(*absent.lottery_level_array.find(2), 1);
    EXPECT_EQ(absent.diamond, 12);

    PlyPlayer empty = PlyPlayer::Create();
    // A list that is present but empty replaces the starting skill, unlike one that is absent.
    empty.loadFromData(db(R"({"skill_array":[]})"));
    EXPECT_TRUE(empty.skill_array.empty());

    PlyPlayer merged = PlyPlayer::Create();
    merged.item_array.set(1003, PlyItem::Create(1003, 5));
    merged.item_array.set(1004, PlyItem::Create(1004, 6));
    merged.equip_array.set(5, PlyEquip::Create(5, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}));
    // Items are merged by id: 1003 is not in the text and keeps 5, 1004 goes from 6 to 60 and 1009
    // is added, which makes 3. Equipment is replaced as a whole, so piece 5 is gone and only piece
    // 6 remains.
    merged.loadFromData(db(R"({"item_array":[{"s":"1004_60"},{"s":"1009_1"}],)"
                           R"("equip_array":[{"s":"6_2_1_1_1_1_0_0_0_0_0_0_0_0_0_0_0_0","a":""}]})"));
    ASSERT_EQ(merged.item_array.size(), 3u);
    EXPECT_EQ(merged.item_array.find(1003)->count, 5);
    EXPECT_EQ(merged.item_array.find(1004)->count, 60);
    ASSERT_EQ(merged.equip_array.size(), 1u);
    EXPECT_TRUE(merged.equip_array.contains(6));
}

TEST_F(PlayerSave, CipherTextIsCompactJsonInStoredOrderAndOutsideTextsLoad) {
    if (!haveOpenssl()) GTEST_SKIP() << "openssl is not installed";
    // -nopad keeps openssl from adding or stripping padding of its own, as the save is filled up
    // with zero bytes. -K and -iv take hex digits, and -A with -a handles the Base64 as one line.
    const std::string opensslArgs = " -aes-256-cbc -nopad -K " + hex(cipherKey()) + " -iv " + hex(cipherIv()) + " -A -a";

    DataManager::Instance().Init();
    ASSERT_TRUE(DataManager::Instance().save());
    platform::LoadResult stored = platform::Store::instance().load(saveKey());
    ASSERT_TRUE(stored.isValue());
    writeFile(dir_ / "save.b64", stored.value);
    // openssl deciphers the save independently of the program's own cipher code, so a mistake made
    // the same way in both directions still shows.
    std::string plain = run("openssl enc -d" + opensslArgs + " -in '" + (dir_ / "save.b64").string() + "'");
    ASSERT_FALSE(plain.empty());
    ASSERT_EQ(plain.size() % 16, 0u);
    // The text ends at the last byte that is not zero; what follows is padding and must be shorter
    // than one block of 16.
    const size_t end = plain.find_last_not_of('\0') + 1;
    EXPECT_LT(plain.size() - end, 16u);
    const std::string json = plain.substr(0, end);

    EXPECT_EQ(json.rfind(R"({"record_id":1,"coin":"0","diamond":"0","exp":"0","level":1,)", 0), 0u) << json;
    const platform::OrderedJson tree = platform::OrderedJson::parse(json);
    EXPECT_EQ(platform::dumpCompact(tree), json) << "no white space anywhere";
    // The names are joined in the order they are stored, so a field added, removed or moved has to
    // be changed in kStoredKeys as well.
    std::string keys;
    for (const auto& item : tree.items()) keys += (keys.empty() ? "" : " ") + item.key();
    EXPECT_EQ(keys, kStoredKeys);
    EXPECT_EQ(tree["advertise_info"].dump(),
              R"({"watch_count":0,"cd_time":0,"total_watch_count":0,"energy_buff_end_time":0,)"
              R"("energy_buff_watch_flag":0,"energy_buff_level":0,"shop_item_1":0,"shop_item_2":0,"shop_item_3":0,)"
              R"("shop_item_4":0,"shop_item_5":0,"shop_item_6":0,"extra_box_reward":0})");
    EXPECT_EQ(tree["skill_array"].dump(), R"([{"id":301001,"level":1}])");

    // A save enciphered by another tool, zero-padded by hand.
    std::string outside = R"({"coin":"123456789012345678901234567890","level":3,"record_id":42,)"
                          R"("equip_array":[{"s":"9_2_1_1_1_1_0_0_0_0_0_0_0_0_0_0_0_0","a":"5_6"}],"unknown":true})";
    // The outer % 16 covers a text that already fills its blocks: 32 bytes need 0 more, where 16 -
    // 0 alone would add 16; 33 bytes need 15.
    outside.append((16 - outside.size() % 16) % 16, '\0');
    writeFile(dir_ / "outside.json", outside);
    const std::string b64 = run("openssl enc -e" + opensslArgs + " -in '" + (dir_ / "outside.json").string() + "'");
    ASSERT_TRUE(platform::Store::instance().save(saveKey(), b64.substr(0, b64.find_last_not_of('\n') + 1)));
    DataManager::Release();
    DataManager::Instance().Init();
    const PlyPlayer& p = DataManager::Instance().player;
    // The text has its keys in another order, leaves most of them out and carries an unknown one;
    // fields are found by name and the unknown one does no harm.
    EXPECT_EQ(p.coin, BigInteger::parse("123456789012345678901234567890"));
    EXPECT_EQ(p.level, 3);
    EXPECT_EQ(p.record_id, 42);
    ASSERT_TRUE(p.equip_array.contains(9));
    EXPECT_EQ(p.equip_array.find(9)->advance_property_array[0], (IdValuePairLong{5, 6}));
    EXPECT_TRUE(DataManager::Instance().unreadableSaveBackupKey().empty());
}

TEST_F(PlayerSave, TextOfWholeBlocksGetsNoPaddingBlock) {
    // 16 bytes fill one block exactly. Zero padding then adds nothing and the cipher text stays at
    // 16 bytes, where PKCS#7 padding would add a whole block.
    const std::string sixteen = R"({"level":123456})";
    ASSERT_EQ(sixteen.size(), 16u);
    const std::string b64 = Crypto::aesEncode(sixteen, cipherKey());
    EXPECT_EQ(platform::base64Decode(b64)->size(), 16u);
    EXPECT_EQ(*Crypto::aesDecode(b64, cipherKey()), sixteen);
    EXPECT_EQ(Crypto::aesEncode("", cipherKey()), "");
    EXPECT_EQ(Crypto::encryptXXTEA(std::string_view(""), std::string_view("key")), "");
}

TEST_F(PlayerSave, UnreadableSavesStartANewPlayerAndAreKeptAside) {
    const std::string key = cipherKey();
    const std::string iv = cipherIv();
    auto enc = [&](const std::string& json) { return platform::aesEncryptToBase64(json, key, iv); };
    const std::string goodJson = R"({"record_id":5,"level":9})";
    struct Case {
        const char* what;
        std::string text;
    };
    // The cases cover the stages of the load: Base64, block size, decipherment, JSON syntax,
    // shape, number formats and ranges. The equipment text has 17 numbers where a piece is written
    // with 18, and 20 bytes are not a multiple of 16.
    const Case cases[] = {
        {"not Base64", "this is *not* Base64!"},
        {"not whole blocks", platform::base64Encode(std::string(20, 'x'))},
        {"the wrong key", platform::aesEncryptToBase64(goodJson, "0123456789abcdef0123456789abcdef", iv)},
        {"not JSON", enc("{\"level\":9,")},
        {"JSON null", enc("null")},
        {"JSON of another shape", enc("[1,2,3]")},
        {"a number of the wrong kind", enc(R"({"level":"nine"})")},
        {"an equipment text with a missing number",
         enc(R"({"level":9,"equip_array":[{"s":"1_2_3_4_5_6_7_8_9_10_11_12_13_14_15_16_17","a":""}]})")},
        {"an item count that is not a number", enc(R"({"item_array":[{"s":"1003_lots"}]})")},
        {"an empty value", ""},
        // Values out of their field's range, whatever their size.
        {"an integer beyond 32 bits", enc(R"({"tower_level":3000000000})")},
        {"an integer beyond 64 bits", enc(R"({"tower_level":1000000000000000000000000000000})")},
        {"a negative integer beyond 64 bits", enc(R"({"level":-1000000000000000000000000000000})")},
        {"an integer between 63 and 64 bits", enc(R"({"record_id":18446744073709551615})")},
        {"a whole number with an exponent beyond 64 bits", enc(R"({"level":1e30})")},
        {"an integer beyond 64 bits in a sub-record", enc(R"({"skill_array":[{"id":301001,"level":99999999999999999999}]})")},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock_.setUtcSeconds(kStart + 10 * ++n);  // each case's backup gets its own time
        ASSERT_TRUE(platform::Store::instance().save(saveKey(), c.text));
        DataManager::Release();
        platform::LogCapture log;
        DataManager::Instance().Init();

        // The clock stands still between the two creations, so even the time stamps of the new
        // players agree.
        EXPECT_EQ(DataManager::Instance().player.saveToData().toJson(), PlyPlayer::Create().saveToData().toJson());
        EXPECT_TRUE(hasErrorLine(log));
        const std::string backup = DataManager::Instance().unreadableSaveBackupKey();
        ASSERT_FALSE(backup.empty());
        // The last case runs 160 seconds after midnight, so the first hour digit stays 0 and this
        // part of the key fits throughout.
        EXPECT_NE(backup.find("20260101T0"), std::string::npos) << backup;
        platform::LoadResult kept = platform::Store::instance().load(backup);
        ASSERT_TRUE(kept.isValue());
        EXPECT_EQ(kept.value, c.text);

        // Saving the new player afterwards leaves the kept text alone.
        ASSERT_TRUE(DataManager::Instance().save());
        EXPECT_EQ(platform::Store::instance().load(backup).value, c.text);
    }
}

TEST_F(PlayerSave, HandedOverSaveIsTheRecordAsItWasAndTheNewestWaitingOneWins) {
    DataManager& dm = DataManager::Instance();
    dm.Init();
    // Reads the level from the stored text rather than from the record. -1 stands for a text that
    // cannot be deciphered or has no level, which no check below expects.
    auto storedLevel = [&] {
        platform::LoadResult stored = platform::Store::instance().load(saveKey());  // waits for writes under way
        EXPECT_TRUE(stored.isValue()) << stored.error;
        std::optional<std::string> plain = Crypto::aesDecode(stored.value, cipherKey());
        if (!plain) return -1;
        return DBPlayer::fromJson(platform::parseJsonLenient(*plain))->level.value_or(-1);
    };
    const int32_t ownSaveTime = dm.player.last_save_time;
    dm.player.level = 10;
    advance(3);
    ASSERT_TRUE(dm.requestSave());
    dm.player.level = 11;  // after the hand-over: not part of that save
    advance(4);
    EXPECT_EQ(storedLevel(), 10);
    // A waiting save may be replaced by a newer one before it is written, so the number of writes
    // is open; only the last request, i = 199 with level 299, is sure to be stored.
    for (int i = 0; i < 200; ++i) {
        dm.player.level = 100 + i;
        ASSERT_TRUE(dm.requestSave());
    }
    // The failure check below speaks for the hand-overs only once they are finished. A request
    // replaced by a newer one does not count as a failure.
    dm.waitForSaves();
    EXPECT_FALSE(dm.takeSaveFailure());
    EXPECT_EQ(storedLevel(), 299);
    EXPECT_EQ(dm.player.last_save_time, ownSaveTime) << "the record's own save time stays";
}

TEST_F(PlayerSave, FailingSavesAreLoggedOnceAMinuteWithTheirCountAndOnceWhenTheyWorkAgain) {
    DataManager& dm = DataManager::Instance();
    dm.Init();
    std::filesystem::create_directories(dir_ / "unwritable.db");  // a store that fails every write
    platform::Store::openInstance(dir_ / "unwritable.db");
    platform::LogCapture log;
    auto saveLines = [&] {
        std::vector<std::string> out;
        for (const auto& line : log.lines())
            if (line.text.find("save") != std::string::npos) out.push_back(line.text);
        return out;
    };
    // 150 failed saves, one a second. The reports fall at seconds 0, 60 and 120; the second one
    // covers the saves of seconds 1 to 60, which is 60 since the last report and 61 in a row, and
    // the third brings the row to 121.
    for (int second = 0; second < 150; ++second) {
        EXPECT_FALSE(dm.save());
        clock_.advanceMilliseconds(1000);
    }
    const std::vector<std::string> failing = saveLines();
    ASSERT_EQ(failing.size(), 3u) << "at 0 s, 60 s and 120 s";
    EXPECT_EQ(failing[0].rfind("save error: ", 0), 0u) << failing[0];
    EXPECT_EQ(failing[0].find("since"), std::string::npos) << failing[0];
    EXPECT_NE(failing[1].find("(60 failed saves since the last report, 61 in a row)"), std::string::npos)
        << failing[1];
    EXPECT_NE(failing[2].find("(60 failed saves since the last report, 121 in a row)"), std::string::npos)
        << failing[2];

    platform::Store::openInstance(dir_ / "vornakel.db");
    // Only the first success after a run of failures is logged, so two saves add one line to the
    // three.
    EXPECT_TRUE(dm.save());
    EXPECT_TRUE(dm.save());
    const std::vector<std::string> all = saveLines();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[3], "save works again after 150 failed saves");

    // A new run of failures is reported at once again.
    platform::Store::openInstance(dir_ / "unwritable.db");
    // The clock stands at 150 s, just 30 s after the last failure report; the success in between
    // has reset the once-a-minute limit.
    EXPECT_FALSE(dm.save());
    EXPECT_EQ(saveLines().size(), 5u);
}

TEST_F(PlayerSave, TextThatIsNotUtf8FailsTheSaveWithoutTouchingTheStore) {
    DataManager::Instance().Init();
    ASSERT_TRUE(DataManager::Instance().save());
    const std::string before = platform::Store::instance().load(saveKey()).value;
    // 0xC3 opens a two-byte UTF-8 sequence whose second byte never comes, so the text cannot
    // become valid JSON.
    DataManager::Instance().player.active_code_array.push_back("bad\xC3");
    platform::LogCapture log;
    // The failure reaches the caller as false and not as an exception, and it must come before the
    // store is written.
    EXPECT_FALSE(DataManager::Instance().save());
    EXPECT_TRUE(log.contains("save error"));
    EXPECT_EQ(platform::Store::instance().load(saveKey()).value, before);
}

TEST_F(PlayerSave, NoSaveIsLoggedAndKeepsTheNewPlayer) {
    platform::LogCapture log;
    DataManager::Instance().Init();
    EXPECT_TRUE(log.contains("DataManager init"));
    EXPECT_TRUE(log.contains("load json error json is null"));
    EXPECT_EQ(DataManager::Instance().player.saveToData().toJson(), PlyPlayer::Create().saveToData().toJson());
    // A save that is absent is not an unreadable one: there is nothing to keep aside.
    EXPECT_TRUE(DataManager::Instance().unreadableSaveBackupKey().empty());
}

TEST_F(PlayerSave, UnreachableStoreHoldsSavesBackAndKeepsTheFlag) {
    // A folder where the database file should be: the store cannot open it.
    std::filesystem::create_directories(dir_ / "blocked.db");
    platform::Store::openInstance(dir_ / "blocked.db");
    platform::LogCapture log;
    // Init() cannot learn whether a save exists, so it leaves the held-back flag set, and save()
    // then refuses. Otherwise the new player could overwrite a good save once the store can be
    // reached.
    DataManager::Instance().Init();
    EXPECT_TRUE(hasErrorLine(log));
    EXPECT_TRUE(DataManager::Instance().isSaveHeldBack());
    EXPECT_FALSE(DataManager::Instance().save());
}

TEST_F(PlayerSave, FailedWriteIsReportedAndLogged) {
    DataManager::Instance().Init();
    std::filesystem::create_directories(dir_ / "gone.db");
    // The store is swapped after Init(), so the load is over and only the write fails.
    platform::Store::openInstance(dir_ / "gone.db");
    platform::LogCapture log;
    EXPECT_FALSE(DataManager::Instance().save());
    EXPECT_TRUE(log.contains("save error"));
}

TEST_F(PlayerSave, KilledWhileSavingAlwaysLeavesASaveThatLoads) {
    const std::filesystem::path killDb = dir_ / "kill.db";
    BigInteger lastCoin(-1);
    for (int runIndex = 0; runIndex < 24; ++runIndex) {
        platform::Store::openInstance(dir_ / "idle.db");  // the child must not share the parent's connection
        // The child sends one byte through this pipe after its first save. Killing it earlier
        // could leave a store with no save at all, which is not the case under test.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            platform::Store::openInstance(killDb);
            // Loads what the run before left behind, so the coin total keeps growing from run to
            // run.
            DataManager::Instance().Init();
            PlyPlayer& p = DataManager::Instance().player;
            // Grow the save so that writes are not all the same size.
            for (int i = 0; i < 200000; ++i) {
                p.coin += BigInteger(1);
                // The ids wrap after 500, so the save grows to 500 items and then stays near that
                // size.
                p.item_array.set(2000 + i % 500, PlyItem::Create(2000 + i % 500, i));
                // _exit ends the child at once, without running the exit handlers or flushing the
                // buffers it copied from the test process.
                if (!DataManager::Instance().save()) _exit(3);
                if (i == 0 && write(ready[1], "r", 1) != 1) _exit(4);
            }
            _exit(0);
        }
        // With the parent's copy of the write end closed, a child that dies early makes read()
        // return 0 and the test fails; otherwise it would wait for ever.
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        // Spreads the kill over the writing: 0, 7919, 15838, then 23757 % 20000 = 3757
        // microseconds, and so on, below 20 ms.
        usleep(static_cast<useconds_t>((runIndex * 7919) % 20000));
        kill(child, SIGKILL);
        int status = 0;
        // The store is opened again only when the child is gone and the system has released its
        // files and locks.
        waitpid(child, &status, 0);

        platform::Store::openInstance(killDb);
        platform::LoadResult stored = platform::Store::instance().load(saveKey());
        ASSERT_TRUE(stored.isValue()) << "run " << runIndex;
        std::optional<std::string> plain = Crypto::aesDecode(stored.value, cipherKey());
        ASSERT_TRUE(plain) << "run " << runIndex;
        std::optional<DBPlayer> data = DBPlayer::fromJson(platform::parseJsonLenient(*plain));
        ASSERT_TRUE(data) << "run " << runIndex;
        PlyPlayer loaded = PlyPlayer::Create();
        ASSERT_NO_THROW(loaded.loadFromData(*data));
        // A write cut short may leave the save before it, but nothing older than the save this run
        // started from.
        EXPECT_GE(loaded.coin, lastCoin) << "run " << runIndex;
        lastCoin = loaded.coin;
    }
}
