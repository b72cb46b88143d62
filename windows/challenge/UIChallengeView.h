/*
 * Declares a list window and the cell type that fills it. The view owns its cells through
 * ChallengeList, and each cell keeps an id and a plain pointer back to the view, so a cell can
 * name its challenge to the window. The view holds a chosen id in choose_challenge_id for the
 * detail panel, whose widgets sit beside the list's in the same class.
 */
#pragma once
// The challenge window "UIChallenge": every challenge as a cell; a tap opens its detail panel, whose
// button starts the duel and closes the window.

#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "core/UIWrapGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

// Needed because the two classes refer to each other: the cell stores a pointer to a view that is
// only defined after it.
class UIChallengeView;

class ChallengeCell : public WrapGroupCell {
public:
    int32_t id = 0;
    // Not owned: the view owns the cells, so this pointer must not be deleted here.
    UIChallengeView* mainView = nullptr;
    engine::Handle<UIScaleButton> ClickBtn;
    engine::Handle<engine::Image> Path;
    engine::Handle<engine::Text> Count;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> ChallengeType;

    ChallengeCell(int32_t id, UIChallengeView* mainView);

    static const UIWidgetTable<ChallengeCell> widgets;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onClickBtnClick();
};

class UIChallengeView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    std::unique_ptr<UIWrapGroup> ChallengeGroup;
    // Declared after ChallengeGroup, so on destruction the cells go first and the group after
    // them.
    std::vector<std::unique_ptr<ChallengeCell>> ChallengeList;
    engine::Handle<engine::GameObject> ChallengeDetialPanel;
    engine::Handle<UIScaleButton> ChallengeDetialPanelMaskBtn;
    engine::Handle<UIScaleButton> ChallengeBtn;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> Count;
    engine::Handle<engine::Text> Level;
    engine::Handle<engine::Text> Desc;
    engine::Handle<engine::Text> SuperEquipName;
    int32_t choose_challenge_id = 0;

    static const UIWidgetTable<UIChallengeView> widgets;

    void initChallengeList();
    void clearChallengeList();
    void onClickItemBtn(int32_t id);
    void onDetialPanelRefresh();
    void onChallengeBtnClick();
    void onMaskBtnClick();
    void onDetialPanelMaskBtnClick();

    // Left empty: the detail panel has its own onDetialPanelRefresh.
    void onRefresh() {}
    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

    bool panelShown() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void showPanel(bool on);
};
