#include "windows/challenge/UIGambleView.h"

#include <algorithm>

#include "core/CommonUtil.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/HaloGamble.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/challenge/ChallengeWidgets.h"

namespace {

constexpr int32_t kMaxCharges = 24;
constexpr int32_t kMaxRefreshLevel = 108;
constexpr int32_t kUpgradeItem = 1003;

std::string propertyText(const Property& p) {
    return StringManager::GetPropertyString(p.id) + " " + StringManager::GetPropertyValueStr(p);
}

}  // namespace

void UIGambleView::Awake() {
    UIBaseView::Awake();
    engine::Transform* root = &transform();
    auto text = [root](const std::string& name) {
        return challengewidgets::find<engine::Text>(root, "UIGamble", "ContentRoot/" + name);
    };
    auto button = [root](const std::string& name) {
        return challengewidgets::find<UIScaleButton>(root, "UIGamble", "ContentRoot/" + name);
    };
    MaskBtn = button("MaskBtn");
    HaloRefreshCount = text("HaloRefreshCount");
    HaloRefreshTime = text("HaloRefreshTime");
    HaloLevel = text("HaloLevel");
    HaloReduceTime = text("HaloReduceTime");
    HaloUpgradeCostCoin = text("HaloUpgradeCostCoin");
    HaloUpgradeCostItem = text("HaloUpgradeCostItem");
    HaloRefreshBtn = button("HaloRefreshBtn");
    HaloUpgradeBtn = button("HaloUpgradeBtn");
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        RewardName[i] = text("RewardName" + n);
        RewardProperty[i] = text("RewardProperty" + n);
        GetPropertyBtn[i] = button("GetPropertyBtn" + n);
    }
    for (int k = 0; k < 7; ++k) {
        const std::string n = std::to_string(k + 1);
        HaloPropertyName[k] = text("HaloPropertyName" + n);
        HaloPropertyValue[k] = text("HaloPropertyValue" + n);
    }

    using challengewidgets::bindPress;
    bindPress(MaskBtn, *this, [](UIGambleView& v) { v.onMaskBtnClick(); });
    bindPress(HaloRefreshBtn, *this, [](UIGambleView& v) { v.onHaloRefreshBtnClick(); });
    bindPress(HaloUpgradeBtn, *this, [](UIGambleView& v) { v.onHaloUpgradeBtnClick(); });
    for (int i = 0; i < 3; ++i)
        bindPress(GetPropertyBtn[i], *this, [i](UIGambleView& v) { v.onGetPropertyBtnClick(i + 1); });
}

void UIGambleView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIGambleView::Update() { UIBaseView::Update(); }

void UIGambleView::onInit(const std::string& v) { viewName = v; }

void UIGambleView::onRefresh() {
    using challengewidgets::setText;
    PlyPlayer& player = DataManager::Instance().player;
    const int32_t level = player.halo_refresh_level;
    if (level >= kMaxRefreshLevel) {
        setText(HaloUpgradeCostCoin, "已达最大等级");
        setText(HaloUpgradeCostItem, "");
    } else {
        setText(HaloUpgradeCostCoin, "消耗金币  " + CommonUtil::FormatNumber(player.coin) + "/" +
                                         CommonUtil::FormatNumber(BigInteger(static_cast<long long>(level + 1) * 100000)));
        setText(HaloUpgradeCostItem, "消耗" + MasterManager::Instance().getItemName(kUpgradeItem) + "  " +
                                         CommonUtil::FormatNumber(getItemCount(player, kUpgradeItem)) + "/" +
                                         CommonUtil::FormatNumber(BigInteger(static_cast<long long>(level + 1) * 10)));
    }
    setText(HaloRefreshCount, std::to_string(player.halo_count) + "/24");
    setText(HaloReduceTime, std::to_string(static_cast<long long>(level) * 50) + "秒");
    const int64_t left = static_cast<int64_t>(player.halo_refresh_time) - CommonUtil::GetCurrentTime();
    setText(HaloRefreshTime, player.halo_count >= kMaxCharges
                                 ? std::string()
                                 : CommonUtil::FormatTime(static_cast<int>(std::max<int64_t>(0, left))));

    const bool drawn = player.halo_refresh_flag != 0;
    const int32_t ids[3] = {player.halo_refresh_id_1, player.halo_refresh_id_2, player.halo_refresh_id_3};
    for (int i = 0; i < 3; ++i) {
        challengewidgets::setShown(RewardName[i].get(), drawn);
        challengewidgets::setShown(RewardProperty[i].get(), drawn);
        challengewidgets::setShown(GetPropertyBtn[i].get(), drawn);
        if (!drawn) continue;
        setText(RewardName[i], StringManager::GetHaloString(ids[i]));
        setText(RewardProperty[i], propertyText(getHaloIdToProperty(ids[i], 100)));
    }

    const int32_t levels[7] = {player.halo_property_level_1, player.halo_property_level_2,
                               player.halo_property_level_3, player.halo_property_level_4,
                               player.halo_property_level_5, player.halo_property_level_6,
                               player.halo_property_level_7};
    for (int k = 0; k < 7; ++k) {
        setText(HaloPropertyName[k], StringManager::GetHaloString(k + 1) + std::to_string(levels[k]) + "级：");
        setText(HaloPropertyValue[k], propertyText(getHaloIdToProperty(k + 1, levels[k] * 100)));
    }
}

void UIGambleView::onHaloRefreshBtnClick() {
    if (refreshHaloProperty(DataManager::Instance().player)) onRefresh();
}

void UIGambleView::onHaloUpgradeBtnClick() {
    if (upgradeHaloRefreshLevel(DataManager::Instance().player)) onRefresh();
}

void UIGambleView::onGetPropertyBtnClick(int32_t index) {
    if (chooseHaloProperty(DataManager::Instance().player, index)) onRefresh();
}

void UIGambleView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIGamble"); }
