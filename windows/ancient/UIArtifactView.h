#pragma once
// The artifact window "UIArtifact": every artifact as a row, the chosen one in a detail area with the
// cost of its next compose or upgrade. Nothing is chosen when it opens.

#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "core/UIWrapGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

class UIArtifactView;

class ArtifactCell : public WrapGroupCell {
public:
    int32_t id = 0;
    UIArtifactView* mainView = nullptr;
    engine::Handle<UIScaleButton> ClickBtn;
    engine::Handle<engine::Image> Quality;
    engine::Handle<engine::Image> Img;
    engine::Handle<engine::Text> Level;
    engine::Handle<engine::Text> Chip;
    engine::Handle<engine::Text> Name;

    ArtifactCell(int32_t id, UIArtifactView* mainView);

    static const UIWidgetTable<ArtifactCell> widgets;

    void onClickBtnClick();
    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
};

class UIArtifactView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    std::unique_ptr<UIWrapGroup> ArtifactGroup;
    std::vector<std::unique_ptr<ArtifactCell>> ArtifactList;
    // Kept for a detail popup the window does not use: never looked up.
    engine::Handle<engine::GameObject> ArtifactDetialPanel;
    engine::Handle<UIScaleButton> ArtifactDetialPanelMaskBtn;
    engine::Handle<UIScaleButton> UpgradeBtn;
    engine::Handle<engine::Image> Quality;
    engine::Handle<engine::Image> Path;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> Desc;
    engine::Handle<engine::Text> ActiveDesc;
    engine::Handle<engine::Text> ChipCount;
    engine::Handle<engine::Text> ItemCount;
    engine::Handle<engine::Text> Tips;
    int32_t choose_artifact_id = 0;

    static const UIWidgetTable<UIArtifactView> widgets;

    void initArtifactList();
    void clearArtifactList();
    void onClickItemBtn(int32_t id);
    void onDetialPanelRefresh();
    void onUpgradeBtnClick();
    void onMaskBtnClick();
    void onRefresh() {}

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override { viewName = v; }
    void onDestroy() override { UIBaseView::onDestroy(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override { UIBaseView::Update(); }
};
