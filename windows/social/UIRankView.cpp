/*
 * Asks the server for one ranking list when the window starts and lays it out as three sorted
 * tabs. onRankGetSuccess stores the answer in the view, then buildOrdering makes one cell per
 * entry for each tab, sorts and numbers the cells and finds the player's place. The places must be
 * known before onChooseRankType runs, since it prints the one for the chosen tab. Switching tabs
 * sends no request and rebuilds no rows: it recolours the buttons and moves the panels.
 */
#include "windows/social/UIRankView.h"

#include <exception>
#include <limits>
#include <utility>

#include "core/CommonUtil.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "online/HttpAnswers.h"
#include "online/HttpModule.h"
#include "platform/json/Json.h"
#include "player/PlayerOutlets.h"
#include "windows/ViewKit.h"

using viewkit::setText;

namespace {

// The chosen panel sits at x 0 and the other two are parked at x 5978; y and z are the same in
// both positions.
const engine::Vec3 kShownPanel{0.0f, -148.77f, 0.0f};
const engine::Vec3 kHiddenPanel{5978.0f, -148.77f, 0.0f};

// Map ids and levels beyond 32 bits name no row; the title lookup is clamped.
int32_t clampedInt(const BigInteger& v) {
    if (v.fitsInt()) return v.toInt();
    // 5,000,000,000 becomes 2147483647, and a value below the range becomes the lowest int32_t.
    return v < BigInteger(0) ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

// Clears, fills one row per entry, sorts, numbers and shows one ordering; the player's place comes back.
template <class Cell>
int32_t buildOrdering(UIRankView& view, std::vector<std::unique_ptr<Cell>>& list, UIWrapGroup* group) {
    for (auto& cell : list) cell->Clear();
    list.clear();
    // Every cell gets its own copy of the entry, so sorting one ordering leaves the other two and
    // rankArray untouched.
    for (const RankInfo& entry : view.rankArray) list.push_back(std::make_unique<Cell>(entry.uid, entry, &view));
    UIWrapGroup::sortCells(list);
    // Zero stands for not listed, as real places start at 1. With self_uid 7 and sorted uids 4, 7,
    // 9 the result is 2.
    int32_t own = 0;
    int32_t number = 0;
    for (auto& cell : list) {
        // Numbers are written after sorting and before the group receives the list, so rows drawn
        // from then on show their final place. Rows with equal scores still get different numbers.
        cell->rank = ++number;
        if (cell->info.uid == view.self_uid) own = number;
    }
    // Without a group only the display is skipped; the player's place is still returned.
    if (group) group->reset(list);
    return own;
}

std::vector<UIWidget<RankRowCell>> rankRowWidgets() {
    return {
        {"Rank", &RankRowCell::Rank},
        {"Id", &RankRowCell::Id},
        {"Level", &RankRowCell::Level},
        {"BattlePoint", &RankRowCell::BattlePoint},
        {"MapLevel", &RankRowCell::MapLevel},
    };
}

}  // namespace

// These three tables must stay above UIRankView::widgets: statics in one source file are
// initialised from top to bottom, and that table calls name() on them while it is being built.
const UIWidgetTable<RankRowCell> BattlePointRankCell::widgets{"Prefabs/UI/WrapGroup/BattlePointRankCell",
                                                              rankRowWidgets()};
const UIWidgetTable<RankRowCell> LevelRankCell::widgets{"Prefabs/UI/WrapGroup/LevelRankCell", rankRowWidgets()};
const UIWidgetTable<RankRowCell> MapLevelRankCell::widgets{"Prefabs/UI/WrapGroup/MapLevelRankCell", rankRowWidgets()};

const UIWidgetTable<UIRankView> UIRankView::widgets{
    "UIRank",
    {
        {"ContentRoot/MaskBtn", &UIRankView::MaskBtn, &UIRankView::onMaskBtnClick},
        UIWidget<UIRankView>{"ContentRoot/OpenBattlePointRankBtn", &UIRankView::OpenBattlePointRankBtn,
                             &UIRankView::chooseBattlePoint}
            .withLabel(),
        UIWidget<UIRankView>{"ContentRoot/OpenLevelRankBtn", &UIRankView::OpenLevelRankBtn, &UIRankView::chooseLevel}
            .withLabel(),
        UIWidget<UIRankView>{"ContentRoot/OpenMapLevelRankBtn", &UIRankView::OpenMapLevelRankBtn,
                             &UIRankView::chooseMapLevel}
            .withLabel(),
        {"ContentRoot/BattlePointRankPanel", &UIRankView::BattlePointRankPanel},
        {"ContentRoot/LevelRankPanel", &UIRankView::LevelRankPanel},
        {"ContentRoot/MapLevelRankPanel", &UIRankView::MapLevelRankPanel},
        {"ContentRoot/SeverIndex", &UIRankView::SeverIndex},
        {"ContentRoot/GroupCount", &UIRankView::GroupCount},
        {"ContentRoot/MyRank", &UIRankView::MyRank},
        {"ContentRoot/MyId", &UIRankView::MyId},
        {"ContentRoot/BattlePointRankPanel/BattlePointRankList/BattlePointRankListView/BattlePointRankListContent",
         &UIRankView::BattlePointRankGroup, BattlePointRankCell::widgets.name()},
        {"ContentRoot/LevelRankPanel/LevelRankList/LevelRankListView/LevelRankListContent", &UIRankView::LevelRankGroup,
         LevelRankCell::widgets.name()},
        {"ContentRoot/MapLevelRankPanel/MapLevelRankList/MapLevelRankListView/MapLevelRankListContent",
         &UIRankView::MapLevelRankGroup, MapLevelRankCell::widgets.name()},
    }};

// Only the address of the table is kept, so the table has to outlive the row; the static tables
// passed by the three subclasses do. The template path comes from the same table, which keeps the
// template and its bindings matched.
RankRowCell::RankRowCell(int32_t id_, RankInfo info_, UIRankView* view, const UIWidgetTable<RankRowCell>& widgets)
    : id(id_), info(std::move(info_)), mainView(view), widgets_(&widgets) {
    path = widgets.name();
}

void RankRowCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    // The labels are bound first because onRefresh writes to them straight away.
    widgets_->bind(*this);
    onRefresh();
}

void RankRowCell::onRefresh() {
    setText(Rank, std::to_string(rank));
    setText(Id, std::to_string(id));
    // An id beyond 32 bits skips the lookup, since toInt could not hold it, and ends at the same
    // unknown-map text as an id without a record.
    const MstMap* map =
        info.pass_max_map_id.fitsInt() ? MasterManager::Instance().getMap(info.pass_max_map_id.toInt()) : nullptr;
    setText(MapLevel, map ? map->map_name + " Lv" + info.pass_max_map_level.toString() : std::string("未知地图"));
    // The title uses the clamped level, while the brackets show the full value.
    setText(Level, StringManager::getLevelName(clampedInt(info.level)) + "(" + info.level.toString() + ")");
    setText(BattlePoint, CommonUtil::FormatNumber(info.battle_point));
}

BattlePointRankCell::BattlePointRankCell(int32_t id_, RankInfo info_, UIRankView* view)
    : RankRowCell(id_, std::move(info_), view, widgets) {}

// The greater battle point gives -1 and equal ones are settled by the lower uid: 500 points with
// uid 3 goes ahead of 500 with uid 8. A cell of another type gives 1.
int BattlePointRankCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const BattlePointRankCell*>(&other);
    if (!o) return 1;
    if (info.battle_point != o->info.battle_point) return info.battle_point > o->info.battle_point ? -1 : 1;
    return info.uid < o->info.uid ? -1 : 1;
}

LevelRankCell::LevelRankCell(int32_t id_, RankInfo info_, UIRankView* view)
    : RankRowCell(id_, std::move(info_), view, widgets) {}

int LevelRankCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const LevelRankCell*>(&other);
    if (!o) return 1;
    // Levels are compared at full size, without the clamping used for the title.
    if (info.level != o->info.level) return info.level > o->info.level ? -1 : 1;
    return info.exp < o->info.exp ? -1 : 1;
}

MapLevelRankCell::MapLevelRankCell(int32_t id_, RankInfo info_, UIRankView* view)
    : RankRowCell(id_, std::move(info_), view, widgets) {}

// The map id decides first and the level counts only within the same map, so map 5 at level 1 goes
// ahead of map 4 at level 90. If both are equal, the lower uid goes first.
int MapLevelRankCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const MapLevelRankCell*>(&other);
    if (!o) return 1;
    if (info.pass_max_map_id != o->info.pass_max_map_id)
        return info.pass_max_map_id > o->info.pass_max_map_id ? -1 : 1;
    if (info.pass_max_map_level != o->info.pass_max_map_level)
        return info.pass_max_map_level > o->info.pass_max_map_level ? -1 : 1;
    return info.uid < o->info.uid ? -1 : 1;
}

void UIRankView::Awake() {
    UIBaseView::Awake();
    rankArray.clear();
    widgets.bind(*this);
    // All three panels are switched on because tabs change by position alone; an inactive panel
    // would stay invisible even at the shown position.
    viewkit::show(BattlePointRankPanel, true);
    viewkit::show(LevelRankPanel, true);
    viewkit::show(MapLevelRankPanel, true);
}

void UIRankView::Start() {
    UIBaseView::Start();
    // The answer may come after the window has gone: the handlers hold the window weakly.
    HttpModule::rankGet(1, viewkit::whileOpen(*this, &UIRankView::onRankGetSuccess),
                        viewkit::whileOpen(*this, &UIRankView::onRankGetFail));
}

void UIRankView::Update() { UIBaseView::Update(); }

void UIRankView::onInit(const std::string& v) { viewName = v; }

void UIRankView::onDestroy() { UIBaseView::onDestroy(); }

void UIRankView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIRank"); }

// The numbers 1 to 3 follow the order of the arrays in onChooseRankType, so the two must change
// together.
void UIRankView::chooseBattlePoint() { onChooseRankType(1); }
void UIRankView::chooseLevel() { onChooseRankType(2); }
void UIRankView::chooseMapLevel() { onChooseRankType(3); }

// The text is parsed into a local answer, so a JSON null or an exception is logged and leaves the
// view's fields and lists as they were. A non-zero code shows a tip and closes the window without
// drawing anything.
void UIRankView::onRankGetSuccess(const std::string& text) {
    engine::Debug::Log("onRankReportSuccess " + text);
    HttpAnswers::RankAnswer answer;
    try {
        const platform::JsonValue json = platform::parseJson(text);
        if (json.isNull()) {
            engine::Debug::Log("onGetGameInfoSuccess error" + text);
            return;
        }
        answer = HttpAnswers::readRankList(json);
    } catch (const std::exception&) {
        engine::Debug::Log("onGetGameInfoSuccess error" + text);
        return;
    }
    if (answer.code != 0) {
        PlayerOutlets::get().tip("排行榜暂时关闭");
        onMaskBtnClick();
        return;
    }
    // self_uid has to be set before the lists are built, because buildOrdering compares every
    // entry with it.
    self_uid = answer.self_uid;
    group_count = answer.group_count;
    server_index = answer.server_index;
    // The array is moved out of the answer, so later steps must read rankArray instead.
    rankArray = std::move(answer.data_array);
    initBattlePointRankList();
    initLevelRankList();
    initMapLevelRankList();
    onChooseRankType(1);
    onRefresh();
}

// Still draws the first tab. With nothing loaded the places, counts and id are 0, so the window
// shows the unranked text and zeros.
void UIRankView::onRankGetFail(const std::string& error) {
    engine::Debug::Log("onRankReportFail " + error);
    onChooseRankType(1);
    onRefresh();
}

// Cells are told to clear while they still exist, because emptying the list destroys them. The
// other two clear methods keep the same order.
void UIRankView::clearBattlePointRankList() {
    for (auto& cell : BattlePointRankList) cell->Clear();
    BattlePointRankList.clear();
}

void UIRankView::clearLevelRankList() {
    for (auto& cell : LevelRankList) cell->Clear();
    LevelRankList.clear();
}

void UIRankView::clearMapLevelRankList() {
    for (auto& cell : MapLevelRankList) cell->Clear();
    MapLevelRankList.clear();
}

void UIRankView::initBattlePointRankList() {
    clearBattlePointRankList();
    // The group is only lent to buildOrdering; the view goes on owning it.
    battle_point_rank_level = buildOrdering(*this, BattlePointRankList, BattlePointRankGroup.get());
}

void UIRankView::initLevelRankList() {
    clearLevelRankList();
    level_rank_level = buildOrdering(*this, LevelRankList, LevelRankGroup.get());
}

void UIRankView::initMapLevelRankList() {
    clearMapLevelRankList();
    map_level_rank_level = buildOrdering(*this, MapLevelRankList, MapLevelRankGroup.get());
}

void UIRankView::onChooseRankType(int type) {
    choose_rank_type = type;
    // Guards places[type - 1] below, where 0 or 4 would fall outside the array. For such a value
    // the tabs, panels and place label stay as they are.
    if (type < 1 || type > 3) return;
    viewkit::colourTabs({&OpenBattlePointRankBtn, &OpenLevelRankBtn, &OpenMapLevelRankBtn}, type,
                        CommonUtil::GetColor("#D1FF00"), CommonUtil::GetColor("#FFFFFF"));
    const engine::Handle<engine::GameObject>* panels[] = {&BattlePointRankPanel, &LevelRankPanel, &MapLevelRankPanel};
    // i counts from 0 and type from 1: type 2 shows the panel at index 1 and parks those at 0 and
    // 2.
    for (int i = 0; i < 3; ++i) viewkit::moveTo(*panels[i], i + 1 == type ? kShownPanel : kHiddenPanel);
    const int32_t places[] = {battle_point_rank_level, level_rank_level, map_level_rank_level};
    const int32_t place = places[type - 1];
    setText(MyRank, place == 0 ? std::string("我的排名：未上榜") : "我的排名：" + std::to_string(place));
}

// Draws only the labels common to all tabs. The player's place depends on the tab, so
// onChooseRankType writes it.
void UIRankView::onRefresh() {
    setText(SeverIndex, "所属大区：" + std::to_string(server_index) + "区");
    setText(GroupCount, "大区人数：" + std::to_string(group_count) + "人");
    setText(MyId, "我的ID：" + std::to_string(self_uid));
}
