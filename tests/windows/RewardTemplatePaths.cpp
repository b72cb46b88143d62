/*
 * Passes addTemplatePaths the child paths of six reward window prefabs and of the four row prefabs
 * that fill their lists, grouped by prefab name and relative to the root of that prefab.
 */
#include "TemplatePathTable.h"

// The call runs as the initialiser of this constant, and static keeps the name private to this
// source file. A button's label is listed apart from the button, as with RewardBtn and
// RewardBtn/Text, and a row prefab has an entry separate from its window.
static const int rewardWindowPaths = addTemplatePaths({
    {"Prefabs/UI/UISign",
     {"ContentRoot/MaskBtn", "ContentRoot/Tips", "ContentRoot/SignList/SignListView/SignListContent"}},
    {"Prefabs/UI/WrapGroup/SignCell", {"RewardBtn", "RewardBtn/Text", "Day", "RewardName", "Mask"}},
    {"Prefabs/UI/UIDailyReward",
     {"ContentRoot/MaskBtn", "ContentRoot/GetFirstRewardBtn", "ContentRoot/GetFirstRewardBtn/Text",
      "ContentRoot/ExtraCount"}},
    {"Prefabs/UI/UITapReward", {"ContentRoot/MaskBtn", "ContentRoot/GetRewardBtn", "ContentRoot/GetRewardBtn/Text"}},
    {"Prefabs/UI/UIOnlineReward",
     {"ContentRoot/MaskBtn", "ContentRoot/OnlineTime",
      "ContentRoot/OnlineRewardList/OnlineRewardListView/OnlineRewardListContent"}},
    {"Prefabs/UI/WrapGroup/OnlineRewardCell", {"GetRewardBtn", "GetRewardBtn/Text", "Time", "Reward"}},
    {"Prefabs/UI/UITask", {"ContentRoot/MaskBtn", "ContentRoot/TaskList/TaskListView/TaskListContent"}},
    {"Prefabs/UI/WrapGroup/TaskCell", {"GetRewardBtn", "GetRewardBtn/Text", "Progress", "Reward", "Tips"}},
    {"Prefabs/UI/UIHonor", {"ContentRoot/MaskBtn", "ContentRoot/HonorList/HonorListView/HonorListContent"}},
    {"Prefabs/UI/WrapGroup/HonorCell",
     {"GetRewardBtn", "GetRewardBtn/Text", "Progress", "Reward", "Tips", "Property"}},
});
