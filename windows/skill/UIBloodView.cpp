/*
 * Runs the bloodline window, whose seven rows are described by one table instead of separate code.
 * bloodWidgets() turns that table into widget rows, Awake binds them, and onRefresh walks the same
 * table to write the texts. A button press carries its row number to a rule function, which
 * changes the player data. The window redraws only if that function reports success.
 */
#include "windows/skill/UIBloodView.h"

#include <vector>

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "player/DataManager.h"
#include "player/gear/BloodlineRules.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/ViewKit.h"

using viewkit::setText;

namespace {

// Stops before the row number, which bloodWidgets() appends: row 3 lies under ".../Blood3/".
const char* const kRowRoot = "ContentRoot/SpiritTalentList/SpiritTalentListView/SpiritTalentListContent/Blood";

using TextField = engine::Handle<engine::Text> UIBloodView::*;
using ButtonField = engine::Handle<UIScaleButton> UIBloodView::*;

// Bloodline N's name prefix and fields.
struct BloodRow {
    // Shown in front of the level, so level 4 of row 1 reads "神-攻(Lv4)".
    const char* prefix;
    TextField Name, StarLevel, StarCostItem;
    ButtonField StartBtn, UpgradeBtn;
};

// Row n stands at index n - 1, and n is also the key into the player's blood_array. Reordering the
// entries would show a name beside another bloodline's numbers.
const BloodRow kRows[7] = {
    {"神-攻", &UIBloodView::Name1, &UIBloodView::StarLevel1, &UIBloodView::StarCostItem1, &UIBloodView::StartBtn1,
     &UIBloodView::UpgradeBtn1},
    {"神-血", &UIBloodView::Name2, &UIBloodView::StarLevel2, &UIBloodView::StarCostItem2, &UIBloodView::StartBtn2,
     &UIBloodView::UpgradeBtn2},
    {"神-防", &UIBloodView::Name3, &UIBloodView::StarLevel3, &UIBloodView::StarCostItem3, &UIBloodView::StartBtn3,
     &UIBloodView::UpgradeBtn3},
    {"神-暴", &UIBloodView::Name4, &UIBloodView::StarLevel4, &UIBloodView::StarCostItem4, &UIBloodView::StartBtn4,
     &UIBloodView::UpgradeBtn4},
    {"神-经验", &UIBloodView::Name5, &UIBloodView::StarLevel5, &UIBloodView::StarCostItem5, &UIBloodView::StartBtn5,
     &UIBloodView::UpgradeBtn5},
    {"神-金币", &UIBloodView::Name6, &UIBloodView::StarLevel6, &UIBloodView::StarCostItem6, &UIBloodView::StartBtn6,
     &UIBloodView::UpgradeBtn6},
    {"神-多重", &UIBloodView::Name7, &UIBloodView::StarLevel7, &UIBloodView::StarCostItem7, &UIBloodView::StartBtn7,
     &UIBloodView::UpgradeBtn7},
};

std::vector<UIWidget<UIBloodView>> bloodWidgets() {
    std::vector<UIWidget<UIBloodView>> rows = {
        {"ContentRoot/MaskBtn", &UIBloodView::MaskBtn, &UIBloodView::onMaskBtnClick},
        {"ContentRoot/ResetBtn", &UIBloodView::ResetBtn, &UIBloodView::onResetBtnClick},
        {"ContentRoot/TotalPoint", &UIBloodView::TotalPoint},
        {"ContentRoot/UsePoint", &UIBloodView::UsePoint},
    };
    for (int32_t n = 1; n <= 7; ++n) {
        const BloodRow& row = kRows[n - 1];
        const std::string at = kRowRoot + std::to_string(n) + "/";
        rows.push_back({at + "Name", row.Name});
        rows.push_back({at + "StarLevel", row.StarLevel});
        rows.push_back({at + "StarCostItem", row.StarCostItem});
        // Only row 7 has a line that describes its effect.
        if (n == 7) rows.push_back({at + "Tips", &UIBloodView::Tips7});
        // StartBtn raises the star and UpgradeBtn the level; both handlers receive n as the
        // bloodline id.
        rows.push_back({at + "StartBtn", row.StartBtn, &UIBloodView::onStartBtnClick, n});
        rows.push_back({at + "UpgradeBtn", row.UpgradeBtn, &UIBloodView::onUpgradeBtnClick, n});
    }
    return rows;
}

}  // namespace

const UIWidgetTable<UIBloodView> UIBloodView::widgets{"UIBlood", bloodWidgets()};

void UIBloodView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIBloodView::Start() { onRefresh(); }

void UIBloodView::Update() { UIBaseView::Update(); }

void UIBloodView::onInit(const std::string& v) { viewName = v; }

void UIBloodView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIBlood"); }

void UIBloodView::onResetBtnClick() {
    if (resetBlood(DataManager::Instance().player)) onRefresh();
}

void UIBloodView::onStartBtnClick(int32_t id) {
    if (upgradeBloodStar(DataManager::Instance().player, id)) onRefresh();
}

void UIBloodView::onUpgradeBtnClick(int32_t id) {
    if (upgradeBlood(DataManager::Instance().player, id)) onRefresh();
}

// Redraws the whole window, since a reset or an upgrade can change the point totals as well as a
// row.
void UIBloodView::onRefresh() {
    PlyPlayer& player = DataManager::Instance().player;
    setText(TotalPoint, std::to_string(getBloodTotalLevel(player)));
    setText(UsePoint, std::to_string(getBloodUseLevel(player)));
    // Read once before the loop: all seven rows pay stars with the same item, 1002.
    const std::string flowers = getItemCount(player, 1002).toString();
    int32_t level7 = 0;
    for (int32_t n = 1; n <= 7; ++n) {
        const BloodRow& row = kRows[n - 1];
        const PlyBlood* blood = player.blood_array.find(n);
        // A bloodline without an entry is drawn as level 0 and star 0.
        const int32_t level = blood ? blood->level : 0;
        const int32_t star = blood ? blood->star : 0;
        if (n == 7) level7 = level;
        setText(this->*row.Name, std::string(row.prefix) + "(Lv" + std::to_string(level) + ")");
        setText(this->*row.StarLevel, std::to_string(star) + "/100");
        // Held against needed: the next star costs ten more than the one before, so star 0 asks
        // for 10 and star 7 for 80.
        setText(this->*row.StarCostItem, "消耗永恒之花 " + flowers + "/" + std::to_string(star * 10 + 10));
    }
    // Each level of row 7 adds 0.25 percent: level 3 gives 75 / 100 = 0.75. The cast comes before
    // the division so that the fraction survives.
    const float chance = static_cast<float>(level7 * 25) / 100.0f;
    setText(Tips7, "元气弹有" + CommonUtil::FormatFixed(chance, 2) + "%的概率重复发射");
}
