#include "windows/info/UIHistoryRecordView.h"

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "masterdata/ConfigRecords.h"
#include "platform/clock/Clock.h"
#include "player/DataManager.h"
#include "player/gear/AncientGearRules.h"
#include "player/gear/ArtifactRules.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/info/InfoWidgets.h"

namespace {

// Every value text sits at "ContentRoot/<name>/<name>".
engine::Handle<engine::Text> valueText(engine::Transform* root, const std::string& owner, const std::string& name) {
    return infowidgets::find<engine::Text>(root, owner, "ContentRoot/" + name + "/" + name);
}

void show(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->setText(value);
}

std::string percent(const BigInteger& value) { return CommonUtil::FormatNumberPercent(value, 2); }

}  // namespace

std::string UIHistoryRecordView::FormatCreateDate(int32_t createTime) {
    const platform::LocalTime local = platform::currentClock().toLocal(createTime);
    return std::to_string(local.year) + "年" + std::to_string(local.month) + "月" + std::to_string(local.day) + "日";
}

void UIHistoryRecordView::Awake() {
    UIBaseView::Awake();
    const char* owner = "UIHistoryRecord";
    MaskBtn = infowidgets::find<UIScaleButton>(&transform(), owner, "ContentRoot/MaskBtn");
    infowidgets::bindViewPress(MaskBtn.get(), *this, &UIHistoryRecordView::onMaskBtnClick);
    CreateTime = valueText(&transform(), owner, "CreateTime");
    KillMonster = valueText(&transform(), owner, "KillMonster");
    AdvertiseCount = valueText(&transform(), owner, "AdvertiseCount");
    LotteryCount = valueText(&transform(), owner, "LotteryCount");
    EquipCount = valueText(&transform(), owner, "EquipCount");
    ArtifactLevel = valueText(&transform(), owner, "ArtifactLevel");
    SignCount = valueText(&transform(), owner, "SignCount");
    TowerCount = valueText(&transform(), owner, "TowerCount");
}

void UIHistoryRecordView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIHistoryRecordView::Update() { UIBaseView::Update(); }

void UIHistoryRecordView::onInit(const std::string& v) { viewName = v; }

void UIHistoryRecordView::onDestroy() { UIBaseView::onDestroy(); }

void UIHistoryRecordView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIHistoryRecord"); }

void UIHistoryRecordView::onRefresh() {
    const PlyPlayer& player = DataManager::Instance().player;
    show(CreateTime, FormatCreateDate(player.create_time));
    show(KillMonster, std::to_string(player.history_kill_monster));
    show(AdvertiseCount, std::to_string(player.history_advertise_count));
    show(LotteryCount, std::to_string(player.history_lottery_count));
    show(EquipCount, std::to_string(getAncientEquipLevel(player)));
    show(ArtifactLevel, std::to_string(getArtifactLevel(player)));
    show(SignCount, std::to_string(player.sign_reward_count));
    show(TowerCount, std::to_string(getMapIndex(player)));
}

void UIDetialPropertyView::Awake() {
    UIBaseView::Awake();
    const char* owner = "UIDetialProperty";
    MaskBtn = infowidgets::find<UIScaleButton>(&transform(), owner, "ContentRoot/MaskBtn");
    infowidgets::bindViewPress(MaskBtn.get(), *this, &UIDetialPropertyView::onMaskBtnClick);
    AttackInterval = valueText(&transform(), owner, "AttackInterval");
    AttackCount = valueText(&transform(), owner, "AttackCount");
    SwordCount = valueText(&transform(), owner, "SwordCount");
    SkillDoubleRate = valueText(&transform(), owner, "SkillDoubleRate");
    FengAttackRate = valueText(&transform(), owner, "FengAttackRate");
    HuoAttackRate = valueText(&transform(), owner, "HuoAttackRate");
    BingAttackRate = valueText(&transform(), owner, "BingAttackRate");
    LeiAttackRate = valueText(&transform(), owner, "LeiAttackRate");
    NormalAttackRate = valueText(&transform(), owner, "NormalAttackRate");
}

void UIDetialPropertyView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIDetialPropertyView::Update() { UIBaseView::Update(); }

void UIDetialPropertyView::onInit(const std::string& v) { viewName = v; }

void UIDetialPropertyView::onDestroy() { UIBaseView::onDestroy(); }

void UIDetialPropertyView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIDetialProperty"); }

void UIDetialPropertyView::onRefresh() {
    const PlyPlayer& player = DataManager::Instance().player;
    auto value = [&player](int32_t id) { return player.getPropertyValue(id); };
    const BigInteger global = value(BattleProperty::global_skill_attack);
    show(AttackInterval, "1.0秒");
    show(AttackCount, value(BattleProperty::attack_count).toString());
    show(SwordCount, value(BattleProperty::sword_count).toString());
    show(SkillDoubleRate, percent(value(BattleProperty::skill_double_rate)));
    show(FengAttackRate, percent(value(BattleProperty::feng_attack_rate) + global));
    show(HuoAttackRate, percent(value(BattleProperty::huo_attack_rate) + global));
    show(BingAttackRate, percent(value(BattleProperty::bing_attack_rate) + global));
    show(LeiAttackRate, percent(value(BattleProperty::lei_attack_rate) + global));
    show(NormalAttackRate, percent(value(BattleProperty::normal_attack_rate)));
}
