/*
 * Draws and drives a talent grid that shows one group at a time. The selected group and node are
 * the window's only state of its own; levels and points are read from the shared player on every
 * redraw. Handlers change the selection or call a rule function, then run onTalentPanelRefresh,
 * which repaints tabs, points, details and grid together. The grid is reached through a table of
 * member pointers, used both to bind the widgets and to paint them.
 */
#include "windows/talent/UITalentView.h"

#include <functional>
#include <vector>

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/progression/TalentRules.h"
#include "windows/ViewKit.h"

namespace {

constexpr int kGroups = 4;
// Sizes kFloorRows and bounds each loop over it. Raising it without adding rows would leave null
// member pointers in the table.
constexpr int kFloors = 10;
// About 0.54, the opacity of a node whose point condition is not met.
constexpr float kDimAlpha = 137.0f / 255.0f;
const char* const kTabOn = "Images/xiangsu/teshu/ui/btn_tab_1";
const char* const kTabOff = "Images/xiangsu/teshu/ui/btn_tab_2";

// Works on its own copy and fills one slot only: "第3排({0})" with "5" becomes "第3排(5)". Text
// without the slot comes back unchanged.
std::string replaceFirst(std::string text, const std::string& slot, const std::string& value) {
    auto at = text.find(slot);
    if (at != std::string::npos) text.replace(at, slot.size(), value);
    return text;
}

using viewkit::setText;
using viewkit::widgetColor;

// Row F's count text and its three position buttons.
struct FloorRow {
    // Pointers to members rather than to widgets, so one constant table fits any view instance
    // through this->*.
    engine::Handle<engine::Text> UITalentView::*count;
    engine::Handle<UIScaleButton> UITalentView::*pos[3];
};

// Both indexes are one less than the numbers on screen. In the button names the position comes
// first and the floor second: kFloorRows[1].pos[2] is PosBtn32, position 3 on floor 2, and
// PosBtn210 is position 2 on floor 10.
const FloorRow kFloorRows[kFloors] = {
    {&UITalentView::BookFloorUseCount1, {&UITalentView::PosBtn11, &UITalentView::PosBtn21, &UITalentView::PosBtn31}},
    {&UITalentView::BookFloorUseCount2, {&UITalentView::PosBtn12, &UITalentView::PosBtn22, &UITalentView::PosBtn32}},
    {&UITalentView::BookFloorUseCount3, {&UITalentView::PosBtn13, &UITalentView::PosBtn23, &UITalentView::PosBtn33}},
    {&UITalentView::BookFloorUseCount4, {&UITalentView::PosBtn14, &UITalentView::PosBtn24, &UITalentView::PosBtn34}},
    {&UITalentView::BookFloorUseCount5, {&UITalentView::PosBtn15, &UITalentView::PosBtn25, &UITalentView::PosBtn35}},
    {&UITalentView::BookFloorUseCount6, {&UITalentView::PosBtn16, &UITalentView::PosBtn26, &UITalentView::PosBtn36}},
    {&UITalentView::BookFloorUseCount7, {&UITalentView::PosBtn17, &UITalentView::PosBtn27, &UITalentView::PosBtn37}},
    {&UITalentView::BookFloorUseCount8, {&UITalentView::PosBtn18, &UITalentView::PosBtn28, &UITalentView::PosBtn38}},
    {&UITalentView::BookFloorUseCount9, {&UITalentView::PosBtn19, &UITalentView::PosBtn29, &UITalentView::PosBtn39}},
    {&UITalentView::BookFloorUseCount10,
     {&UITalentView::PosBtn110, &UITalentView::PosBtn210, &UITalentView::PosBtn310}},
};

// Lists 11 fixed widgets and then 4 for each of the 10 floors, 51 in all.
std::vector<UIWidget<UITalentView>> talentWidgets() {
    std::vector<UIWidget<UITalentView>> rows = {
        {"ContentRoot/MaskBtn", &UITalentView::MaskBtn, &UITalentView::onMaskBtnClick},
        {"ContentRoot/ResetTalentBtn", &UITalentView::ResetTalentBtn, &UITalentView::onResetTalentBtnClick},
        {"ContentRoot/RemainTalentPoint", &UITalentView::RemainTalentPoint},
        {"ContentRoot/ChooseGroupBtn1", &UITalentView::ChooseGroupBtn1, &UITalentView::onChooseGroupBtn1Click},
        {"ContentRoot/ChooseGroupBtn2", &UITalentView::ChooseGroupBtn2, &UITalentView::onChooseGroupBtn2Click},
        {"ContentRoot/ChooseGroupBtn3", &UITalentView::ChooseGroupBtn3, &UITalentView::onChooseGroupBtn3Click},
        {"ContentRoot/ChooseGroupBtn4", &UITalentView::ChooseGroupBtn4, &UITalentView::onChooseGroupBtn4Click},
        {"ContentRoot/StudyTalentBtn", &UITalentView::StudyTalentBtn, &UITalentView::onStudyTalentBtnClick},
        {"ContentRoot/DetialTalentName", &UITalentView::DetialTalentName},
        {"ContentRoot/DetialTalentDesc", &UITalentView::DetialTalentDesc},
        {"ContentRoot/DetialTalentNeedPoint", &UITalentView::DetialTalentNeedPoint},
    };
    for (int f = 1; f <= kFloors; ++f) {
        const std::string cell = "ContentRoot/BookFloorCell" + std::to_string(f) + "/";
        rows.push_back({cell + "BookFloorUseCount", kFloorRows[f - 1].count});
        // The lambda captures f and p by value because it runs long after the loop has ended. For
        // f = 2 and p = 3 the path ends in BookFloorCell2/PosBtn3 and a click calls
        // onPosBtnClick(2, 3).
        for (int p = 1; p <= 3; ++p)
            rows.push_back(UIWidget<UITalentView>{
                cell + "PosBtn" + std::to_string(p), kFloorRows[f - 1].pos[p - 1],
                std::function<void(UITalentView&)>([f, p](UITalentView& v) { v.onPosBtnClick(f, p); })}
                               .withLabel());
    }
    return rows;
}

}  // namespace

const UIWidgetTable<UITalentView> UITalentView::widgets{"UITalent", talentWidgets()};

void UITalentView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UITalentView::Start() {
    UIBaseView::Start();
    // Selection is set before the first paint, which reads it; talent id 0 stands for nothing
    // chosen.
    choose_group_id = 1;
    choose_talent_id = 0;
    onTalentPanelRefresh();
}

void UITalentView::Update() { UIBaseView::Update(); }

void UITalentView::onInit(const std::string& v) { viewName = v; }

void UITalentView::onDestroy() { UIBaseView::onDestroy(); }

void UITalentView::onMaskBtnClick() { UIManager::Instance().CloseUI("UITalent"); }

void UITalentView::onResetTalentBtnClick() {
    // A refused reset keeps the selection and the panel as they are.
    if (!resetTalent(DataManager::Instance().player)) return;
    choose_talent_id = 0;
    onTalentPanelRefresh();
}

void UITalentView::onChooseGroupBtnClick(int group) {
    choose_group_id = group;
    // The old node belongs to the previous group. Keeping it would compare its need_point with the
    // points of the new group.
    choose_talent_id = 0;
    onTalentPanelRefresh();
}

void UITalentView::onStudyTalentBtnClick() {
    // The selection survives, so pressing the button again studies the same node.
    if (studyTalent(DataManager::Instance().player, choose_talent_id)) onTalentPanelRefresh();
}

void UITalentView::onPosBtnClick(int floor, int pos) {
    // The same button means a different talent in each group, so the node is looked up through the
    // current group. A place without a node leaves the selection alone.
    const MstTalent* node = MasterManager::Instance().getTalentByGroup(choose_group_id, floor, pos);
    if (!node) return;
    choose_talent_id = node->id;
    onTalentPanelRefresh();
}

// Paints one of three looks. A studied node is opaque with a #DEFF00 label, whatever the points
// are. Otherwise the label is white, and the node is opaque once studyPoint reaches needPoint and
// dimmed below it: with needPoint 10, 9 points dim it and 10 do not. Image and label are each
// optional.
void UITalentView::changeTalentState(UIScaleButton* button, bool isStudy, int needPoint, int studyPoint) {
    if (!button) return;
    engine::Image* image = button->btnImage.get();
    engine::Text* label = button->btnLabel.get();
    if (isStudy) {
        if (image) {
            engine::Color c = image->color();
            c.a = 1.0f;
            image->setColor(c);
        }
        if (label) {
            engine::Color c = label->color();
            c.a = 1.0f;
            label->setColor(c);
            label->setColor(widgetColor(CommonUtil::GetColor("#DEFF00")));
        }
        return;
    }
    // The white goes on first so that the dimming below keeps it.
    if (label) label->setColor(widgetColor(CommonUtil::GetColor("#FFFFFF")));
    const float a = studyPoint < needPoint ? kDimAlpha : 1.0f;
    if (image) {
        engine::Color c = image->color();
        c.a = a;
        image->setColor(c);
    }
    if (label) {
        engine::Color c = label->color();
        c.a = a;
        label->setColor(c);
    }
}

// Repaints everything from the selection and the player, so each handler that changes either must
// call it afterwards.
void UITalentView::onTalentPanelRefresh() {
    PlyPlayer& player = DataManager::Instance().player;
    const MasterManager& master = MasterManager::Instance();

    // A group outside 1 to 4 leaves the tab images alone.
    if (choose_group_id >= 1 && choose_group_id <= kGroups) {
        const engine::Handle<UIScaleButton>* tabs[kGroups] = {&ChooseGroupBtn1, &ChooseGroupBtn2, &ChooseGroupBtn3,
                                                              &ChooseGroupBtn4};
        for (int g = 1; g <= kGroups; ++g)
            if (UIScaleButton* tab = tabs[g - 1]->get())
                tab->setImage(engine::Resources::loadSprite(g == choose_group_id ? kTabOn : kTabOff));
    }

    setText(RemainTalentPoint, "空闲天赋点：" + std::to_string(getRemainTalentPoint(player)) + "/" +
                                   std::to_string(getMaxTalentPoint(player)));

    // This lookup decides the detail area: without a row the texts are emptied and the study
    // button is hidden, so no earlier node's details stay behind.
    const MstTalent* chosen = master.getTalent(choose_talent_id);
    if (chosen) {
        const PlyTalent* held = player.talent_array.find(chosen->id);
        const int level = held ? held->level : 0;
        setText(DetialTalentName,
                chosen->name + "(" + std::to_string(level) + "/" + std::to_string(chosen->level_limit) + ")");
        setText(DetialTalentDesc, chosen->desc);
        if (chosen->need_point != 0) {
            // Meeting the number exactly is enough: for need_point 10, 9 points give the red text
            // and 10 the green one.
            const bool short_ = getTalentStudyPointByGroup(player, choose_group_id) < chosen->need_point;
            setText(DetialTalentNeedPoint, "解锁条件：该区域研习" + std::to_string(chosen->need_point) + "点以上",
                    CommonUtil::GetColor(short_ ? "#FF3131" : "#31FF34"));
        } else {
            setText(DetialTalentNeedPoint, "");
        }
        viewkit::show(StudyTalentBtn, true);
    } else {
        setText(DetialTalentName, "");
        setText(DetialTalentDesc, "");
        setText(DetialTalentNeedPoint, "");
        viewkit::show(StudyTalentBtn, false);
    }

    const std::map<int32_t, int32_t> sums = getTalentStudyPointByGroupAndFloor(player, choose_group_id);
    // A floor absent from the map counts as 0 points.
    auto sumOf = [&sums](int floor) {
        auto it = sums.find(floor);
        return it != sums.end() ? it->second : 0;
    };
    // While floor f is painted, running holds the points of floors 1 to f. With 5, 3 and 0 points
    // on the first three floors, their nodes are compared with 5, 8 and 8.
    int running = sumOf(1);
    for (int f = 1; f <= kFloors; ++f) {
        setText(this->*kFloorRows[f - 1].count,
                replaceFirst("第" + std::to_string(f) + "排({0})", "{0}", std::to_string(sumOf(f))));
        for (int p = 1; p <= 3; ++p) {
            const MstTalent* node = master.getTalentByGroup(choose_group_id, f, p);
            UIScaleButton* button = (this->*kFloorRows[f - 1].pos[p - 1]).get();
            if (!node || !button) continue;  // a missing node keeps its last look
            // Having an entry in talent_array is what counts as studied here; the level is not
            // looked at.
            changeTalentState(button, player.talent_array.find(node->id) != nullptr, node->need_point, running);
            button->setString(node->name);
        }
        // Added only after the buttons of floor f are painted, so they don't count points from the
        // floor below them in the list.
        if (f < kFloors) running += sumOf(f + 1);
    }
}
