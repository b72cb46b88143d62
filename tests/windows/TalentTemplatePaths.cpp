/*
 * Adds the widget paths of the talent windows and their list cells to the shared template path
 * table. The two windows with numbered widgets get their lists from helper functions that build
 * the repeated names in loops, and the others are written out in place. Everything runs during
 * static initialisation, when the initialiser at the end calls the helpers and passes the finished
 * rows on.
 */
#include <string>
#include <vector>

#include "TemplatePathTable.h"

namespace {

// Gives 81 paths: 11 fixed ones, then 7 for each of the ten rows (one use count, three buttons and
// their three labels).
std::vector<std::string> talentBookPaths() {
    std::vector<std::string> paths = {
      "ContentRoot/MaskBtn",
      "ContentRoot/ResetTalentBtn",
      "ContentRoot/RemainTalentPoint",
      "ContentRoot/ChooseGroupBtn1",
      "ContentRoot/ChooseGroupBtn2",
      "ContentRoot/ChooseGroupBtn3",
      "ContentRoot/ChooseGroupBtn4",
      "ContentRoot/StudyTalentBtn",
      "ContentRoot/DetialTalentName",
      "ContentRoot/DetialTalentDesc",
      "ContentRoot/DetialTalentNeedPoint"};
    for (int f = 1; f <= 10; ++f) {
        // Row comes first in the path and position second, so row 3, position 2 is
        // "ContentRoot/BookFloorCell3/PosBtn2".
        const std::string cell = "ContentRoot/BookFloorCell" + std::to_string(f) + "/";
        paths.push_back(cell + "BookFloorUseCount");
        for (int p = 1; p <= 3; ++p) {
            paths.push_back(cell + "PosBtn" + std::to_string(p));
            paths.push_back(cell + "PosBtn" + std::to_string(p) + "/Text");
        }
    }
    return paths;
}

// Gives 27 paths: 7 fixed, 6 slot labels, 8 in the detail panel and a button with its cost text
// for each of three refresh kinds.
std::vector<std::string> roleTalentPaths() {
    std::vector<std::string> paths = {"ContentRoot/MaskBtn", "ContentRoot/FirstTips", "ContentRoot/RefreshBtn",
                                      "ContentRoot/SecondTips", "ContentRoot/OpenAllBtn",
                                      "ContentRoot/RoleTalentDetialPanel",
                                      "ContentRoot/RoleTalentDetialPanel/RoleTalentDetialPanelMaskBtn"};
    // The label's path runs through the slot button, so finding the label also proves that the
    // button object exists.
    for (int pos = 1; pos <= 6; ++pos) paths.push_back("ContentRoot/RoleTalent" + std::to_string(pos) + "/Text");
    const std::string d = "ContentRoot/RoleTalentDetialPanel/RoleTalentDetialContent/";
    for (const char* name : {"Quality", "Name", "Desc", "NewQuality", "NewName", "NewDesc",
                             "RoleTalentDetialReplaceBtn", "RoleTalentDetialRemoveBtn"})
        paths.push_back(d + name);
    for (int t = 1; t <= 3; ++t) {
        paths.push_back(d + "RoleTalentDetialRefreshBtn" + std::to_string(t));
        paths.push_back(d + "RefreshCostItem" + std::to_string(t));
    }
    return paths;
}

}  // namespace

// The table is a function-local static, created on first use, so it does not matter which source
// file's rows are added first. Rows are appended without a check for repeats, so list each
// template once.
static const int talentWindowPaths = addTemplatePaths({
    {"Prefabs/UI/UITalent", talentBookPaths()},
    {"Prefabs/UI/UIRoleTalent", roleTalentPaths()},
    {"Prefabs/UI/UIRoleTalentList",
     {"ContentRoot/MaskBtn", "ContentRoot/RoleTalentList/RoleTalentListView/RoleTalentListContent"}},
    {"Prefabs/UI/UIRoleTalentDetial", {"ContentRoot/MaskBtn", "ContentRoot/Quality", "ContentRoot/Name", "ContentRoot/Desc"}},
    {"Prefabs/UI/WrapGroup/RoleTalentCell", {"", "Text"}},
    {"Prefabs/UI/UISpiritTalent",
     {"ContentRoot/MaskBtn", "ContentRoot/RemainPoint", "ContentRoot/UsePoint", "ContentRoot/CostCoin",
      "ContentRoot/UpgradeBtn", "ContentRoot/ResetBtn",
      "ContentRoot/SpiritTalentList/SpiritTalentListView/SpiritTalentListContent"}},
    {"Prefabs/UI/WrapGroup/SpiritTalentCell", {"Img", "Name", "Level", "Desc", "StudyBtn", "StudyBtn/Text"}},
});
