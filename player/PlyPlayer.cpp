/*
 * Builds the player record and converts it to and from its stored form. Create makes a first-run
 * player; saveToData flattens the record into a DBPlayer, and loadFromData lays a DBPlayer over
 * whatever the record already holds. Scalars pass through one shared macro list in both
 * directions, while the small numbered maps, the collections and the advert record are copied by
 * hand, so a new collection needs a line in both methods. Loading does not derive the battle
 * properties again; recalculate has to follow it.
 */
#include "player/PlyPlayer.h"

#include "core/CommonUtil.h"

// Seeds the fixed keys of the small maps. The role skill slots matter most: recalculate only looks
// slots up and never adds one, so without these zeros no group would get its best skill.
PlyPlayer::PlyPlayer() {
    for (int32_t key = 1; key <= 6; ++key) role_skill_array.set(key, 0);
    for (int32_t key = 1; key <= 7; ++key) role_property_level_array.set(key, 0);
    for (int32_t key = 1; key <= 3; ++key) {
        lottery_level_array.set(key, 0);
        lottery_level_count_array.set(key, 0);
    }
    advertise_info = PlyAdvertiseInfo::Create();
}

// Starts from the constructor's zeros and raises what a new player needs to 1, including the three
// lottery levels that the constructor leaves at 0.
PlyPlayer PlyPlayer::Create() {
    PlyPlayer player;
    player.record_id = 1;
    player.coin = 0;
    player.diamond = 0;
    // Read once, so that both time stamps are equal.
    const int32_t now = CommonUtil::GetCurrentTime();
    player.create_time = now;
    player.last_save_time = now;
    player.level = 1;
    player.choose_level_id = 1;
    player.choose_level_level = 1;
    player.choose_map_id = 1;
    player.choose_map_level = 1;
    player.pass_max_map_id = 1;
    player.pass_max_map_level = 1;
    player.equip_level = 1;
    player.auto_refresh_boss = 1;
    for (int32_t key = 1; key <= 3; ++key) player.lottery_level_array.set(key, 1);
    // The reference is to the entry inside the map, so setting the level below changes the stored
    // skill.
    PlySkill& skill = player.skill_array.set(301001, PlySkill::Create(301001));
    skill.level = 1;
    // Must come last: it reads the chosen level and the starting skill set above. With level 1
    // that skill can also take its group slot.
    player.recalculate(true);
    return player;
}

namespace {

// Keys 1..n of a small map, read as they are stored (a missing key writes 0).
int32_t mapValue(const OrderedMap<int32_t, int32_t>& map, int32_t key) {
    const int32_t* value = map.find(key);
    return value ? *value : 0;
}

// Picks the DBPlayer entry of a numbered small-map key.
struct MapKeys {
    // Not owned; points into the record being loaded and is used only during that load.
    OrderedMap<int32_t, int32_t>* map;
    int32_t key;
};

// The map key is not written, because the loader takes it again from each record's id. DB appears
// only in the return type, so callers have to name both template arguments.
template <class Ply, class DB>
std::vector<DB> saveAll(const OrderedMap<int32_t, Ply>& map) {
    std::vector<DB> out;
    out.reserve(map.size());
    for (const auto& [key, value] : map) out.push_back(value.saveToDB());
    return out;
}

// Templated on the key because owned pieces are keyed by a 64-bit id and worn pieces by a 32-bit
// type.
template <class Key>
std::vector<DBEquip> saveEquip(const OrderedMap<Key, PlyEquip>& map) {
    std::vector<DBEquip> out;
    out.reserve(map.size());
    for (const auto& [key, value] : map) out.push_back(value.saveToDB());
    return out;
}

// Separate from saveAll because IdValuePair is converted by a free function and not by a method of
// its own.
std::vector<DBIdValuePair> savePairs(const OrderedMap<int32_t, IdValuePair>& map) {
    std::vector<DBIdValuePair> out;
    out.reserve(map.size());
    for (const auto& [key, value] : map) out.push_back(saveToDB(value));
    return out;
}

// Present list: the map is emptied and refilled, each record under its id.
template <class Ply, class DB>
void replaceAll(OrderedMap<int32_t, Ply>& map, const std::optional<std::vector<DB>>& stored) {
    // An absent list leaves the map alone, while a present but empty one goes on to clear it.
    if (!stored) return;
    map.clear();
    for (const DB& db : *stored) {
        Ply record;
        record.LoadFromDB(db);
        map.set(record.id, std::move(record));
    }
}

// The same rule as replaceAll, for pairs, which are read by a free function.
void replacePairs(OrderedMap<int32_t, IdValuePair>& map, const std::optional<std::vector<DBIdValuePair>>& stored) {
    if (!stored) return;
    map.clear();
    for (const DBIdValuePair& db : *stored) {
        IdValuePair pair;
        LoadFromDB(pair, db);
        map.set(pair.id, pair);
    }
}

// Items are added to what the map holds.
void mergeItems(OrderedMap<int32_t, PlyItem>& map, const std::optional<std::vector<DBItem>>& stored) {
    // There is no clear here, unlike in replaceAll: an item the record holds but the save does not
    // list stays in the map.
    if (!stored) return;
    for (const DBItem& db : *stored) {
        PlyItem item;
        item.LoadFromDB(db);
        map.set(item.id, std::move(item));
    }
}

// For lists whose elements have the same type in the record and in the stored form, so the whole
// vector is copied over.
template <class T>
void replaceList(std::vector<T>& list, const std::optional<std::vector<T>>& stored) {
    if (stored) list = *stored;
}

// Reads a big number from its decimal text. The text is parsed before the field is touched, so a
// bad text leaves this field as it was, though fields loaded earlier keep their new values.
void loadBig(BigInteger& field, const std::optional<std::string>& text, const char* key) {
    // Empty text counts as absent, not as zero and not as an error.
    if (!text || text->empty()) return;
    std::optional<BigInteger> value = BigInteger::tryParse(*text);
    if (!value) throw SaveFormatError(std::string("save key \"") + key + "\": not a decimal number");
    field = std::move(*value);
}

}  // namespace

// Reads the game clock, so a thread working on a copy should use the overload that is given the
// time.
DBPlayer PlyPlayer::saveToData() const { return saveToData(CommonUtil::GetCurrentTime()); }

DBPlayer PlyPlayer::saveToData(int32_t saveTime) const {
    DBPlayer d;
// The scalar list calls VK_SAVE(kind, name) for its entries, and the kind is pasted onto VK_SAVE_
// to choose one of these conversions.
#define VK_SAVE_I64(name) d.name = name;
#define VK_SAVE_I32(name) d.name = name;
// Big numbers are stored as text, which loadBig parses again on the way in.
#define VK_SAVE_BIG(name) d.name = name.toString();
// MAP entries expand to nothing here, since the numbered keys are written by hand below.
#define VK_SAVE_MAP(name)
#define VK_SAVE(kind, name) VK_SAVE_##kind(name)
    // The save time is assigned after this expansion, so the given time is the one that stands in
    // the result.
    VK_DB_PLAYER_SCALARS(VK_SAVE)
#undef VK_SAVE
#undef VK_SAVE_I64
#undef VK_SAVE_I32
#undef VK_SAVE_BIG
#undef VK_SAVE_MAP
    d.last_save_time = saveTime;

    // Each numbered key becomes a field of its own. The same thirteen pairs appear in the table in
    // loadFromData, and the two must stay in step.
    d.role_property_level_1 = mapValue(role_property_level_array, 1);
    d.role_property_level_2 = mapValue(role_property_level_array, 2);
    d.role_property_level_3 = mapValue(role_property_level_array, 3);
    d.role_property_level_4 = mapValue(role_property_level_array, 4);
    d.role_property_level_5 = mapValue(role_property_level_array, 5);
    d.role_property_level_6 = mapValue(role_property_level_array, 6);
    d.role_property_level_7 = mapValue(role_property_level_array, 7);
    d.lottery_level_1 = mapValue(lottery_level_array, 1);
    d.lottery_level_2 = mapValue(lottery_level_array, 2);
    d.lottery_level_3 = mapValue(lottery_level_array, 3);
    d.lottery_level_count_1 = mapValue(lottery_level_count_array, 1);
    d.lottery_level_count_2 = mapValue(lottery_level_count_array, 2);
    d.lottery_level_count_3 = mapValue(lottery_level_count_array, 3);

    // From here on the fields are set even when a collection is empty. The loader can then tell an
    // emptied collection, which clears the map, from an absent one, which keeps it.
    d.advertise_info = advertise_info.saveToDB();
    d.item_array = saveAll<PlyItem, DBItem>(item_array);
    d.equip_array = saveEquip(equip_array);
    d.wear_equip_array = saveEquip(wear_equip_array);
    d.skill_array = saveAll<PlySkill, DBSkill>(skill_array);
    d.challenge_array = saveAll<PlyChallenge, DBChallenge>(challenge_array);
    d.talent_array = saveAll<PlyTalent, DBTalent>(talent_array);
    d.artifact_array = saveAll<PlyArtifact, DBArtifact>(artifact_array);
    d.role_talent_array = saveAll<PlyRoleTalent, DBRoleTalent>(role_talent_array);
    d.accumulative_advertise_array = accumulative_advertise_array;
    d.shop_item_array = saveAll<PlyShopItem, DBShopItem>(shop_item_array);
    d.online_reward_array = online_reward_array;
    d.task_array = saveAll<PlyTask, DBTask>(task_array);
    d.honor_array = saveAll<PlyHonor, DBHonor>(honor_array);
    d.monster_record_array = saveAll<PlyMonsterRecord, DBMonsterRecord>(monster_record_array);
    d.bag_rule_array = savePairs(bag_rule_array);
    d.active_code_array = active_code_array;
    d.role_form_array = saveAll<PlyRoleForm, DBRoleForm>(role_form_array);
    d.hook_item_array = saveAll<PlyItem, DBItem>(hook_item_array);
    d.ancient_weapon_array = saveAll<PlyAncientWeapon, DBAncientWeapon>(ancient_weapon_array);
    d.ancient_cloth_array = saveAll<PlyAncientCloth, DBAncientCloth>(ancient_cloth_array);
    d.skill_wear_array = savePairs(skill_wear_array);
    d.artifact_wear_array = savePairs(artifact_wear_array);
    d.spirit_talent_array = saveAll<PlySpiritTalent, DBSpiritTalent>(spirit_talent_array);
    d.blood_array = saveAll<PlyBlood, DBBlood>(blood_array);
    d.bullet_array = saveAll<PlyBullet, DBBullet>(bullet_array);
    d.super_equip_array = saveAll<PlySuperEquip, DBSuperEquip>(super_equip_array);
    return d;
}

// Goes through scalars, numbered maps, the advert record and then the collections, writing
// straight into this record. An exception part way leaves the earlier steps applied.
void PlyPlayer::loadFromData(const DBPlayer& data) {
    // Absent integer keys keep the value the record already holds, as big numbers do: a save without
    // record_id must not restart the piece ids at 0.
#define VK_LOAD_I64(name) \
    if (data.name) name = *data.name;
#define VK_LOAD_I32(name) \
    if (data.name) name = *data.name;
// The field name is turned into text so that the error can say which key did not read.
#define VK_LOAD_BIG(name) loadBig(name, data.name, #name);
#define VK_LOAD_MAP(name)
#define VK_LOAD(kind, name) VK_LOAD_##kind(name)
    VK_DB_PLAYER_SCALARS(VK_LOAD)
#undef VK_LOAD
#undef VK_LOAD_I64
#undef VK_LOAD_I32
#undef VK_LOAD_BIG
#undef VK_LOAD_MAP

    const std::pair<const std::optional<int32_t>*, MapKeys> numbered[] = {
        {&data.role_property_level_1, {&role_property_level_array, 1}},
        {&data.role_property_level_2, {&role_property_level_array, 2}},
        {&data.role_property_level_3, {&role_property_level_array, 3}},
        {&data.role_property_level_4, {&role_property_level_array, 4}},
        {&data.role_property_level_5, {&role_property_level_array, 5}},
        {&data.role_property_level_6, {&role_property_level_array, 6}},
        {&data.role_property_level_7, {&role_property_level_array, 7}},
        {&data.lottery_level_1, {&lottery_level_array, 1}},
        {&data.lottery_level_2, {&lottery_level_array, 2}},
        {&data.lottery_level_3, {&lottery_level_array, 3}},
        {&data.lottery_level_count_1, {&lottery_level_count_array, 1}},
        {&data.lottery_level_count_2, {&lottery_level_count_array, 2}},
        {&data.lottery_level_count_3, {&lottery_level_count_array, 3}},
    };
    // The outer star reaches the optional and the double star its value; a missing level therefore
    // keeps the entry the map already has, such as the constructor's 0.
    for (const auto& [stored, target] : numbered)
        if (*stored) target.map->set(target.key, **stored);

    if (data.advertise_info) advertise_info.LoadFromDB(*data.advertise_info);

    mergeItems(item_array, data.item_array);
    mergeItems(hook_item_array, data.hook_item_array);

    // Owned pieces are keyed by the id of the piece, so several of one type can be held together.
    if (data.equip_array) {
        equip_array.clear();
        for (const DBEquip& db : *data.equip_array) {
            PlyEquip piece;
            piece.LoadFromDB(db);
            equip_array.set(piece.id, std::move(piece));
        }
    }
    if (data.wear_equip_array) {
        wear_equip_array.clear();
        // Worn pieces are keyed by type instead, which gives each type a single place.
        for (const DBEquip& db : *data.wear_equip_array) {
            PlyEquip piece;
            piece.LoadFromDB(db);
            wear_equip_array.set(piece.type, std::move(piece));
        }
    }

    replaceAll(skill_array, data.skill_array);
    replaceAll(challenge_array, data.challenge_array);
    replaceAll(talent_array, data.talent_array);
    replaceAll(artifact_array, data.artifact_array);
    replaceAll(role_talent_array, data.role_talent_array);
    replaceAll(shop_item_array, data.shop_item_array);
    replaceAll(task_array, data.task_array);
    replaceAll(honor_array, data.honor_array);
    replaceAll(monster_record_array, data.monster_record_array);
    replaceAll(role_form_array, data.role_form_array);
    replaceAll(bullet_array, data.bullet_array);
    replaceAll(super_equip_array, data.super_equip_array);
    replacePairs(bag_rule_array, data.bag_rule_array);
    replacePairs(skill_wear_array, data.skill_wear_array);
    replaceAll(blood_array, data.blood_array);
    replacePairs(artifact_wear_array, data.artifact_wear_array);
    replaceAll(ancient_weapon_array, data.ancient_weapon_array);
    replaceAll(ancient_cloth_array, data.ancient_cloth_array);
    replaceAll(spirit_talent_array, data.spirit_talent_array);

    replaceList(accumulative_advertise_array, data.accumulative_advertise_array);
    replaceList(online_reward_array, data.online_reward_array);
    replaceList(active_code_array, data.active_code_array);
}
