#pragma once
// The energy bullet window "UIBullet": five fixed rows, upgrades 11001 to 11005, each paid with its own item.

#include <array>
#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "platform/widgets/Text.h"

class UIBulletView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    // Index 0 is row 1 (upgrade 11001).
    std::array<engine::Handle<engine::Text>, 5> Name;
    std::array<engine::Handle<engine::Text>, 5> Desc;
    std::array<engine::Handle<engine::Text>, 5> CostItem;
    std::array<engine::Handle<UIScaleButton>, 5> UpgradeBtn;

    void onMaskBtnClick();
    void onUpgradeBtnClick(int32_t id);
    void onRefresh();

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
