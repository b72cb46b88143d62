/*
 * Fills the configuration tables from JSON texts and answers lookups over them. A load clears
 * everything, then takes the tables one at a time: text, parsed document, one record per row,
 * stored under its key. Some tables also pass each stored record to a callback that files a
 * pointer to it in a derived index, so an index owns nothing and is valid only as long as its
 * table. The query methods are const and read what the load left behind, so a load has to come
 * first. Bad input surfaces as a ConfigLoadError, while a lookup that finds nothing gives a
 * default, null or an empty map.
 */
#include "masterdata/MasterManager.h"

#include <utility>

#include "core/CommonUtil.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"

namespace {

// Describes a row for an error: its id when it has one that reads as an int.
std::string rowLabel(const platform::JsonValue& row) {
    // The isObject test comes first so that find is called only on objects. A row without an int
    // id gives empty text, which lets callers append the result unconditionally.
    const platform::JsonValue* id = row.isObject() ? row.find("id") : nullptr;
    if (id && id->isInt()) return " (row id " + std::to_string(id->asInt()) + ")";
    return {};
}

// This overload and the next give loadTable one spelling for both key types, int and text, when it
// reports a repeated key.
std::string keyText(int32_t key) { return std::to_string(key); }
const std::string& keyText(const std::string& key) { return key; }

// Reads one table: each element becomes a record under its key, then onAdded sees the stored record.
// A repeated key stops the load at that row; the rows before it stay.
template <class K, class T, class KeyOf, class OnAdded>
void loadTable(const MasterManager::TextSource& source, const std::string& path, OrderedMap<K, T>& table,
               const char* keyName, KeyOf keyOf, OnAdded onAdded) {
    std::optional<std::string> text = source(path);
    // Problems with the whole text use row -1 and an empty key, which ConfigLoadError leaves out
    // of its message.
    if (!text) throw ConfigLoadError(path, -1, "", "the resource is missing");

    // Declared outside the try because the rows below point into it; it has to outlive the loop.
    platform::JsonValue document;
    try {
        document = platform::parseJson(*text);
    } catch (const platform::JsonError& e) {
        // Parser errors are rethrown with the path added, so a caller of the load handles one
        // exception type for bad content.
        throw ConfigLoadError(path, -1, "", std::string("not valid JSON: ") + e.what());
    }
    if (!document.isArray() && !document.isObject())
        throw ConfigLoadError(path, -1, "", std::string("the top level is ") + platform::jsonKindName(document.kind()) +
                                                ", not an array or object");

    // An array and an object are both accepted at the top level and walked the same way. The index
    // i counts from 0 and is the row number that errors report.
    const std::vector<const platform::JsonValue*> rows = document.sequence();
    for (size_t i = 0; i < rows.size(); ++i) {
        const platform::JsonValue& row = *rows[i];
        const int rowIndex = static_cast<int>(i);
        if (!row.isObject())
            throw ConfigLoadError(path, rowIndex, "",
                                  std::string("the row is ") + platform::jsonKindName(row.kind()) + ", not an object");
        try {
            // The record's constructor does the field reading, so a missing or mistyped field
            // shows up here as an exception, before the table has been touched.
            T record(row);
            // The key is taken as its own copy before the record is moved into the table; reading
            // it afterwards would look at a moved-from record.
            K key = keyOf(record);
            // The ConfigLoadError thrown here passes both handlers below untouched, since it
            // derives from std::runtime_error and is neither of the types they catch.
            if (table.contains(key))
                throw ConfigLoadError(path, rowIndex, keyName, "repeated key " + keyText(key));
            table.add(key, std::move(record));
            // The callback gets the record found in the table, not the local one. Index callbacks
            // keep its address, and the local record is gone at the end of this iteration.
            onAdded(*table.find(key));
        } catch (const ConfigFieldError& e) {
            // The field error knows its key but not its file or row; both are added here, along
            // with the row's id when it is readable.
            throw ConfigLoadError(path, rowIndex, e.key(), e.what() + rowLabel(row));
        } catch (const platform::JsonError& e) {
            throw ConfigLoadError(path, rowIndex, "", e.what() + rowLabel(row));
        }
    }
}

// Plain form for tables without a derived index: the record's id field is the key and the callback
// does nothing.
template <class T>
void loadById(const MasterManager::TextSource& source, const std::string& path, MstTable<T>& table) {
    loadTable(source, path, table, "id", [](const T& r) { return r.id; }, [](const T&) {});
}

// Same keying by id, with a callback run once for each stored row, in row order. The callers use
// it to build the derived indexes during the load.
template <class T, class OnAdded>
void loadById(const MasterManager::TextSource& source, const std::string& path, MstTable<T>& table,
              OnAdded onAdded) {
    loadTable(source, path, table, "id", [](const T& r) { return r.id; }, onAdded);
}

// Gives lookups that return a reference something to return when a key is absent. There is one
// shared instance per map type, built on first use and kept until the program ends, so the
// reference does not dangle.
template <class Map>
const Map& emptyOf() {
    static const Map empty;
    return empty;
}

const std::string kFileGameUIConfig = "Config/GameUIConfig";

}  // namespace

// Builds the message from the parts that apply. File "Config/MstItemConfig", row 2, key "id" and
// reason "repeated key 7" give: Config/MstItemConfig: row 2: key "id": repeated key 7. Row 0 is a
// real row and is printed; only negative rows are left out. The base class is initialised before
// the members, so file and key are still intact when the text is built and are moved from
// afterwards.
ConfigLoadError::ConfigLoadError(std::string file, int row, std::string key, const std::string& reason)
    : std::runtime_error(file + (row >= 0 ? ": row " + std::to_string(row) : std::string()) +
                         (key.empty() ? std::string() : ": key \"" + key + "\"") + ": " + reason),
      file_(std::move(file)),
      row_(row),
      key_(std::move(key)),
      reason_(reason) {}

// The list is kept by hand beside the calls in InitFrom, which does not read it. A table added,
// removed or moved there needs the same change here, or the promised load order no longer holds.
const std::vector<std::string>& MasterManager::tablePaths() {
    static const std::vector<std::string> paths = {
        "Config/GameUIConfig",           "Config/MstItemConfig",
        "Config/MstLevelConfig",         "Config/MstAccumulativeAdvertiseConfig",
        "Config/MstArtifactConfig",      "Config/MstChallengeConfig",
        "Config/MstGoldFingerConfig",    "Config/MstLotteryConfig",
        "Config/MstMapConfig",           "Config/MstMonsterRecordConfig",
        "Config/MstOnlineRewardConfig",  "Config/MstParamConfig",
        "Config/MstRoleFormConfig",      "Config/MstRoleStarConfig",
        "Config/MstRoleTalentConfig",    "Config/MstShopConfig",
        "Config/MstSignConfig",          "Config/MstSkillConfig",
        "Config/MstSkillUpgradeConfig",  "Config/MstSkillStarConfig",
        "Config/MstSwordStarConfig",     "Config/MstSwordAdvanceConfig",
        "Config/MstTalentConfig",        "Config/MstTaskConfig",
        "Config/MstHonorConfig",         "Config/MstTowerConfig",
        "Config/MstEquipDropConfig",     "Config/MstEquipBaseConfig",
        "Config/MstEquipFirstNameConfig", "Config/MstEquipModelConfig",
        "Config/MstEquipWordConfig",     "Config/MstEquipPropertyConfig",
        "Config/MstEquipUpgradeConfig",  "Config/MstLevelNameConfig",
        "Config/MstEquipLevelConfig",    "Config/MstRolePropertyConfig",
        "Config/MstLotteryLevelConfig",  "Config/MstChipUpgradeConfig",
        "Config/MstAncientWeaponConfig", "Config/MstAncientClothConfig",
        "Config/MstSpiritTalentConfig",  "Config/MstSpiritTalentPointConfig",
        "Config/MstBulletConfig",        "Config/MstSuperEquipConfig",
        "Config/MstSuperEquipWashConfig", "Config/MstGodLevelConfig",
    };
    return paths;
}

// Only supplies the engine's resource loader as the text source; all the loading is in InitFrom,
// so both entry points behave alike.
void MasterManager::Init() {
    InitFrom([](std::string_view path) { return engine::Resources::loadText(path); });
}

// Derived indexes are emptied together with their tables because they hold raw pointers to the
// records. A new table or index must be added here too: a table left full would make a second load
// fail on its first repeated key, and an index left full would keep pointers to destroyed records.
void MasterManager::clearTables() {
    uiConfigDict.clear();
    MstItemDict.clear();
    MstLevelDict.clear();
    MstAccumulativeAdvertiseDict.clear();
    MstArtifactDict.clear();
    MstChallengeDict.clear();
    MstGoldFingerDict.clear();
    MstLotteryDict.clear();
    MstLotteryDictByGroup.clear();
    MstMapDict.clear();
    MstMonsterRecordDict.clear();
    MstMonsterRecordDictByType.clear();
    MstOnlineRewardDict.clear();
    MstParamDict.clear();
    MstRoleFormDict.clear();
    MstRoleStarDict.clear();
    MstRoleTalentDict.clear();
    MstShopDict.clear();
    MstSignDict.clear();
    MstSkillDict.clear();
    MstSkillUpgradeDict.clear();
    MstSkillStarDict.clear();
    MstSwordStarDict.clear();
    MstTalentDict.clear();
    MstTalentDictByGroup.clear();
    MstTaskDict.clear();
    MstTaskDictByType.clear();
    MstHonorDict.clear();
    MstHonorDictByType.clear();
    MstTowerDict.clear();
    MstEquipDropDict.clear();
    MstEquipBaseDict.clear();
    MstEquipBaseDictByLevel.clear();
    MstEquipFirstNameDict.clear();
    MstEquipModelDict.clear();
    MstEquipWordDict.clear();
    MstEquipPropertyDict.clear();
    MstEquipPropertyDictByLevel.clear();
    MstEquipUpgradeDict.clear();
    MstLevelNameDict.clear();
    MstEquipLevelDict.clear();
    MstSwordAdvanceDict.clear();
    MstRolePropertyDict.clear();
    MstLotteryLevelDict.clear();
    MstChipUpgradeDict.clear();
    MstAncientWeaponDict.clear();
    MstAncientWeaponDictByType.clear();
    MstAncientClothDict.clear();
    MstSpiritTalentDict.clear();
    MstSpiritTalentPointDict.clear();
    MstBulletDict.clear();
    MstSuperEquipDict.clear();
    MstSuperEquipWashDict.clear();
    MstGodLevelDict.clear();
}

// Clearing first makes the load repeatable, but it also invalidates record pointers that callers
// kept from an earlier load. Nothing is rolled back on an exception: the failing table keeps the
// rows before the bad one, and so does its index.
void MasterManager::InitFrom(const TextSource& source) {
    engine::Debug::Log("MasterManager init");
    clearTables();

    // The one table keyed by text: the row's name is the key, so two rows with the same name stop
    // the load.
    loadTable(source, kFileGameUIConfig, uiConfigDict, "name", [](const UIConfig& r) { return r.name; },
              [](const UIConfig&) {});
    loadById(source, "Config/MstItemConfig", MstItemDict);
    loadById(source, "Config/MstLevelConfig", MstLevelDict);
    loadById(source, "Config/MstAccumulativeAdvertiseConfig", MstAccumulativeAdvertiseDict);
    loadById(source, "Config/MstArtifactConfig", MstArtifactDict);
    loadById(source, "Config/MstChallengeConfig", MstChallengeDict);
    loadById(source, "Config/MstGoldFingerConfig", MstGoldFingerDict);
    // Three levels: group, then lib_type, then id. getLotteryArrayByGroup returns the innermost
    // map, so the rows of one pool keep the order in which they were loaded.
    loadById(source, "Config/MstLotteryConfig", MstLotteryDict, [this](const MstLottery& r) {
        MstLotteryDictByGroup.getOrAdd(r.group).getOrAdd(r.lib_type).set(r.id, &r);
    });
    loadById(source, "Config/MstMapConfig", MstMapDict);
    // Despite the index's name, the outer key is monster_id and the inner key is level.
    loadById(source, "Config/MstMonsterRecordConfig", MstMonsterRecordDict, [this](const MstMonsterRecord& r) {
        MstMonsterRecordDictByType.getOrAdd(r.monster_id).set(r.level, &r);
    });
    loadById(source, "Config/MstOnlineRewardConfig", MstOnlineRewardDict);
    loadById(source, "Config/MstParamConfig", MstParamDict);
    loadById(source, "Config/MstRoleFormConfig", MstRoleFormDict);
    loadById(source, "Config/MstRoleStarConfig", MstRoleStarDict);
    loadById(source, "Config/MstRoleTalentConfig", MstRoleTalentDict);
    loadById(source, "Config/MstShopConfig", MstShopDict);
    loadById(source, "Config/MstSignConfig", MstSignDict);
    loadById(source, "Config/MstSkillConfig", MstSkillDict);
    loadById(source, "Config/MstSkillUpgradeConfig", MstSkillUpgradeDict);
    loadById(source, "Config/MstSkillStarConfig", MstSkillStarDict);
    loadById(source, "Config/MstSwordStarConfig", MstSwordStarDict);
    loadById(source, "Config/MstSwordAdvanceConfig", MstSwordAdvanceDict);
    // Three levels again, but the innermost key is pos, not id, which lets getTalentByGroup reach
    // a single talent by its coordinates.
    loadById(source, "Config/MstTalentConfig", MstTalentDict, [this](const MstTalent& r) {
        MstTalentDictByGroup.getOrAdd(r.group).getOrAdd(r.floor).set(r.pos, &r);
    });
    // Grouped by finish_type; task_type is not indexed, and getTaskArrayByTaskType scans the table
    // for it.
    loadById(source, "Config/MstTaskConfig", MstTaskDict,
             [this](const MstTask& r) { MstTaskDictByType.getOrAdd(r.finish_type).set(r.id, &r); });
    loadById(source, "Config/MstHonorConfig", MstHonorDict,
             [this](const MstHonor& r) { MstHonorDictByType.getOrAdd(r.finish_type).set(r.id, &r); });
    loadById(source, "Config/MstTowerConfig", MstTowerDict);
    loadById(source, "Config/MstEquipDropConfig", MstEquipDropDict);
    // The outer key is level and the inner key is quality, the same order as the arguments of
    // getEquipBase.
    loadById(source, "Config/MstEquipBaseConfig", MstEquipBaseDict,
             [this](const MstEquipBase& r) { MstEquipBaseDictByLevel.getOrAdd(r.level).set(r.quality, &r); });
    loadById(source, "Config/MstEquipFirstNameConfig", MstEquipFirstNameDict);
    loadById(source, "Config/MstEquipModelConfig", MstEquipModelDict);
    loadById(source, "Config/MstEquipWordConfig", MstEquipWordDict);
    // The outer key is word_id and level is the inner key, although the index is named after the
    // level.
    loadById(source, "Config/MstEquipPropertyConfig", MstEquipPropertyDict, [this](const MstEquipProperty& r) {
        MstEquipPropertyDictByLevel.getOrAdd(r.word_id).set(r.level, &r);
    });
    loadById(source, "Config/MstEquipUpgradeConfig", MstEquipUpgradeDict);
    loadById(source, "Config/MstLevelNameConfig", MstLevelNameDict);
    loadById(source, "Config/MstEquipLevelConfig", MstEquipLevelDict);
    loadById(source, "Config/MstRolePropertyConfig", MstRolePropertyDict);
    loadById(source, "Config/MstLotteryLevelConfig", MstLotteryLevelDict);
    loadById(source, "Config/MstChipUpgradeConfig", MstChipUpgradeDict);
    // The inner key is level, so a caller holding the map for one type can find a weapon by its
    // level directly.
    loadById(source, "Config/MstAncientWeaponConfig", MstAncientWeaponDict, [this](const MstAncientWeapon& r) {
        MstAncientWeaponDictByType.getOrAdd(r.type).set(r.level, &r);
    });
    loadById(source, "Config/MstAncientClothConfig", MstAncientClothDict);
    loadById(source, "Config/MstSpiritTalentConfig", MstSpiritTalentDict);
    loadById(source, "Config/MstSpiritTalentPointConfig", MstSpiritTalentPointDict);
    loadById(source, "Config/MstBulletConfig", MstBulletDict);
    loadById(source, "Config/MstSuperEquipConfig", MstSuperEquipDict);
    loadById(source, "Config/MstSuperEquipWashConfig", MstSuperEquipWashDict);
    loadById(source, "Config/MstGodLevelConfig", MstGodLevelDict);
}

// ---- Item helpers ----

std::string MasterManager::getItemName(int32_t id) const {
    const MstItem* item = getItem(id);
    return item ? item->name : std::string();
}

std::string MasterManager::getItemPath(int32_t id) const {
    const MstItem* item = getItem(id);
    return item ? item->path : std::string();
}

int32_t MasterManager::getItemQuality(int32_t id) const {
    const MstItem* item = getItem(id);
    return item ? item->quality : 1;
}

int32_t MasterManager::getItemBagType(int32_t id) const {
    const MstItem* item = getItem(id);
    return item ? item->bag_type : 1;
}

// An absent item gives plain empty text with no colour markup around it, so callers can still test
// the result for emptiness.
std::string MasterManager::getItemNameWithColor(int32_t id) const {
    const MstItem* item = getItem(id);
    if (!item) return std::string();
    return CommonUtil::GetColorString(item->name, CommonUtil::getColorByQuality(item->quality));
}

// ---- Frames ----

std::string MasterManager::getItemQualityPath(int32_t quality) {
    int32_t frame = (quality >= 1 && quality <= 4) ? quality : (quality >= 5 && quality <= 7) ? 5 : 1;
    return "Images/quillane/ui_2/quality_" + std::to_string(frame);
}

// Same mapping as the item frames, but another folder and no underscore before the number: 6 gives
// quality5.
std::string MasterManager::getArtifactQualityPath(int32_t quality) {
    int32_t frame = (quality >= 1 && quality <= 4) ? quality : (quality >= 5 && quality <= 7) ? 5 : 1;
    return "Images/quillane/ui/quality" + std::to_string(frame);
}

// Here 5 and 6 have separate frames and 7 is out of range: 6 gives talent_frame_quality_6, while 7
// gives talent_frame_quality_1.
std::string MasterManager::getTalentQualityPath(int32_t quality) {
    int32_t frame = (quality >= 1 && quality <= 6) ? quality : 1;
    return "Images/xiangsu/teshu/ui/talent_frame_quality_" + std::to_string(frame);
}

// ---- Derived indexes ----

const MstRowMap<MstLottery>& MasterManager::getLotteryArrayByGroup(int32_t group, int32_t libId) const {
    if (const auto* pools = MstLotteryDictByGroup.find(group))
        if (const auto* pool = pools->find(libId)) return *pool;
    return emptyOf<MstRowMap<MstLottery>>();
}

const MstMonsterRecord* MasterManager::getMonsterRecordByIdAndLevel(int32_t id, int32_t level) const {
    // The inner map stores pointers, so find returns a pointer to a pointer; it is tested for null
    // before the one dereference that yields the record.
    if (const auto* levels = MstMonsterRecordDictByType.find(id))
        if (const MstMonsterRecord* const* record = levels->find(level)) return *record;
    return nullptr;
}

const MstRowMap<MstMonsterRecord>& MasterManager::getMonsterRecordArray(int32_t id) const {
    if (const auto* levels = MstMonsterRecordDictByType.find(id)) return *levels;
    return emptyOf<MstRowMap<MstMonsterRecord>>();
}

// Each level is searched only if the one above was found, so a miss at group, floor or pos falls
// through to the same null. Using find rather than getOrAdd keeps a query from adding empty
// entries.
const MstTalent* MasterManager::getTalentByGroup(int32_t group, int32_t floor, int32_t pos) const {
    if (const auto* floors = MstTalentDictByGroup.find(group))
        if (const auto* positions = floors->find(floor))
            if (const MstTalent* const* talent = positions->find(pos)) return *talent;
    return nullptr;
}

const MstRowMap<MstTask>& MasterManager::getTaskArrayByFinishType(int32_t type) const {
    if (const auto* tasks = MstTaskDictByType.find(type)) return *tasks;
    return emptyOf<MstRowMap<MstTask>>();
}

const MstRowMap<MstHonor>& MasterManager::getHonorArrayByFinishType(int32_t type) const {
    if (const auto* honors = MstHonorDictByType.find(type)) return *honors;
    return emptyOf<MstRowMap<MstHonor>>();
}

// Takes the level first, then the quality. Both are ints, so swapped arguments compile and simply
// look up a different pair.
const MstEquipBase* MasterManager::getEquipBase(int32_t level, int32_t quality) const {
    if (const auto* qualities = MstEquipBaseDictByLevel.find(level))
        if (const MstEquipBase* const* base = qualities->find(quality)) return *base;
    return nullptr;
}

const MstEquipProperty* MasterManager::getEquipProperty(int32_t wordId, int32_t level) const {
    if (const auto* levels = MstEquipPropertyDictByLevel.find(wordId))
        if (const MstEquipProperty* const* property = levels->find(level)) return *property;
    return nullptr;
}

const MstRowMap<MstAncientWeapon>& MasterManager::getAncientWeaponArrayByType(int32_t type) const {
    if (const auto* weapons = MstAncientWeaponDictByType.find(type)) return *weapons;
    return emptyOf<MstRowMap<MstAncientWeapon>>();
}

// ---- Scans ----

std::vector<const MstShop*> MasterManager::getShopArrayByType(int32_t type) const {
    std::vector<const MstShop*> out;
    // Binding by reference matters: the addresses collected here must be those of the table's
    // records, not of a loop copy. The same holds for the other scans that return pointers.
    for (const auto& [id, shop] : MstShopDict)
        if (shop.shop_id == type) out.push_back(&shop);
    return out;
}

std::vector<const MstTask*> MasterManager::getTaskArrayByTaskType(int32_t type) const {
    std::vector<const MstTask*> out;
    for (const auto& [id, task] : MstTaskDict)
        if (task.task_type == type) out.push_back(&task);
    return out;
}

// Turns the matching rows into a weighted pool: id is the row's id and value its weight. The pairs
// are copies, so the list stays usable on its own. No match gives an empty list.
std::vector<IdValuePair> MasterManager::getSuperEquipWashArray(int32_t type) const {
    std::vector<IdValuePair> out;
    for (const auto& [id, wash] : MstSuperEquipWashDict)
        if (wash.type == type) out.push_back(IdValuePair::Create(wash.id, wash.weight));
    return out;
}

const MstEquipUpgrade* MasterManager::getEquipUpgrade(int32_t level) const {
    // Both ends of a band are inclusive. With bands 1 to 10 and 11 to 20, level 10 gives the first
    // and level 11 the second. Where bands overlap, the earlier row wins, so row order matters; a
    // level in a gap gives null.
    for (const auto& [id, band] : MstEquipUpgradeDict)
        if (band.min_level <= level && band.max_level >= level) return &band;
    return nullptr;
}

// ---- Uniform picks ----

int32_t MasterManager::getRandomEquipFirstName(int32_t quality) const {
    // Matching ids are gathered first so that the draw is one index into a list holding only
    // candidates.
    std::vector<int32_t> ids;
    for (const auto& [id, name] : MstEquipFirstNameDict)
        if (name.quality == quality) ids.push_back(name.id);
    if (ids.empty()) {
        // Nothing to draw from: no prefix rather than a read past the end.
        engine::Debug::LogError("getRandomEquipFirstName: no name prefix for quality " + std::to_string(quality));
        return 0;
    }
    return ids[static_cast<size_t>(CommonUtil::RandomListIndex(static_cast<int>(ids.size())))];
}

int32_t MasterManager::getRandomEquipModel(int32_t type) const {
    std::vector<int32_t> ids;
    for (const auto& [id, model] : MstEquipModelDict)
        if (model.equip_type == type) ids.push_back(model.id);
    // The empty case must be handled before the draw, since an empty list has no valid index. The
    // 0 returned means no model, so callers need to check for it before looking the id up.
    if (ids.empty()) {
        engine::Debug::LogError("getRandomEquipModel: no model for equipment type " + std::to_string(type));
        return 0;
    }
    return ids[static_cast<size_t>(CommonUtil::RandomListIndex(static_cast<int>(ids.size())))];
}

// A fixed mapping that reads no table, so it works before any load. Types 3 and 4 share 1002,
// types 2 and 5 share 1003, and an unknown type gets the same 1001 as type 1.
int32_t MasterManager::getBaseWordIdByType(int32_t type) {
    switch (type) {
    case 1: return 1001;
    case 2: return 1003;
    case 3: return 1002;
    case 4: return 1002;
    case 5: return 1003;
    default: return 1001;
    }
}
