/*
 * Draws the bonuses of the current sword level next to those of the following level with its
 * price, and passes the upgrade press to the player rule. kLines, kNowLines and kNextLines run in
 * parallel: one index picks the record column, the property id and the label in either panel.
 * swordStarWidgets builds the binding table from the same label arrays, Awake binds it, and Start
 * then draws through onRefresh. The view keeps no level of its own, so a redraw reads everything
 * again from the player and the master data.
 */
#include "windows/skill/UISwordStarView.h"

#include <vector>

#include "core/CommonUtil.h"
#include "core/GameString.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/modules/PlyPlayerRules.h"
#include "player/progression/GrowthLadders.h"
#include "windows/ViewKit.h"

using viewkit::setText;
using viewkit::show;

namespace {

// The display order swaps attack rate and speed against the record's column order.
struct SwordLine {
    int64_t MstSwordStar::*column;
    int32_t propertyId;
};
// Slot i fills label i + 1 in both panels. Index 3, for instance, reads sword_attack_rate, shows
// it as property 18 and lands in NowProperty4 or NextProperty4. Adding a bonus means extending all
// three arrays together with the count 7 in the loops and in Lines.
const SwordLine kLines[7] = {
    {&MstSwordStar::health_point, 3},       {&MstSwordStar::attack_point, 1},
    {&MstSwordStar::armor_point, 2},        {&MstSwordStar::sword_attack_rate, 18},
    {&MstSwordStar::sword_speed, 19},       {&MstSwordStar::sword_attack_count, 20},
    {&MstSwordStar::sword_count, 21},
};

using Line = engine::Handle<engine::Text> UISwordStarView::*;
const Line kNowLines[7] = {&UISwordStarView::NowProperty1, &UISwordStarView::NowProperty2,
                           &UISwordStarView::NowProperty3, &UISwordStarView::NowProperty4,
                           &UISwordStarView::NowProperty5, &UISwordStarView::NowProperty6,
                           &UISwordStarView::NowProperty7};
const Line kNextLines[7] = {&UISwordStarView::NextProperty1, &UISwordStarView::NextProperty2,
                            &UISwordStarView::NextProperty3, &UISwordStarView::NextProperty4,
                            &UISwordStarView::NextProperty5, &UISwordStarView::NextProperty6,
                            &UISwordStarView::NextProperty7};

// The numbered rows come from loops: n = 3 gives the path ending in NowProperty3 and takes
// kNowLines[2]. The label arrays hold constants, so they are ready when the static table below
// calls this.
std::vector<UIWidget<UISwordStarView>> swordStarWidgets() {
    std::vector<UIWidget<UISwordStarView>> rows = {
        {"ContentRoot/MaskBtn", &UISwordStarView::MaskBtn, &UISwordStarView::onMaskBtnClick},
        {"ContentRoot/NowPanel/NowLevel", &UISwordStarView::NowLevel},
    };
    for (int n = 1; n <= 7; ++n)
        rows.push_back({"ContentRoot/NowPanel/NowProperty" + std::to_string(n), kNowLines[n - 1]});
    rows.push_back({"ContentRoot/NextPanel/NextLevel", &UISwordStarView::NextLevel});
    for (int n = 1; n <= 7; ++n)
        rows.push_back({"ContentRoot/NextPanel/NextProperty" + std::to_string(n), kNextLines[n - 1]});
    rows.push_back({"ContentRoot/UpgradeCostItem", &UISwordStarView::UpgradeCostItem});
    rows.push_back({"ContentRoot/UpgradeCostCoin", &UISwordStarView::UpgradeCostCoin});
    rows.push_back({"ContentRoot/NextPanel", &UISwordStarView::NextPanel});
    rows.push_back({"ContentRoot/UpgradeBtn", &UISwordStarView::UpgradeBtn, &UISwordStarView::onUpgradeBtnClick});
    return rows;
}

}  // namespace

const UIWidgetTable<UISwordStarView> UISwordStarView::widgets{"UISwordStar", swordStarWidgets()};

void UISwordStarView::Awake() {
    UIBaseView::Awake();
    // Binding comes before any drawing, since the labels and buttons get their objects here.
    widgets.bind(*this);
    show(NextPanel, true);
}

void UISwordStarView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UISwordStarView::Update() { UIBaseView::Update(); }

void UISwordStarView::onInit(const std::string& v) { viewName = v; }

void UISwordStarView::onDestroy() { UIBaseView::onDestroy(); }

void UISwordStarView::onMaskBtnClick() { UIManager::Instance().CloseUI("UISwordStar"); }

void UISwordStarView::onUpgradeBtnClick() {
    // Redrawn whatever the rule answered: a refusal shows its own toast.
    upgradeSwordLevel(DataManager::Instance().player);
    onRefresh();
}

// Fills the seven labels of one panel from a record. A null row counts as zero in every column, so
// all seven labels are hidden.
void UISwordStarView::drawLines(const Lines& lines, const MstSwordStar* row) {
    for (int i = 0; i < 7; ++i) {
        const engine::Handle<engine::Text>& line = this->*lines[i];
        const int64_t value = row ? row->*kLines[i].column : 0;
        // Visibility is set on every draw, in both directions: a label hidden for a zero at one
        // level has to return when a later level brings that bonus.
        show(line, value != 0);
        if (value == 0) continue;
        const Property p(1, kLines[i].propertyId, BigInteger(static_cast<long long>(value)));
        setText(line, "[" + StringManager::GetPropertyString(p.id) + "] " + StringManager::GetPropertyValueStr(p));
    }
}

void UISwordStarView::onRefresh() {
    PlyPlayer& player = DataManager::Instance().player;
    MasterManager& master = MasterManager::Instance();
    const int32_t level = player.sword_level;
    setText(NowLevel, "当前等级：Lv" + std::to_string(level));
    drawLines(kNowLines, master.getSwordStar(level));

    // Null when there is no record for level + 1, which the window treats as the top level. The
    // panel, the coin price and the button are then hidden, while the item price label stays on to
    // carry a message.
    const MstSwordStar* next = master.getSwordStar(level + 1);
    show(NextPanel, next != nullptr);
    show(UpgradeCostItem, true);
    show(UpgradeCostCoin, next != nullptr);
    show(UpgradeBtn, next != nullptr);
    if (!next) {
        setText(UpgradeCostItem, GameString::STRING_COMMON_ERROR_10004);
        // Everything below reads through next, so it must not run without a record.
        return;
    }
    setText(NextLevel, "下一等级：Lv" + std::to_string(level + 1));
    drawLines(kNextLines, next);
    // The amount held stands before the slash and the amount needed after it; the coin line keeps
    // the same order.
    setText(UpgradeCostItem, master.getItemName(next->cost_item_id) + " " +
                                 CommonUtil::FormatNumber(getItemCount(player, next->cost_item_id)) + " / " +
                                 CommonUtil::FormatNumber(BigInteger(static_cast<long long>(next->cost_item_count))));
    setText(UpgradeCostCoin, "灵石 " + CommonUtil::FormatNumber(player.coin) + " / " +
                                 CommonUtil::FormatNumber(BigInteger(static_cast<long long>(next->cost_coin))));
}
