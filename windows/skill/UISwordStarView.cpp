#include "windows/skill/UISwordStarView.h"

#include "core/CommonUtil.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/modules/PlyPlayerRules.h"
#include "player/progression/GrowthLadders.h"
#include "windows/skill/SkillWidgets.h"

using namespace skillwidgets;

namespace {

// The display order swaps attack rate and speed against the record's column order.
struct SwordLine {
    int64_t MstSwordStar::*column;
    int32_t propertyId;
};
const SwordLine kLines[7] = {
    {&MstSwordStar::health_point, 3},       {&MstSwordStar::attack_point, 1},
    {&MstSwordStar::armor_point, 2},        {&MstSwordStar::sword_attack_rate, 18},
    {&MstSwordStar::sword_speed, 19},       {&MstSwordStar::sword_attack_count, 20},
    {&MstSwordStar::sword_count, 21},
};

}  // namespace

void UISwordStarView::Awake() {
    UIBaseView::Awake();
    engine::Transform* root = &transform();
    const std::string owner = "UISwordStar";
    MaskBtn = find<UIScaleButton>(root, owner, "ContentRoot/MaskBtn");
    NowLevel = find<engine::Text>(root, owner, "ContentRoot/NowPanel/NowLevel");
    for (int i = 0; i < 7; ++i)
        NowProperty[i] = find<engine::Text>(root, owner, "ContentRoot/NowPanel/NowProperty" + std::to_string(i + 1));
    NextLevel = find<engine::Text>(root, owner, "ContentRoot/NextPanel/NextLevel");
    for (int i = 0; i < 7; ++i)
        NextProperty[i] = find<engine::Text>(root, owner, "ContentRoot/NextPanel/NextProperty" + std::to_string(i + 1));
    UpgradeCostItem = find<engine::Text>(root, owner, "ContentRoot/UpgradeCostItem");
    UpgradeCostCoin = find<engine::Text>(root, owner, "ContentRoot/UpgradeCostCoin");
    NextPanel = UIUtil::FindObj(root, "ContentRoot/NextPanel");
    if (!NextPanel) engine::Debug::LogError(owner + ": no ContentRoot/NextPanel in its template");
    UpgradeBtn = find<UIScaleButton>(root, owner, "ContentRoot/UpgradeBtn");
    bind<UISwordStarView>(MaskBtn.get(), *this, [](UISwordStarView& v) { v.onMaskBtnClick(); });
    bind<UISwordStarView>(UpgradeBtn.get(), *this, [](UISwordStarView& v) { v.onUpgradeBtnClick(); });
    if (NextPanel) NextPanel->setActive(true);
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

void UISwordStarView::drawLines(std::array<engine::Handle<engine::Text>, 7>& lines, const MstSwordStar* row) {
    for (int i = 0; i < 7; ++i) {
        const int64_t value = row ? row->*kLines[i].column : 0;
        show(lines[i], value != 0);
        if (value == 0) continue;
        const Property p(1, kLines[i].propertyId, BigInteger(static_cast<long long>(value)));
        setText(lines[i], "[" + StringManager::GetPropertyString(p.id) + "] " + StringManager::GetPropertyValueStr(p));
    }
}

void UISwordStarView::onRefresh() {
    PlyPlayer& player = DataManager::Instance().player;
    MasterManager& master = MasterManager::Instance();
    const int32_t level = player.sword_level;
    setText(NowLevel, "当前等级：Lv" + std::to_string(level));
    drawLines(NowProperty, master.getSwordStar(level));

    const MstSwordStar* next = master.getSwordStar(level + 1);
    if (NextPanel) NextPanel->setActive(next != nullptr);
    show(UpgradeCostItem, true);
    show(UpgradeCostCoin, next != nullptr);
    show(UpgradeBtn, next != nullptr);
    if (!next) {
        setText(UpgradeCostItem, "已达最大等级");
        return;
    }
    setText(NextLevel, "下一等级：Lv" + std::to_string(level + 1));
    drawLines(NextProperty, next);
    setText(UpgradeCostItem, master.getItemName(next->cost_item_id) + " " +
                                 CommonUtil::FormatNumber(getItemCount(player, next->cost_item_id)) + " / " +
                                 CommonUtil::FormatNumber(BigInteger(static_cast<long long>(next->cost_item_count))));
    setText(UpgradeCostCoin, "灵石 " + CommonUtil::FormatNumber(player.coin) + " / " +
                                 CommonUtil::FormatNumber(BigInteger(static_cast<long long>(next->cost_coin))));
}
