/*
 * Passes addTemplatePaths the child paths of the map, map reward and GM window prefabs and of the
 * two row prefabs of the map lists, grouped by prefab name and relative to that prefab's root,
 * which is why the row paths have no ContentRoot part.
 */
#include "TemplatePathTable.h"

// A bare call cannot stand at namespace scope, so the constant exists to run it during static
// initialisation. The order against other source files is unspecified.
static const int mapWindowPaths = addTemplatePaths({
    {"Prefabs/UI/UIMap",
     {"ContentRoot/MaskBtn", "ContentRoot/ContentPanel/MapPanel/MenuList/MenuListView/MenuListContent",
      "ContentRoot/ContentPanel/LevelPanel/LevelList/LevelListView/LevelListContent",
      "ContentRoot/ContentPanel/RewardSKillItem", "ContentRoot/ContentPanel/SkillItemSlider",
      "ContentRoot/ContentPanel/Progress", "ContentRoot/ContentPanel/MapDropExp", "ContentRoot/ContentPanel/MapDropCoin"}},
    {"Prefabs/UI/WrapGroup/MapTabCell", {"ChooseBtn", "ChooseBtn/Text"}},
    {"Prefabs/UI/WrapGroup/MapLevelCell", {"EnterBtn", "LevelName", "Desc", "FinishState", "RewardSkillItem"}},
    {"Prefabs/UI/UIMapReward",
     {"ContentRoot/MaskBtn", "ContentRoot/GetRewardBtn", "ContentRoot/WatchAdvertiseBtn", "ContentRoot/RewardCoin",
      "ContentRoot/RewardTime"}},
    {"Prefabs/UI/UIGm",
     {"ContentRoot/MaskBtn",     "ContentRoot/TestBtn1",  "ContentRoot/TestBtn2",  "ContentRoot/TestBtn3",
      "ContentRoot/TestBtn4",    "ContentRoot/TestBtn5",  "ContentRoot/TestBtn6",  "ContentRoot/TestBtn7",
      "ContentRoot/TestBtn8",    "ContentRoot/TestBtn9",  "ContentRoot/TestBtn10", "ContentRoot/TestBtn11",
      "ContentRoot/TestBtn12",   "ContentRoot/TestBtn13", "ContentRoot/TestBtn14", "ContentRoot/TestBtn15",
      "ContentRoot/TestBtn16",   "ContentRoot/TestBtn17", "ContentRoot/TestBtn18", "ContentRoot/TestBtn19"}},
});
