/*
 * Declares the view with five numbered groups of handles, bound through the table in the source
 * file. Levels and prices are not stored here but fetched at each redraw.
 */
#pragma once
// The energy bullet window "UIBullet": five fixed rows, upgrades 11001 to 11005, each paid with its own item.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "platform/widgets/Text.h"

// Each group has a name with level, an effect line, a price line and an upgrade button.
class UIBulletView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<engine::Text> Name1, Desc1, CostItem1;
    engine::Handle<UIScaleButton> UpgradeBtn1;
    engine::Handle<engine::Text> Name2, Desc2, CostItem2;
    engine::Handle<UIScaleButton> UpgradeBtn2;
    engine::Handle<engine::Text> Name3, Desc3, CostItem3;
    engine::Handle<UIScaleButton> UpgradeBtn3;
    engine::Handle<engine::Text> Name4, Desc4, CostItem4;
    engine::Handle<UIScaleButton> UpgradeBtn4;
    engine::Handle<engine::Text> Name5, Desc5, CostItem5;
    engine::Handle<UIScaleButton> UpgradeBtn5;

    static const UIWidgetTable<UIBulletView> widgets;

    void onMaskBtnClick();
    // Takes the upgrade id from 11001 to 11005, not the row number.
    void onUpgradeBtnClick(int32_t id);
    void onRefresh();

    // Left empty: drawing happens in Start and after a successful upgrade.
    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
