/*
 * Defines the records that make up a stored player and, for each, a visit method that names every
 * field once with its key. The same visit serves writing and reading: the visitor passed in
 * decides whether a field is copied out or filled. DBPlayer is the root; its scalars come from one
 * macro list that yields both the members and their visits, while its nested object and lists are
 * spelled out by hand. Only DBPlayer's own fields are optional, so presence is tracked at the top
 * level and not inside the small records. The order of calls in visit is the order of keys in the
 * written text.
 */
#pragma once
// The stored form of the player: plain records whose field names are the JSON keys of the save, written
// compact in declared order and read leniently by name.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/json/Json.h"

// A save text that cannot be turned into a player.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stored as one nested object under advertise_info. Its fields are plain integers, so once the
// object is present all of them are written, zeros included. On reading, a missing key leaves 0
// and cannot be told apart from a stored 0.
class DBAdvertiseInfo {
public:
    int32_t watch_count = 0;
    int32_t cd_time = 0;
    int32_t total_watch_count = 0;
    int32_t energy_buff_end_time = 0;
    int32_t energy_buff_watch_flag = 0;
    int32_t energy_buff_level = 0;
    int32_t shop_item_1 = 0;
    int32_t shop_item_2 = 0;
    int32_t shop_item_3 = 0;
    int32_t shop_item_4 = 0;
    int32_t shop_item_5 = 0;
    int32_t shop_item_6 = 0;
    int32_t extra_box_reward = 0;

    // A template, so any callable that takes a key and a field can walk the record. It is not
    // const because a reading visitor has to assign through the reference it gets.
    template <class V>
    void visit(V& v) {
        // The quoted name is the save format and the member name is not. Changing the text makes
        // existing saves lose the value without an error, since a key that is not found just
        // leaves the default.
        v("watch_count", watch_count);
        v("cd_time", cd_time);
        v("total_watch_count", total_watch_count);
        v("energy_buff_end_time", energy_buff_end_time);
        v("energy_buff_watch_flag", energy_buff_watch_flag);
        v("energy_buff_level", energy_buff_level);
        // The numbered items are separate keys and not a list, so adding another one needs a new
        // member and a new line here.
        v("shop_item_1", shop_item_1);
        v("shop_item_2", shop_item_2);
        v("shop_item_3", shop_item_3);
        v("shop_item_4", shop_item_4);
        v("shop_item_5", shop_item_5);
        v("shop_item_6", shop_item_6);
        v("extra_box_reward", extra_box_reward);
    }
};

// Records of an id and a level.
#define VK_DB_ID_LEVEL(Name)             \
    class Name {                         \
    public:                              \
        int32_t id = 0;                  \
        int32_t level = 0;               \
        template <class V>               \
        void visit(V& v) {               \
            v("id", id);                 \
            v("level", level);           \
        }                                \
    };
// Each use creates a separate class of the same shape, so a list of one kind cannot be assigned to
// a list of another by mistake. A record with id 7 and level 3 is stored as {"id":7,"level":3}.
VK_DB_ID_LEVEL(DBSkill)
VK_DB_ID_LEVEL(DBTalent)
VK_DB_ID_LEVEL(DBArtifact)
VK_DB_ID_LEVEL(DBRoleForm)
VK_DB_ID_LEVEL(DBBullet)
VK_DB_ID_LEVEL(DBSpiritTalent)
VK_DB_ID_LEVEL(DBAncientWeapon)
VK_DB_ID_LEVEL(DBAncientCloth)
#undef VK_DB_ID_LEVEL

class DBChallenge {
public:
    // An entry stored without an id is read as id 0 and not refused; code that uses the records
    // has to cope with that value.
    int32_t id = 0;
    int32_t count = 0;
    template <class V>
    void visit(V& v) {
        v("id", id);
        v("count", count);
    }
};

// Same layout as DBChallenge but a type of its own, so either can gain a field without changing
// how the other is stored.
class DBShopItem {
public:
    int32_t id = 0;
    int32_t count = 0;
    template <class V>
    void visit(V& v) {
        v("id", id);
        v("count", count);
    }
};

// An id and level record with a star count added. An entry that has no star key reads with star 0,
// which keeps such entries loadable.
class DBBlood {
public:
    int32_t id = 0;
    int32_t level = 0;
    int32_t star = 0;
    template <class V>
    void visit(V& v) {
        // Written as, for example, {"id":4,"level":2,"star":1}; a reader accepts the three keys in
        // any order.
        v("id", id);
        v("level", level);
        v("star", star);
    }
};

// Holds two talent ids for one id. Nothing here relates the two: both default to 0, and each is
// stored and read independently of the other.
class DBRoleTalent {
public:
    int32_t id = 0;
    int32_t talent_id = 0;
    int32_t new_talent_id = 0;
    template <class V>
    void visit(V& v) {
        v("id", id);
        v("talent_id", talent_id);
        v("new_talent_id", new_talent_id);
    }
};

// Carries both a level and a count per id. Ids are not checked for duplicates, so a list may hold
// several entries with the same id, and they are kept in their stored order.
class DBMonsterRecord {
public:
    int32_t id = 0;
    int32_t level = 0;
    int32_t count = 0;
    template <class V>
    void visit(V& v) {
        v("id", id);
        v("level", level);
        v("count", count);
    }
};

// Shared by three lists of the player: bag_rule_array, skill_wear_array and artifact_wear_array. A
// key added here appears in the entries of all three.
class DBIdValuePair {
public:
    int32_t id = 0;
    int32_t value = 0;
    template <class V>
    void visit(V& v) {
        v("id", id);
        v("value", value);
    }
};

// Task and honour progress; progress is a decimal big number.
#define VK_DB_PROGRESS(Name)             \
    class Name {                         \
    public:                              \
        int32_t id = 0;                  \
        int32_t type = 0;                \
        std::string progress;            \
        int32_t state = 0;               \
        template <class V>               \
        void visit(V& v) {               \
            v("id", id);                 \
            v("type", type);             \
            v("progress", progress);     \
            v("state", state);           \
        }                                \
    };
// progress is text so that it can exceed the integer types. The reader insists on a JSON string:
// "1500" in quotes is accepted, while a bare 1500 is refused as not a text. The digits themselves
// are not checked at this level, and an entry without the key gets an empty string.
VK_DB_PROGRESS(DBTask)
VK_DB_PROGRESS(DBHonor)
#undef VK_DB_PROGRESS

class DBSuperEquip {
public:
    // The layout is flat: one base property and four numbered wash properties, each made of a
    // type, an id and a value. All eighteen fields are plain integers, so every stored item
    // carries eighteen keys, even where groups are zero.
    int32_t id = 0;
    int32_t type = 0;
    int32_t quality = 0;
    int32_t base_property_type = 0;
    int32_t base_property_id = 0;
    int32_t base_property_value = 0;
    // The number at the end ties a type, an id and a value together, so the three have to be read,
    // copied and cleared as one group.
    int32_t wash_property_type_1 = 0;
    int32_t wash_property_id_1 = 0;
    int32_t wash_property_value_1 = 0;
    int32_t wash_property_type_2 = 0;
    int32_t wash_property_id_2 = 0;
    int32_t wash_property_value_2 = 0;
    int32_t wash_property_type_3 = 0;
    int32_t wash_property_id_3 = 0;
    int32_t wash_property_value_3 = 0;
    int32_t wash_property_type_4 = 0;
    int32_t wash_property_id_4 = 0;
    int32_t wash_property_value_4 = 0;

    template <class V>
    void visit(V& v) {
        v("id", id);
        v("type", type);
        v("quality", quality);
        v("base_property_type", base_property_type);
        v("base_property_id", base_property_id);
        v("base_property_value", base_property_value);
        // Key and member must carry the same number. All of these are int32_t, so a mix-up between
        // two groups would compile and would even survive a write and read back, while existing
        // saves would load into the wrong group.
        v("wash_property_type_1", wash_property_type_1);
        v("wash_property_id_1", wash_property_id_1);
        v("wash_property_value_1", wash_property_value_1);
        v("wash_property_type_2", wash_property_type_2);
        v("wash_property_id_2", wash_property_id_2);
        v("wash_property_value_2", wash_property_value_2);
        v("wash_property_type_3", wash_property_type_3);
        v("wash_property_id_3", wash_property_id_3);
        v("wash_property_value_3", wash_property_value_3);
        v("wash_property_type_4", wash_property_type_4);
        v("wash_property_id_4", wash_property_id_4);
        v("wash_property_value_4", wash_property_value_4);
    }
};

// "id_count".
class DBItem {
public:
    // Kept as raw text: an id of 1001 with a count of 25 is "1001_25", stored as {"s":"1001_25"}.
    // Reading the record only checks that this is a string; splitting it is left to the code that
    // loads the record into the player.
    std::string s;
    template <class V>
    void visit(V& v) {
        v("s", s);
    }
};

// s: eighteen numbers joined by "_"; a: the advance words as id_value pairs, "" when none.
class DBEquip {
public:
    // The position of a number in this text is its only label, so the order of the joined numbers
    // is part of the save format.
    std::string s;
    // A missing key and a stored "" both end as an empty string, so an entry without this key
    // reads as having no advance words.
    std::string a;
    template <class V>
    void visit(V& v) {
        v("s", s);
        v("a", a);
    }
};

// The scalar keys of the save in their stored order. I32 and I64 copy the player field of the same name,
// BIG is a big number as decimal text, MAP a numbered entry of one of the player's small keyed maps.
#define VK_DB_PLAYER_SCALARS(X)                                                                                  \
    X(I64, record_id)                                                                                            \
    X(BIG, coin) X(BIG, diamond) X(BIG, exp)                                                                     \
    X(I32, level) X(I32, choose_level_id) X(I32, choose_level_level) X(I32, offline_calculate_time)              \
    X(I32, last_save_time) X(I32, offline_time) X(I32, cross_day_time)                                           \
    X(BIG, battle_point)                                                                                         \
    X(I32, choose_map_id) X(I32, choose_map_level) X(I32, choose_map_time) X(I32, pass_max_map_id)               \
    X(I32, pass_max_map_level) X(I32, pass_max_map_time) X(I32, equip_level) X(I32, sword_level)                 \
    X(I32, sword_advance_level) X(I32, role_star_level) X(I32, tower_reward_time)                                \
    X(I32, skill_item_reward_time) X(I32, tower_level) X(I32, first_reward_flag) X(I32, sign_reward_count)       \
    X(I32, sign_reward_flag) X(I32, lottery_count_record_1) X(I32, lottery_count_record_2)                       \
    X(I32, lottery_count_record_3) X(I32, daily_online_time) X(I32, tap_reward_flag)                             \
    X(I32, history_kill_monster) X(I32, history_online_time) X(I32, history_offline_time) X(I32, create_time)    \
    X(I32, history_advertise_count) X(I32, history_lottery_count) X(I32, history_shop_buy_count)                 \
    X(I32, history_equip_count) X(I32, history_finger_count_1) X(I32, history_finger_count_2)                    \
    X(I32, history_finger_count_3) X(I32, history_finger_count_4) X(I32, history_daily_reward_count)             \
    X(I32, history_challenge_count) X(I32, role_form_id) X(I32, music_open_state) X(I32, auto_refresh_boss)      \
    X(I32, hook_time) X(I32, hook_reward_count)                                                                  \
    X(BIG, hook_coin)                                                                                            \
    X(I32, ancient_weapon_wear_id) X(I32, ancient_cloth_wear_id) X(I32, auto_box_time)                           \
    X(BIG, auto_box_coin)                                                                                        \
    X(I32, gamble_count) X(I32, ore_home_count) X(I32, ore_home_refresh_time) X(I32, ore_home_refresh_flag)      \
    X(I32, ore_home_reward_count_1) X(I32, ore_home_reward_beilv_1) X(I32, ore_home_reward_gailv_1)              \
    X(I32, ore_home_reward_count_2) X(I32, ore_home_reward_beilv_2) X(I32, ore_home_reward_gailv_2)              \
    X(I32, ore_home_reward_count_3) X(I32, ore_home_reward_beilv_3) X(I32, ore_home_reward_gailv_3)              \
    X(I32, halo_count) X(I32, halo_refresh_time) X(I32, halo_refresh_level) X(I32, halo_refresh_flag)            \
    X(I32, halo_refresh_id_1) X(I32, halo_refresh_id_2) X(I32, halo_refresh_id_3)                                \
    X(I32, halo_property_level_1) X(I32, halo_property_level_2) X(I32, halo_property_level_3)                    \
    X(I32, halo_property_level_4) X(I32, halo_property_level_5) X(I32, halo_property_level_6)                    \
    X(I32, halo_property_level_7)                                                                                \
    X(I32, god_level_1) X(I32, god_level_2) X(I32, god_level_3)                                                  \
    X(BIG, coinPerSec) X(BIG, expPerSec) X(BIG, map_player_cur_health) X(BIG, map_monster_cur_health)            \
    X(BIG, map_monster_health) X(BIG, map_monster_attack) X(BIG, map_monster_armor)                              \
    X(BIG, map_monster_critical) X(BIG, map_monster_vampire)                                                     \
    X(I32, map_info_type) X(I32, map_info_param1) X(I32, map_info_param2) X(I32, map_battle_state)               \
    X(I32, map_battle_state_time)                                                                                \
    X(MAP, role_property_level_1) X(MAP, role_property_level_2) X(MAP, role_property_level_3)                    \
    X(MAP, role_property_level_4) X(MAP, role_property_level_5) X(MAP, role_property_level_6)                    \
    X(MAP, role_property_level_7)                                                                                \
    X(MAP, lottery_level_1) X(MAP, lottery_level_2) X(MAP, lottery_level_3)                                      \
    X(MAP, lottery_level_count_1) X(MAP, lottery_level_count_2) X(MAP, lottery_level_count_3)                    \
    X(I32, spirit_talent_level)

// Every key may be absent from a save, so every field knows whether it was present.
class DBPlayer {
public:
    using I64 = std::optional<int64_t>;
    using I32 = std::optional<int32_t>;
    using MAP = std::optional<int32_t>;
    using BIG = std::optional<std::string>;
    // Keeps three cases apart: an absent list writes no key, a present but empty one writes [],
    // and a filled one writes its elements in order.
    template <class T>
    using List = std::optional<std::vector<T>>;

// Turns X(I32, level) into the member "I32 level;". The kinds resolve to the aliases above, so
// those must be declared first. MAP and I32 are the same C++ type, and the difference matters only
// to an expansion that treats the kinds differently.
#define VK_DB_FIELD(kind, name) kind name;
    // An entry added to the list becomes a member here and a key in visit at the same time, so the
    // two cannot drift apart.
    VK_DB_PLAYER_SCALARS(VK_DB_FIELD)
#undef VK_DB_FIELD

    std::optional<DBAdvertiseInfo> advertise_info;
    // Unlike the scalars, each of these lists is named twice, here and in visit. One left out of
    // visit still compiles, but it is neither written nor read and so vanishes from the save.
    List<DBItem> item_array;
    List<DBEquip> equip_array;
    // Uses the same record as equip_array, so a change to DBEquip alters both lists.
    List<DBEquip> wear_equip_array;
    List<DBSkill> skill_array;
    List<DBChallenge> challenge_array;
    List<DBTalent> talent_array;
    List<DBArtifact> artifact_array;
    List<DBRoleTalent> role_talent_array;
    // The elements are bare integers and not records, so the stored form is like [1,2,3] and has
    // no room for further data per entry.
    List<int32_t> accumulative_advertise_array;
    List<DBShopItem> shop_item_array;
    List<int32_t> online_reward_array;
    List<DBTask> task_array;
    List<DBHonor> honor_array;
    List<DBMonsterRecord> monster_record_array;
    List<DBIdValuePair> bag_rule_array;
    // Bare strings. They are escaped when written, and one that is not valid UTF-8 makes the whole
    // write throw.
    List<std::string> active_code_array;
    List<DBRoleForm> role_form_array;
    // Shares the "id_count" text form of item_array.
    List<DBItem> hook_item_array;
    List<DBAncientWeapon> ancient_weapon_array;
    List<DBAncientCloth> ancient_cloth_array;
    List<DBIdValuePair> skill_wear_array;
    List<DBIdValuePair> artifact_wear_array;
    List<DBSpiritTalent> spirit_talent_array;
    List<DBBlood> blood_array;
    List<DBBullet> bullet_array;
    List<DBSuperEquip> super_equip_array;

    // Visits the scalars first, then the nested object, then the lists. Moving a line changes the
    // written text but not what can be read, because the reader finds keys by name.
    template <class V>
    void visit(V& v) {
// The key is the member's own name turned into text, so X(I32, level) becomes v("level", level).
// Renaming an entry in the scalar list therefore renames its key in the save as well.
#define VK_DB_VISIT(kind, name) v(#name, name);
        VK_DB_PLAYER_SCALARS(VK_DB_VISIT)
#undef VK_DB_VISIT
        v("advertise_info", advertise_info);
        // The optional itself is passed, not its content: the writing visitor must see that it is
        // empty to skip it, and the reading one must be able to set it.
        v("item_array", item_array);
        v("equip_array", equip_array);
        v("wear_equip_array", wear_equip_array);
        v("skill_array", skill_array);
        v("challenge_array", challenge_array);
        v("talent_array", talent_array);
        v("artifact_array", artifact_array);
        v("role_talent_array", role_talent_array);
        // Needs no visit method for its elements, since the visitors handle integers and strings
        // directly.
        v("accumulative_advertise_array", accumulative_advertise_array);
        v("shop_item_array", shop_item_array);
        v("online_reward_array", online_reward_array);
        v("task_array", task_array);
        v("honor_array", honor_array);
        v("monster_record_array", monster_record_array);
        v("bag_rule_array", bag_rule_array);
        v("active_code_array", active_code_array);
        v("role_form_array", role_form_array);
        v("hook_item_array", hook_item_array);
        v("ancient_weapon_array", ancient_weapon_array);
        v("ancient_cloth_array", ancient_cloth_array);
        v("skill_wear_array", skill_wear_array);
        v("artifact_wear_array", artifact_wear_array);
        v("spirit_talent_array", spirit_talent_array);
        v("blood_array", blood_array);
        v("bullet_array", bullet_array);
        // The last key written. The visitor places the commas, so further fields can follow
        // without changing this line.
        v("super_equip_array", super_equip_array);
    }

    // Compact JSON, keys in declared order; absent fields are left out.
    std::string toJson() const;
    // Reads a parsed save: nullopt for a JSON null; throws SaveFormatError for any other shape it cannot read
    // (not an object, a key of the wrong kind, an integer out of range).
    static std::optional<DBPlayer> fromJson(const platform::JsonValue& root);
};
