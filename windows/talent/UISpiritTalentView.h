/*
 * Declares a window and its row class, which point at each other: the window owns the rows, and a
 * row calls back after a study click. Both expose their handles publicly because the static widget
 * tables name them by pointer to member. The handles are usable only after the table has been
 * bound.
 */
#pragma once
// The spirit talent window "UISpiritTalent": points bought, spent and free, the price of the next point,
// and one row per spirit talent with its study button.

#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "core/UIWrapGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

class UISpiritTalentView;

class SpiritTalentCell : public WrapGroupCell {
public:
    // Key for both the master row and the player's own entry.
    int32_t id = 0;
    // Not owned; may be null, in which case a study click redraws only the cell.
    UISpiritTalentView* mainView = nullptr;
    engine::Handle<engine::Image> Img;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> Level;
    engine::Handle<engine::Text> Desc;
    engine::Handle<UIScaleButton> StudyBtn;

    SpiritTalentCell(int32_t id, UISpiritTalentView* mainView);

    static const UIWidgetTable<SpiritTalentCell> widgets;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onStudyBtnClick();
};

class UISpiritTalentView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<engine::Text> RemainPoint, UsePoint, CostCoin;
    engine::Handle<UIScaleButton> UpgradeBtn, ResetBtn;
    std::unique_ptr<UIWrapGroup> SpiritTalentGroup;
    // Owns the cells, which are destroyed before SpiritTalentGroup because they are declared after
    // it.
    std::vector<std::unique_ptr<SpiritTalentCell>> SpiritTalentList;

    static const UIWidgetTable<UISpiritTalentView> widgets;

    void onMaskBtnClick();
    void onUpgradeBtnClick();
    void onResetBtnClick();
    void initSpiritTalentList();
    // Also the first step of initSpiritTalentList.
    void clearSpiritTalentList();
    void onRefresh();

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
