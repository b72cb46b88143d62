/*
 * Declares the whole state of the player as public fields, next to the methods that store it and
 * derive battle values from it. Rules change the fields directly, and recalculate then turns
 * levels, collections and table rows into property_array, role_skill_array and battle_point, which
 * the getters and other rules read. Nothing refreshes these by itself, so a change to a field that
 * feeds the derivation needs a new recalculate before the results are read. saveToData and
 * loadFromData carry the lasting part of the state.
 */
#pragma once
// The one record of the player's progress. DataManager owns the only instance; the rules that change it are
// its methods, spread over the player folder by concern.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "masterdata/IdValuePair.h"
#include "masterdata/OrderedMap.h"
#include "platform/bigint/BigInteger.h"
#include "player/DBRecords.h"
#include "player/PlySubRecords.h"

// Copying and assignment are the compiler's own, and the save snapshots depend on both, so a new
// member must copy by value. The record has no lock: another thread has to work on a copy.
class PlyPlayer {
public:
    // Create starts it at 1. Ids of equipment pieces depend on it, so it must not fall back to an
    // earlier value.
    int64_t record_id = 0;
    BigInteger coin;
    BigInteger diamond;
    BigInteger exp;
    int32_t level = 0;
    // Selects the level table row whose health, attack and armour form the base of the derivation;
    // level is not used there.
    int32_t choose_level_id = 0;
    // Multiplies the per-step growth of the row chosen by choose_level_id.
    int32_t choose_level_level = 0;
    int32_t offline_calculate_time = 0;
    int32_t last_save_time = 0;
    int32_t offline_time = 0;
    int32_t cross_day_time = 0;
    // Overwritten by each recalculate, so a value set by hand does not last.
    BigInteger battle_point;
    BigInteger map_player_cur_health;
    BigInteger map_monster_cur_health;
    BigInteger map_monster_health;
    BigInteger map_monster_attack;
    BigInteger map_monster_armor;
    BigInteger map_monster_critical;
    BigInteger map_monster_vampire;
    int32_t map_info_type = 0;
    int32_t map_info_param1 = 0;
    int32_t map_info_param2 = 0;
    int32_t map_battle_state = 0;
    int32_t map_battle_state_time = 0;
    int32_t choose_map_id = 0;
    int32_t choose_map_level = 0;
    int32_t choose_map_time = 0;
    int32_t pass_max_map_id = 0;
    int32_t pass_max_map_level = 0;
    int32_t pass_max_map_time = 0;
    int32_t equip_level = 0;
    int32_t sword_level = 0;
    int32_t sword_advance_level = 0;
    int32_t role_star_level = 0;
    int32_t tower_reward_time = 0;
    int32_t skill_item_reward_time = 0;
    int32_t tower_level = 0;
    int32_t first_reward_flag = 0;
    int32_t sign_reward_count = 0;
    int32_t sign_reward_flag = 0;
    int32_t lottery_count_record_1 = 0;
    int32_t lottery_count_record_2 = 0;
    int32_t lottery_count_record_3 = 0;
    int32_t daily_online_time = 0;
    int32_t tap_reward_flag = 0;
    int32_t history_kill_monster = 0;
    int32_t history_online_time = 0;
    int32_t history_offline_time = 0;
    int32_t create_time = 0;
    int32_t history_advertise_count = 0;
    int32_t history_lottery_count = 0;
    int32_t history_shop_buy_count = 0;
    int32_t history_equip_count = 0;
    int32_t history_finger_count_1 = 0;
    int32_t history_finger_count_2 = 0;
    int32_t history_finger_count_3 = 0;
    int32_t history_finger_count_4 = 0;
    int32_t history_challenge_count = 0;
    int32_t history_daily_reward_count = 0;
    int32_t role_form_id = 0;
    int32_t music_open_state = 0;
    int32_t auto_refresh_boss = 0;
    int32_t gamble_count = 0;
    int32_t ore_home_count = 0;
    int32_t ore_home_refresh_time = 0;
    int32_t ore_home_refresh_flag = 0;
    int32_t ore_home_reward_count_1 = 0;
    int32_t ore_home_reward_beilv_1 = 0;
    int32_t ore_home_reward_gailv_1 = 0;
    int32_t ore_home_reward_count_2 = 0;
    int32_t ore_home_reward_beilv_2 = 0;
    int32_t ore_home_reward_gailv_2 = 0;
    int32_t ore_home_reward_count_3 = 0;
    int32_t ore_home_reward_beilv_3 = 0;
    int32_t ore_home_reward_gailv_3 = 0;
    int32_t halo_count = 0;
    int32_t halo_refresh_time = 0;
    int32_t halo_refresh_level = 0;
    int32_t halo_refresh_flag = 0;
    int32_t halo_refresh_id_1 = 0;
    int32_t halo_refresh_id_2 = 0;
    int32_t halo_refresh_id_3 = 0;
    // Halo levels 1 to 3 give rates and 4 to 7 flat amounts, 100 per level; 0 or below gives
    // nothing.
    int32_t halo_property_level_1 = 0;
    int32_t halo_property_level_2 = 0;
    int32_t halo_property_level_3 = 0;
    int32_t halo_property_level_4 = 0;
    int32_t halo_property_level_5 = 0;
    int32_t halo_property_level_6 = 0;
    int32_t halo_property_level_7 = 0;
    // God levels raise health, attack and armour in that order; each level picks a table row, and
    // 0 or below gives nothing.
    int32_t god_level_1 = 0;
    int32_t god_level_2 = 0;
    int32_t god_level_3 = 0;
    int32_t auto_box_time = 0;
    BigInteger auto_box_coin;
    int32_t hook_time = 0;
    int32_t hook_reward_count = 0;
    BigInteger hook_coin;
    OrderedMap<int32_t, PlyItem> hook_item_array;
    BigInteger coinPerSec;
    BigInteger expPerSec;
    int32_t spirit_talent_level = 0;
    OrderedMap<int32_t, PlySpiritTalent> spirit_talent_array;
    // Keys 1 to 7, each holding a level that is used as a row number in the role property table.
    OrderedMap<int32_t, int32_t> role_property_level_array;
    // Keys 1 to 3; a bare record holds 0 for each and a first-run player 1.
    OrderedMap<int32_t, int32_t> lottery_level_array;
    OrderedMap<int32_t, int32_t> lottery_level_count_array;
    int32_t ancient_weapon_wear_id = 0;
    OrderedMap<int32_t, PlyAncientWeapon> ancient_weapon_array;
    // Id of the worn cloth, which adds its wear bonus on top of the bonus for owning it.
    int32_t ancient_cloth_wear_id = 0;
    OrderedMap<int32_t, PlyAncientCloth> ancient_cloth_array;
    OrderedMap<int32_t, IdValuePair> skill_wear_array;
    OrderedMap<int32_t, PlySkill> skill_array;
    OrderedMap<int32_t, IdValuePair> artifact_wear_array;
    OrderedMap<int32_t, PlyArtifact> artifact_array;
    OrderedMap<int32_t, PlyBlood> blood_array;
    // Its watch count and energy buff feed the derived properties.
    PlyAdvertiseInfo advertise_info;
    // Loading merges stored items into this map by item id and does not clear it first.
    OrderedMap<int32_t, PlyItem> item_array;
    // Keyed by the 64-bit id of the piece.
    OrderedMap<int64_t, PlyEquip> equip_array;
    // Keyed by the type of the piece, so at most one piece of a type is worn.
    OrderedMap<int32_t, PlyEquip> wear_equip_array;
    OrderedMap<int32_t, PlyChallenge> challenge_array;
    OrderedMap<int32_t, PlyTalent> talent_array;
    OrderedMap<int32_t, PlyRoleTalent> role_talent_array;
    std::vector<int32_t> accumulative_advertise_array;
    OrderedMap<int32_t, PlyShopItem> shop_item_array;
    std::vector<int32_t> online_reward_array;
    OrderedMap<int32_t, PlyTask> task_array;
    OrderedMap<int32_t, PlyHonor> honor_array;
    OrderedMap<int32_t, PlyMonsterRecord> monster_record_array;
    OrderedMap<int32_t, IdValuePair> bag_rule_array;
    std::vector<std::string> active_code_array;
    OrderedMap<int32_t, PlyRoleForm> role_form_array;
    OrderedMap<int32_t, PlyBullet> bullet_array;
    OrderedMap<int32_t, PlySuperEquip> super_equip_array;

    // Derived and transient: never stored.
    OrderedMap<int32_t, PlyProperty> property_array;
    std::string tmp_active_code;
    // Skill group 1 to 6 to the id of the best owned skill of that group, 0 for none. The slots
    // must exist before recalculate runs, which is why the constructor creates them.
    OrderedMap<int32_t, int32_t> role_skill_array;
    std::vector<BigInteger> coinPerSecArray;
    std::vector<BigInteger> expPerSecArray;
    int32_t perTimer = 0;
    BigInteger perCoin;
    BigInteger perExp;
    int32_t map_battle_damage_show_state = 0;
    BigInteger map_battle_damage_show_pa;
    BigInteger map_battle_damage_show_ma;
    BigInteger map_battle_damage_show_pv;
    BigInteger map_battle_damage_show_mv;

    // Creates the fixed keys of the small maps and the advert record; levels and properties stay
    // at zero until Create or a load fills them.
    PlyPlayer();

    // The first-run player, with its properties derived.
    static PlyPlayer Create();

    // ---- Stored form ----
    // last_save_time is written as the game clock now; the record's own value stays.
    DBPlayer saveToData() const;
    // The same with last_save_time given: reads nothing but the record, so any thread may run it on a copy.
    DBPlayer saveToData(int32_t saveTime) const;
    // Fills this record from a stored form: absent keys keep what the record holds. Throws SaveFormatError
    // for a text-coded entry that does not read; the record may then be half-filled, so callers load into a
    // scratch copy.
    void loadFromData(const DBPlayer& data);

    // ---- Derived properties ----
    void recalculate(bool needTips);
    // Adds one bonus to the first map when the type is 1 and to the second otherwise. It changes
    // only the maps passed in, not the player.
    void addPropertyToVal(int32_t propertyType, int32_t propertyId, const BigInteger& addVal,
                          std::map<int32_t, BigInteger>& addValByTypeArray,
                          std::map<int32_t, BigInteger>& addValByRateArray) const;
    // Value from the last recalculate, with the rates already applied; 0 for an id that has no
    // entry.
    BigInteger getPropertyValue(int32_t id) const;
    // The summed rate behind that value, in ten-thousandths: 2500 means 25 percent.
    BigInteger getPropertyValue2(int32_t id) const;
    int32_t getArtifactValue(int32_t type) const;
    // Table parameter for a bullet at its current level; a bullet not owned is looked up as level
    // 0.
    int32_t getBulletValue(int32_t id) const;
    BigInteger getAttackInterval() const;
};
