/*
 * Declares two views built alike: public handles for the texts, a static table that maps template
 * paths onto them, and overrides of the UIBaseView life cycle. The handles are bound in Awake and
 * written by onRefresh, which both Start and onUpdateSecond call.
 */
#pragma once
// Two read-only sheets redrawn every second: the history record window "UIHistoryRecord" (lifetime
// figures) and the detail property window "UIDetialProperty" (attack rhythm, skill and sword properties).

#include <cstdint>
#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "platform/widgets/Text.h"

class UIHistoryRecordView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<engine::Text> CreateTime;
    engine::Handle<engine::Text> KillMonster;
    engine::Handle<engine::Text> AdvertiseCount;
    engine::Handle<engine::Text> LotteryCount;
    engine::Handle<engine::Text> EquipCount;
    engine::Handle<engine::Text> ArtifactLevel;
    engine::Handle<engine::Text> SignCount;
    engine::Handle<engine::Text> TowerCount;

    // One table for the class, not one per object. A new text needs a handle above, a row in this
    // table and a line in onRefresh.
    static const UIWidgetTable<UIHistoryRecordView> widgets;

    void onRefresh();
    void onMaskBtnClick();

    // The creation date in the local zone, as the long date "yyyy年M月d日".
    static std::string FormatCreateDate(int32_t createTime);

    // The tick redraws all the texts, so a change in the player record shows up without any event
    // being sent.
    void onUpdateSecond() override { onRefresh(); }
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

class UIDetialPropertyView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<engine::Text> AttackInterval;
    engine::Handle<engine::Text> AttackCount;
    engine::Handle<engine::Text> SwordCount;
    engine::Handle<engine::Text> SkillDoubleRate;
    // This rate and the next three are shown with global_skill_attack added; SkillDoubleRate and
    // NormalAttackRate are shown as they stand in the record.
    engine::Handle<engine::Text> FengAttackRate;
    engine::Handle<engine::Text> HuoAttackRate;
    engine::Handle<engine::Text> BingAttackRate;
    engine::Handle<engine::Text> LeiAttackRate;
    engine::Handle<engine::Text> NormalAttackRate;

    static const UIWidgetTable<UIDetialPropertyView> widgets;

    void onRefresh();
    void onMaskBtnClick();

    void onUpdateSecond() override { onRefresh(); }
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
