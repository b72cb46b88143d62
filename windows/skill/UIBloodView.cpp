#include "windows/skill/UIBloodView.h"

#include <cstdio>

#include "core/UIManager.h"
#include "player/DataManager.h"
#include "player/gear/BloodlineRules.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/skill/SkillWidgets.h"

using namespace skillwidgets;

namespace {

const char* const kRowRoot = "ContentRoot/SpiritTalentList/SpiritTalentListView/SpiritTalentListContent/Blood";
const char* const kNames[7] = {"神-攻", "神-血", "神-防", "神-暴", "神-经验", "神-金币", "神-多重"};

}  // namespace

void UIBloodView::Awake() {
    UIBaseView::Awake();
    engine::Transform* root = &transform();
    const std::string owner = "UIBlood";
    MaskBtn = find<UIScaleButton>(root, owner, "ContentRoot/MaskBtn");
    ResetBtn = find<UIScaleButton>(root, owner, "ContentRoot/ResetBtn");
    TotalPoint = find<engine::Text>(root, owner, "ContentRoot/TotalPoint");
    UsePoint = find<engine::Text>(root, owner, "ContentRoot/UsePoint");
    bind<UIBloodView>(MaskBtn.get(), *this, [](UIBloodView& v) { v.onMaskBtnClick(); });
    bind<UIBloodView>(ResetBtn.get(), *this, [](UIBloodView& v) { v.onResetBtnClick(); });
    for (int i = 0; i < 7; ++i) {
        const std::string row = kRowRoot + std::to_string(i + 1) + "/";
        const int32_t id = i + 1;
        Name[i] = find<engine::Text>(root, owner, row + "Name");
        StarLevel[i] = find<engine::Text>(root, owner, row + "StarLevel");
        StarCostItem[i] = find<engine::Text>(root, owner, row + "StarCostItem");
        if (id == 7) Tips7 = find<engine::Text>(root, owner, row + "Tips");
        StartBtn[i] = find<UIScaleButton>(root, owner, row + "StartBtn");
        UpgradeBtn[i] = find<UIScaleButton>(root, owner, row + "UpgradeBtn");
        bind<UIBloodView>(StartBtn[i].get(), *this, [id](UIBloodView& v) { v.onStartBtnClick(id); });
        bind<UIBloodView>(UpgradeBtn[i].get(), *this, [id](UIBloodView& v) { v.onUpgradeBtnClick(id); });
    }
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

void UIBloodView::onRefresh() {
    PlyPlayer& player = DataManager::Instance().player;
    setText(TotalPoint, std::to_string(getBloodTotalLevel(player)));
    setText(UsePoint, std::to_string(getBloodUseLevel(player)));
    const std::string flowers = getItemCount(player, 1002).toString();
    int32_t level7 = 0;
    for (int i = 0; i < 7; ++i) {
        const PlyBlood* blood = player.blood_array.find(i + 1);
        const int32_t level = blood ? blood->level : 0;
        const int32_t star = blood ? blood->star : 0;
        if (i == 6) level7 = level;
        setText(Name[i], std::string(kNames[i]) + "(Lv" + std::to_string(level) + ")");
        setText(StarLevel[i], std::to_string(star) + "/100");
        setText(StarCostItem[i], "消耗永恒之花 " + flowers + "/" + std::to_string(star * 10 + 10));
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<float>(level7 * 25) / 100.0f);
    setText(Tips7, std::string("元气弹有") + buf + "%的概率重复发射");
}
