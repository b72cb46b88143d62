#pragma once
// The skill window "UISkill": every skill with its level and chip progress, the summed attack bonus and the
// detail of one chosen skill; skills level with their chips, one or all at once. Also the battle skill
// cooldown cell and the empty skill study window.

#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "core/UIWrapGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

class UISkillView;

class SkillCell : public WrapGroupCell {
public:
    int32_t id = 0;
    UISkillView* mainView = nullptr;  // the window owns its cells, so it outlives them
    engine::Handle<engine::Image> Quality;
    engine::Handle<engine::Image> Img;
    engine::Handle<engine::Text> Level;
    engine::Handle<engine::Text> Chip;
    engine::Handle<engine::Slider> Progress;
    engine::Handle<UIScaleButton> ClickBtn;
    engine::Handle<engine::Image> Bg;

    SkillCell(int32_t id, UISkillView* mainView);

    static const UIWidgetTable<SkillCell> widgets;

    void onClickBtnClick();
    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
};

class SkillStateCell : public WrapGroupCell {
public:
    int32_t skillId = 0;
    engine::Handle<engine::Image> SkillBg;
    engine::Handle<engine::Image> SkillImg;

    explicit SkillStateCell(int32_t skillId);

    static const UIWidgetTable<SkillStateCell> widgets;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
};

class UISkillView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    std::unique_ptr<UIWrapGroup> SkillGroup;
    std::vector<std::unique_ptr<SkillCell>> SkillList;
    engine::Handle<engine::Text> TotalRate;
    engine::Handle<UIScaleButton> UpgradeAllBtn;
    engine::Handle<engine::Image> QualityImg;
    engine::Handle<engine::Image> Img;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> Quality;
    engine::Handle<engine::Text> Level;
    engine::Handle<engine::Text> ChipCount;
    engine::Handle<engine::Text> NormalRate;
    engine::Handle<engine::Slider> Progress;
    engine::Handle<UIScaleButton> UpgradeBtn;
    engine::Handle<UIScaleButton> OpenLotteryBtn;
    engine::Handle<engine::Text> CoolDown;
    engine::Handle<engine::Text> Damage;
    engine::Handle<engine::Text> Desc;
    int32_t choose_id = 301001;

    static const UIWidgetTable<UISkillView> widgets;

    void onMaskBtnClick();
    void onUpgradeAllBtnClick();
    void onUpgradeBtnClick();
    void onOpenLotteryBtnClick();
    void onClickItemBtn(int32_t id);
    void initSkillList();
    void clearSkillList();
    void onRefresh();

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void refreshCells();
};

// An empty window: only the window base's behaviour.
class UISkillStudyView : public UIBaseView {};
