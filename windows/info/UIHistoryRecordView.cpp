/*
 * Fills two sheets of text from the player record, one with lifetime figures and one with battle
 * properties. Each view has a widget table that ties template paths to handle fields and the mask
 * button to its handler. Awake binds the table, Start draws the first values through the bound
 * handles, and onRefresh reads DataManager's player afresh on each call, so no figure is cached in
 * the views. A press on the mask closes the window by its name.
 */
#include "windows/info/UIHistoryRecordView.h"

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "masterdata/ConfigRecords.h"
#include "platform/clock/Clock.h"
#include "player/DataManager.h"
#include "player/gear/AncientGearRules.h"
#include "player/gear/ArtifactRules.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/ViewKit.h"

namespace {

// Every value text sits at "ContentRoot/<name>/<name>".
std::string valuePath(const std::string& name) { return "ContentRoot/" + name + "/" + name; }

// Shared by the rate lines of the property sheet; the lobby formats its rates with the same call,
// so both screens show a rate in the same form.
std::string percent(const BigInteger& value) { return CommonUtil::FormatNumberPercent(value, 2); }

}  // namespace

// The rows hold pointers to members, so one static table serves any instance that bind is given.
// The window name is repeated as a literal in onMaskBtnClick, and a rename has to touch both
// places.
const UIWidgetTable<UIHistoryRecordView> UIHistoryRecordView::widgets{
    "UIHistoryRecord",
    {
        {"ContentRoot/MaskBtn", &UIHistoryRecordView::MaskBtn, &UIHistoryRecordView::onMaskBtnClick},
        {valuePath("CreateTime"), &UIHistoryRecordView::CreateTime},
        {valuePath("KillMonster"), &UIHistoryRecordView::KillMonster},
        {valuePath("AdvertiseCount"), &UIHistoryRecordView::AdvertiseCount},
        {valuePath("LotteryCount"), &UIHistoryRecordView::LotteryCount},
        {valuePath("EquipCount"), &UIHistoryRecordView::EquipCount},
        {valuePath("ArtifactLevel"), &UIHistoryRecordView::ArtifactLevel},
        {valuePath("SignCount"), &UIHistoryRecordView::SignCount},
        {valuePath("TowerCount"), &UIHistoryRecordView::TowerCount},
    }};

// A value row such as "AttackCount" resolves to "ContentRoot/AttackCount/AttackCount"; the mask
// button sits directly under the root, so its path is written out.
const UIWidgetTable<UIDetialPropertyView> UIDetialPropertyView::widgets{
    "UIDetialProperty",
    {
        {"ContentRoot/MaskBtn", &UIDetialPropertyView::MaskBtn, &UIDetialPropertyView::onMaskBtnClick},
        {valuePath("AttackInterval"), &UIDetialPropertyView::AttackInterval},
        {valuePath("AttackCount"), &UIDetialPropertyView::AttackCount},
        {valuePath("SwordCount"), &UIDetialPropertyView::SwordCount},
        {valuePath("SkillDoubleRate"), &UIDetialPropertyView::SkillDoubleRate},
        {valuePath("FengAttackRate"), &UIDetialPropertyView::FengAttackRate},
        {valuePath("HuoAttackRate"), &UIDetialPropertyView::HuoAttackRate},
        {valuePath("BingAttackRate"), &UIDetialPropertyView::BingAttackRate},
        {valuePath("LeiAttackRate"), &UIDetialPropertyView::LeiAttackRate},
        {valuePath("NormalAttackRate"), &UIDetialPropertyView::NormalAttackRate},
    }};

// A moment that falls on 5 March 2024 in the local zone gives "2024年3月5日": std::to_string adds no
// leading zeros. The day depends on the zone of the platform clock, so one createTime can read as
// two different dates in two zones.
std::string UIHistoryRecordView::FormatCreateDate(int32_t createTime) {
    const platform::LocalTime local = platform::currentClock().toLocal(createTime);
    return std::to_string(local.year) + "年" + std::to_string(local.month) + "月" + std::to_string(local.day) + "日";
}

void UIHistoryRecordView::Awake() {
    UIBaseView::Awake();
    // Has to run before Start, whose onRefresh writes through the handles filled here.
    widgets.bind(*this);
}

void UIHistoryRecordView::Start() {
    UIBaseView::Start();
    // Draws once at once, so the sheet does not wait for the first second tick to get its values.
    onRefresh();
}

void UIHistoryRecordView::Update() { UIBaseView::Update(); }

void UIHistoryRecordView::onInit(const std::string& v) { viewName = v; }

void UIHistoryRecordView::onDestroy() { UIBaseView::onDestroy(); }

void UIHistoryRecordView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIHistoryRecord"); }

void UIHistoryRecordView::onRefresh() {
    const PlyPlayer& player = DataManager::Instance().player;
    viewkit::setText(CreateTime, FormatCreateDate(player.create_time));
    viewkit::setText(KillMonster, std::to_string(player.history_kill_monster));
    viewkit::setText(AdvertiseCount, std::to_string(player.history_advertise_count));
    viewkit::setText(LotteryCount, std::to_string(player.history_lottery_count));
    // The field names do not tell the source of these figures: EquipCount shows
    // getAncientEquipLevel, and TowerCount below shows getMapIndex, the number the lobby prints as
    // its map level.
    viewkit::setText(EquipCount, std::to_string(getAncientEquipLevel(player)));
    viewkit::setText(ArtifactLevel, std::to_string(getArtifactLevel(player)));
    viewkit::setText(SignCount, std::to_string(player.sign_reward_count));
    viewkit::setText(TowerCount, std::to_string(getMapIndex(player)));
}

void UIDetialPropertyView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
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
    // Captures the player by reference, which is fine as long as the lambda stays local to this
    // call.
    auto value = [&player](int32_t id) { return player.getPropertyValue(id); };
    // Read once and added to the four elemental rates below, but not to the double rate or the
    // normal attack rate. With feng_attack_rate at 1500 and global_skill_attack at 200, the feng
    // line formats 1700.
    const BigInteger global = value(BattleProperty::global_skill_attack);
    viewkit::setText(AttackInterval, "1.0秒");
    viewkit::setText(AttackCount, value(BattleProperty::attack_count).toString());
    viewkit::setText(SwordCount, value(BattleProperty::sword_count).toString());
    viewkit::setText(SkillDoubleRate, percent(value(BattleProperty::skill_double_rate)));
    viewkit::setText(FengAttackRate, percent(value(BattleProperty::feng_attack_rate) + global));
    viewkit::setText(HuoAttackRate, percent(value(BattleProperty::huo_attack_rate) + global));
    viewkit::setText(BingAttackRate, percent(value(BattleProperty::bing_attack_rate) + global));
    viewkit::setText(LeiAttackRate, percent(value(BattleProperty::lei_attack_rate) + global));
    viewkit::setText(NormalAttackRate, percent(value(BattleProperty::normal_attack_rate)));
}
