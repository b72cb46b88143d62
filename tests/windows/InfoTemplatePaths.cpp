/*
 * Pairs the info window templates, and the cell template of the milestone list, with paths of
 * children inside them, and hands the pairs to addTemplatePaths while static objects are
 * initialised, so no other code has to call anything here.
 */
#include "TemplatePathTable.h"

// The int is there so that the call can run as an initialiser at namespace scope. Adjacent string
// literals join into one: the path split after "AccumulativeAdvertiseListView/" is a single entry,
// so a comma lost between two paths would merge them without a compile error.
static const int infoWindowPaths = addTemplatePaths({
    {"Prefabs/UI/UIAdvertise",
     {"ContentRoot/MaskBtn", "ContentRoot/AdvertiseCount", "ContentRoot/WatchRewardTips",
      "ContentRoot/WatchAdvertiseBtn", "ContentRoot/ExtraRewardDiamond"}},
    {"Prefabs/UI/UIAccumulativeAdvertise",
     {"ContentRoot/MaskBtn",
      "ContentRoot/AccumulativeAdvertisePanel/AccumulativeAdvertiseList/AccumulativeAdvertiseListView/"
      "AccumulativeAdvertiseListContent"}},
    {"Prefabs/UI/WrapGroup/AccumulativeAdvertiseCell", {"GetRewardBtn", "Count", "Reward"}},
    {"Prefabs/UI/UIHistoryRecord",
     {"ContentRoot/MaskBtn", "ContentRoot/CreateTime/CreateTime", "ContentRoot/KillMonster/KillMonster",
      "ContentRoot/AdvertiseCount/AdvertiseCount", "ContentRoot/LotteryCount/LotteryCount",
      "ContentRoot/EquipCount/EquipCount", "ContentRoot/ArtifactLevel/ArtifactLevel",
      "ContentRoot/SignCount/SignCount", "ContentRoot/TowerCount/TowerCount"}},
    {"Prefabs/UI/UIDetialProperty",
     {"ContentRoot/MaskBtn", "ContentRoot/AttackInterval/AttackInterval", "ContentRoot/AttackCount/AttackCount",
      "ContentRoot/SwordCount/SwordCount", "ContentRoot/SkillDoubleRate/SkillDoubleRate",
      "ContentRoot/FengAttackRate/FengAttackRate", "ContentRoot/HuoAttackRate/HuoAttackRate",
      "ContentRoot/BingAttackRate/BingAttackRate", "ContentRoot/LeiAttackRate/LeiAttackRate",
      "ContentRoot/NormalAttackRate/NormalAttackRate"}},
    {"Prefabs/UI/UISetting", {"ContentRoot/MaskBtn"}},
    {"Prefabs/UI/UIAchievement", {"ContentRoot/MaskBtn"}},
    {"Prefabs/UI/UIMonsterRecord", {"ContentRoot/MaskBtn"}},
    {"Prefabs/UI/UIMail", {"ContentRoot/MaskBtn"}},
    {"Prefabs/UI/UIBattleEnd", {"ContentRoot/ExitBtn"}},
});
