/*
 * Adds the object paths of the social windows and their ranking rows to the shared path table
 * during static initialization, so no test has to call anything here.
 */
#include "TemplatePathTable.h"

// The variable exists to give the call a place at namespace scope. Each entry pairs a template
// with slash-separated paths inside it, so renaming an object in a template means changing its
// path here too. The three row templates use the same five names.
static const int socialWindowPaths = addTemplatePaths({
    {"Prefabs/UI/UIActiveCode", {"ContentRoot/MaskBtn", "ContentRoot/GetRewardBtn", "ContentRoot/CodeInput"}},
    {"Prefabs/UI/UIRank",
     {"ContentRoot/MaskBtn", "ContentRoot/OpenBattlePointRankBtn", "ContentRoot/OpenLevelRankBtn",
      "ContentRoot/OpenMapLevelRankBtn", "ContentRoot/OpenBattlePointRankBtn/Text", "ContentRoot/OpenLevelRankBtn/Text",
      "ContentRoot/OpenMapLevelRankBtn/Text", "ContentRoot/BattlePointRankPanel", "ContentRoot/LevelRankPanel",
      "ContentRoot/MapLevelRankPanel", "ContentRoot/SeverIndex", "ContentRoot/GroupCount", "ContentRoot/MyRank",
      "ContentRoot/MyId",
      "ContentRoot/BattlePointRankPanel/BattlePointRankList/BattlePointRankListView/BattlePointRankListContent",
      "ContentRoot/LevelRankPanel/LevelRankList/LevelRankListView/LevelRankListContent",
      "ContentRoot/MapLevelRankPanel/MapLevelRankList/MapLevelRankListView/MapLevelRankListContent"}},
    {"Prefabs/UI/WrapGroup/BattlePointRankCell", {"Rank", "Id", "Level", "BattlePoint", "MapLevel"}},
    {"Prefabs/UI/WrapGroup/LevelRankCell", {"Rank", "Id", "Level", "BattlePoint", "MapLevel"}},
    {"Prefabs/UI/WrapGroup/MapLevelRankCell", {"Rank", "Id", "Level", "BattlePoint", "MapLevel"}},
});
