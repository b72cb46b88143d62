#pragma once
// The game's static configuration: every table read once at start-up, then read-only.
//
// Tables iterate in the row order of their file. Lookups by key give nullptr for an absent key; the
// lookups that hand out a whole inner map give an empty map when the key is absent; scans build a new
// list on every call. Records stay at the same address for the life of the tables.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "masterdata/ConfigError.h"
#include "masterdata/ConfigRecords.h"
#include "masterdata/MstEquipTables.h"
#include "masterdata/MstFightTables.h"
#include "masterdata/MstGearTables.h"
#include "masterdata/MstHeroTables.h"
#include "masterdata/MstItemTables.h"
#include "masterdata/MstRewardTables.h"
#include "masterdata/OrderedMap.h"

template <class T>
using MstTable = OrderedMap<int32_t, T>;
template <class T>
using MstRowMap = OrderedMap<int32_t, const T*>;

class MasterManager : public Singleton<MasterManager> {
public:
    // Gives the text of a table by its resource path ("Config/MstItemConfig"), or nullopt when missing.
    using TextSource = std::function<std::optional<std::string>(std::string_view path)>;

    MasterManager() = default;

    // Loads every table from the game's resources. Throws ConfigLoadError naming the file, the row and
    // the key of the first problem; the tables before it keep their rows, the rest stay empty.
    void Init() override;
    // The same load from another source of texts (tests, tools).
    void InitFrom(const TextSource& source);

    // The resource paths of the tables, in load order.
    static const std::vector<std::string>& tablePaths();

    OrderedMap<std::string, UIConfigRow> uiConfigDict;
    MstTable<MstItem> MstItemDict;
    MstTable<MstLevel> MstLevelDict;
    MstTable<MstAccumulativeAdvertise> MstAccumulativeAdvertiseDict;
    MstTable<MstArtifact> MstArtifactDict;
    MstTable<MstChallenge> MstChallengeDict;
    MstTable<MstGoldFinger> MstGoldFingerDict;
    MstTable<MstLottery> MstLotteryDict;
    OrderedMap<int32_t, OrderedMap<int32_t, MstRowMap<MstLottery>>> MstLotteryDictByGroup;
    MstTable<MstMap> MstMapDict;
    MstTable<MstMonsterRecord> MstMonsterRecordDict;
    OrderedMap<int32_t, MstRowMap<MstMonsterRecord>> MstMonsterRecordDictByType;
    MstTable<MstOnlineReward> MstOnlineRewardDict;
    MstTable<MstParam> MstParamDict;
    MstTable<MstRoleForm> MstRoleFormDict;
    MstTable<MstRoleStar> MstRoleStarDict;
    MstTable<MstRoleTalent> MstRoleTalentDict;
    MstTable<MstShop> MstShopDict;
    MstTable<MstSign> MstSignDict;
    MstTable<MstSkill> MstSkillDict;
    MstTable<MstSkillUpgrade> MstSkillUpgradeDict;
    MstTable<MstSkillStar> MstSkillStarDict;
    MstTable<MstSwordStar> MstSwordStarDict;
    MstTable<MstTalent> MstTalentDict;
    OrderedMap<int32_t, OrderedMap<int32_t, MstRowMap<MstTalent>>> MstTalentDictByGroup;
    MstTable<MstTask> MstTaskDict;
    OrderedMap<int32_t, MstRowMap<MstTask>> MstTaskDictByType;
    MstTable<MstHonor> MstHonorDict;
    OrderedMap<int32_t, MstRowMap<MstHonor>> MstHonorDictByType;
    MstTable<MstTower> MstTowerDict;
    MstTable<MstEquipDrop> MstEquipDropDict;
    MstTable<MstEquipBase> MstEquipBaseDict;
    OrderedMap<int32_t, MstRowMap<MstEquipBase>> MstEquipBaseDictByLevel;
    MstTable<MstEquipFirstName> MstEquipFirstNameDict;
    MstTable<MstEquipModel> MstEquipModelDict;
    MstTable<MstEquipWord> MstEquipWordDict;
    MstTable<MstEquipProperty> MstEquipPropertyDict;
    OrderedMap<int32_t, MstRowMap<MstEquipProperty>> MstEquipPropertyDictByLevel;
    MstTable<MstEquipUpgrade> MstEquipUpgradeDict;
    MstTable<MstLevelName> MstLevelNameDict;
    MstTable<MstEquipLevel> MstEquipLevelDict;
    MstTable<MstSwordAdvance> MstSwordAdvanceDict;
    MstTable<MstRoleProperty> MstRolePropertyDict;
    MstTable<MstLotteryLevel> MstLotteryLevelDict;
    MstTable<MstChipUpgrade> MstChipUpgradeDict;
    MstTable<MstAncientWeapon> MstAncientWeaponDict;
    OrderedMap<int32_t, MstRowMap<MstAncientWeapon>> MstAncientWeaponDictByType;
    MstTable<MstAncientCloth> MstAncientClothDict;
    MstTable<MstSpiritTalent> MstSpiritTalentDict;
    MstTable<MstSpiritTalentPoint> MstSpiritTalentPointDict;
    MstTable<MstBullet> MstBulletDict;
    MstTable<MstSuperEquip> MstSuperEquipDict;
    MstTable<MstSuperEquipWash> MstSuperEquipWashDict;
    MstTable<MstGodLevel> MstGodLevelDict;

    // Lookups by key: nullptr when absent.
    const MstItem* getItem(int32_t id) const { return MstItemDict.find(id); }
    const MstLevel* getLevel(int32_t id) const { return MstLevelDict.find(id); }
    const MstAccumulativeAdvertise* getAccumulativeAdvertise(int32_t id) const {
        return MstAccumulativeAdvertiseDict.find(id);
    }
    const MstArtifact* getArtifact(int32_t id) const { return MstArtifactDict.find(id); }
    const MstChallenge* getChallenge(int32_t id) const { return MstChallengeDict.find(id); }
    const MstGoldFinger* getGoldFinger(int32_t id) const { return MstGoldFingerDict.find(id); }
    const MstLottery* getLottery(int32_t id) const { return MstLotteryDict.find(id); }
    const MstMap* getMap(int32_t id) const { return MstMapDict.find(id); }
    const MstMonsterRecord* getMonsterRecord(int32_t id) const { return MstMonsterRecordDict.find(id); }
    const MstOnlineReward* getOnlineReward(int32_t id) const { return MstOnlineRewardDict.find(id); }
    const MstRoleForm* getRoleForm(int32_t id) const { return MstRoleFormDict.find(id); }
    const MstRoleStar* getRoleStar(int32_t id) const { return MstRoleStarDict.find(id); }
    const MstRoleTalent* getRoleTalent(int32_t id) const { return MstRoleTalentDict.find(id); }
    const MstShop* getShop(int32_t id) const { return MstShopDict.find(id); }
    const MstSign* getSign(int32_t id) const { return MstSignDict.find(id); }
    const MstSkill* getSkill(int32_t id) const { return MstSkillDict.find(id); }
    const MstSkillUpgrade* getSkillUpgrade(int32_t id) const { return MstSkillUpgradeDict.find(id); }
    const MstSkillStar* getSkillStar(int32_t id) const { return MstSkillStarDict.find(id); }
    const MstSwordStar* getSwordStar(int32_t id) const { return MstSwordStarDict.find(id); }
    const MstSwordAdvance* getSwordAdvance(int32_t id) const { return MstSwordAdvanceDict.find(id); }
    const MstTalent* getTalent(int32_t id) const { return MstTalentDict.find(id); }
    const MstTask* getTask(int32_t id) const { return MstTaskDict.find(id); }
    const MstHonor* getHonor(int32_t id) const { return MstHonorDict.find(id); }
    const MstTower* getTower(int32_t id) const { return MstTowerDict.find(id); }
    const MstEquipDrop* getEquipDrop(int32_t id) const { return MstEquipDropDict.find(id); }
    const MstEquipFirstName* getEquipFirstName(int32_t id) const { return MstEquipFirstNameDict.find(id); }
    const MstEquipModel* getEquipModel(int32_t id) const { return MstEquipModelDict.find(id); }
    const MstEquipWord* getEquipWord(int32_t id) const { return MstEquipWordDict.find(id); }
    const MstEquipUpgrade* getEquipUpgradeById(int32_t id) const { return MstEquipUpgradeDict.find(id); }
    const MstLevelName* getLevelName(int32_t id) const { return MstLevelNameDict.find(id); }
    const MstEquipLevel* getEquipLevel(int32_t id) const { return MstEquipLevelDict.find(id); }
    const MstRoleProperty* getRoleProperty(int32_t id) const { return MstRolePropertyDict.find(id); }
    const MstLotteryLevel* getLotteryLevel(int32_t id) const { return MstLotteryLevelDict.find(id); }
    const MstChipUpgrade* getChipUpgrade(int32_t id) const { return MstChipUpgradeDict.find(id); }
    const MstAncientWeapon* getAncientWeapon(int32_t id) const { return MstAncientWeaponDict.find(id); }
    const MstAncientCloth* getAncientCloth(int32_t id) const { return MstAncientClothDict.find(id); }
    const MstSpiritTalent* getSpiritTalent(int32_t id) const { return MstSpiritTalentDict.find(id); }
    const MstSpiritTalentPoint* getSpiritTalentPoint(int32_t id) const { return MstSpiritTalentPointDict.find(id); }
    const MstBullet* getBullet(int32_t id) const { return MstBulletDict.find(id); }
    const MstSuperEquip* getSuperEquip(int32_t id) const { return MstSuperEquipDict.find(id); }
    const MstSuperEquipWash* getSuperEquipWash(int32_t id) const { return MstSuperEquipWashDict.find(id); }
    const MstGodLevel* getGodLevel(int32_t id) const { return MstGodLevelDict.find(id); }

    const UIConfig* GetUIConfig(const std::string& key) const { return uiConfigDict.find(key); }
    const MstParam* getParam() const { return MstParamDict.find(1); }

    // Item helpers with defaults for an absent item: "" for texts, 1 for quality and bag type.
    std::string getItemName(int32_t id) const;
    std::string getItemPath(int32_t id) const;
    int32_t getItemQuality(int32_t id) const;
    int32_t getItemBagType(int32_t id) const;
    std::string getItemNameWithColor(int32_t id) const;

    // Frame sprite paths by quality.
    static std::string getItemQualityPath(int32_t quality);
    static std::string getArtifactQualityPath(int32_t quality);
    static std::string getTalentQualityPath(int32_t quality);

    // Inner maps of the derived indexes, in file order; an empty map when a key is absent.
    const MstRowMap<MstLottery>& getLotteryArrayByGroup(int32_t group, int32_t libId) const;
    const MstMonsterRecord* getMonsterRecordByIdAndLevel(int32_t id, int32_t level) const;
    const MstRowMap<MstMonsterRecord>& getMonsterRecordArray(int32_t id) const;
    const MstTalent* getTalentByGroup(int32_t group, int32_t floor, int32_t pos) const;
    const MstRowMap<MstTask>& getTaskArrayByFinishType(int32_t type) const;
    const MstRowMap<MstHonor>& getHonorArrayByFinishType(int32_t type) const;
    const MstEquipBase* getEquipBase(int32_t level, int32_t quality) const;
    const MstEquipProperty* getEquipProperty(int32_t wordId, int32_t level) const;
    const MstRowMap<MstAncientWeapon>& getAncientWeaponArrayByType(int32_t type) const;

    const MstTable<MstMap>& getMapArray() const { return MstMapDict; }
    const MstTable<MstLevel>& getLevelArray() const { return MstLevelDict; }

    // Scans in file order; each call builds a new list.
    std::vector<const MstShop*> getShopArrayByType(int32_t type) const;
    std::vector<const MstTask*> getTaskArrayByTaskType(int32_t type) const;
    std::vector<IdValuePair> getSuperEquipWashArray(int32_t type) const;
    // The first band of the file holding the level, or nullptr.
    const MstEquipUpgrade* getEquipUpgrade(int32_t level) const;

    // Uniform picks; 0 when no row matches.
    int32_t getRandomEquipFirstName(int32_t quality) const;
    int32_t getRandomEquipModel(int32_t type) const;

    static int32_t getBaseWordIdByType(int32_t type);

private:
    void clearTables();
};
