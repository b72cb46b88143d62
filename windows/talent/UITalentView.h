/*
 * Declares a window whose grid widgets are separate named members, tied to floors and positions by
 * tables in the source file. Two integers hold the selection, and the click handlers change it or
 * the player's talents before asking for a repaint. The same 30 grid buttons serve all four
 * groups, so what a button stands for depends on choose_group_id.
 */
#pragma once
// The talent book "UITalent": four groups of 10 rows by 3 nodes; study one level at a time, forget all.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "platform/widgets/Text.h"

class UITalentView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<UIScaleButton> ResetTalentBtn;
    engine::Handle<engine::Text> RemainTalentPoint;
    engine::Handle<UIScaleButton> ChooseGroupBtn1, ChooseGroupBtn2, ChooseGroupBtn3, ChooseGroupBtn4;
    engine::Handle<UIScaleButton> StudyTalentBtn;
    engine::Handle<engine::Text> DetialTalentName, DetialTalentDesc, DetialTalentNeedPoint;
    // Runs from 1 to 4, matching the tab buttons.
    int choose_group_id = 1;
    // Id of the node shown in the detail area, or 0 for none. It has to be cleared whenever the
    // group changes.
    int choose_talent_id = 0;
    engine::Handle<engine::Text> BookFloorUseCount1;
    // The first digit is the position and the rest is the floor, so PosBtn110 is position 1 on
    // floor 10, not position 11.
    engine::Handle<UIScaleButton> PosBtn11, PosBtn21, PosBtn31;
    engine::Handle<engine::Text> BookFloorUseCount2;
    engine::Handle<UIScaleButton> PosBtn12, PosBtn22, PosBtn32;
    engine::Handle<engine::Text> BookFloorUseCount3;
    engine::Handle<UIScaleButton> PosBtn13, PosBtn23, PosBtn33;
    engine::Handle<engine::Text> BookFloorUseCount4;
    engine::Handle<UIScaleButton> PosBtn14, PosBtn24, PosBtn34;
    engine::Handle<engine::Text> BookFloorUseCount5;
    engine::Handle<UIScaleButton> PosBtn15, PosBtn25, PosBtn35;
    engine::Handle<engine::Text> BookFloorUseCount6;
    engine::Handle<UIScaleButton> PosBtn16, PosBtn26, PosBtn36;
    engine::Handle<engine::Text> BookFloorUseCount7;
    engine::Handle<UIScaleButton> PosBtn17, PosBtn27, PosBtn37;
    engine::Handle<engine::Text> BookFloorUseCount8;
    engine::Handle<UIScaleButton> PosBtn18, PosBtn28, PosBtn38;
    engine::Handle<engine::Text> BookFloorUseCount9;
    engine::Handle<UIScaleButton> PosBtn19, PosBtn29, PosBtn39;
    engine::Handle<engine::Text> BookFloorUseCount10;
    engine::Handle<UIScaleButton> PosBtn110, PosBtn210, PosBtn310;

    void onMaskBtnClick();
    void onResetTalentBtnClick();
    void onChooseGroupBtnClick(int group);
    // The widget table takes handlers without arguments for the tabs, so these four supply the
    // group number.
    void onChooseGroupBtn1Click() { onChooseGroupBtnClick(1); }
    void onChooseGroupBtn2Click() { onChooseGroupBtnClick(2); }
    void onChooseGroupBtn3Click() { onChooseGroupBtnClick(3); }
    void onChooseGroupBtn4Click() { onChooseGroupBtnClick(4); }
    void onStudyTalentBtnClick();
    void onPosBtnClick(int floor, int pos);
    void onTalentPanelRefresh();
    // Static because it works only on the button and numbers passed in; a null button is ignored.
    static void changeTalentState(UIScaleButton* button, bool isStudy, int needPoint, int studyPoint);
    // Paints nothing; the window is redrawn through onTalentPanelRefresh.
    void onRefresh() {}

    static const UIWidgetTable<UITalentView> widgets;

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
