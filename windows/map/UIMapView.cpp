/*
 * Lists the maps as tabs and the levels of the chosen map as rows. A press on a tab goes to the
 * window, which refuses maps beyond the player's best and otherwise calls chooseMap; that stores
 * choose_map_id, redraws the tabs and rebuilds the rows. The tabs read choose_map_id back through
 * their pointer to the window to find out which is highlighted. Names, texts and income come from
 * the map table, the cleared marks from the player record.
 */
#include "windows/map/UIMapView.h"

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/PlayerOutlets.h"
#include "windows/ViewKit.h"

using viewkit::setText;
using viewkit::show;

const UIWidgetTable<MapTabCell> MapTabCell::widgets{
    "Prefabs/UI/WrapGroup/MapTabCell",
    {UIWidget<MapTabCell>{"ChooseBtn", &MapTabCell::ChooseBtn, &MapTabCell::onChooseBtnClick}.withLabel()}};

const UIWidgetTable<MapLevelCell> MapLevelCell::widgets{
    "Prefabs/UI/WrapGroup/MapLevelCell",
    {
        {"EnterBtn", &MapLevelCell::EnterBtn, &MapLevelCell::onEnterBtnClick},
        {"LevelName", &MapLevelCell::LevelName},
        {"Desc", &MapLevelCell::Desc},
        {"FinishState", &MapLevelCell::FinishState},
        {"RewardSkillItem", &MapLevelCell::RewardSkillItem},
    }};

const UIWidgetTable<UIMapView> UIMapView::widgets{
    "UIMap",
    {
        {"ContentRoot/MaskBtn", &UIMapView::MaskBtn, &UIMapView::onMaskBtnClick},
        {"ContentRoot/ContentPanel/MapPanel/MenuList/MenuListView/MenuListContent", &UIMapView::MenuGroup,
         MapTabCell::widgets.name()},
        {"ContentRoot/ContentPanel/LevelPanel/LevelList/LevelListView/LevelListContent", &UIMapView::LevelGroup,
         MapLevelCell::widgets.name()},
        {"ContentRoot/ContentPanel/RewardSKillItem", &UIMapView::RewardSKillItem},
        {"ContentRoot/ContentPanel/SkillItemSlider", &UIMapView::SkillItemSlider},
        {"ContentRoot/ContentPanel/Progress", &UIMapView::Progress},
        {"ContentRoot/ContentPanel/MapDropExp", &UIMapView::MapDropExp},
        {"ContentRoot/ContentPanel/MapDropCoin", &UIMapView::MapDropCoin},
    }};

// ---- Tabs ----

MapTabCell::MapTabCell(int32_t id, UIMapView* view) : mapId(id), mainView(view) { path = widgets.name(); }

void MapTabCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    widgets.bind(*this);
    onRefresh();
}

void MapTabCell::onRefresh() {
    UIScaleButton* b = ChooseBtn.get();
    // chooseMap redraws the whole list, including tabs whose button isn't bound; those are skipped
    // here and drawn by OnCreateComplete after binding.
    if (!b) return;
    // An unknown map leaves the caption alone, but the colours below are still set.
    if (const MstMap* row = MasterManager::Instance().getMap(mapId)) b->setString(row->map_name);
    const bool chosen = mainView && mainView->choose_map_id == mapId;
    b->setImageColor(CommonUtil::GetColor(chosen ? "#E5FF00" : "#FFFFFF"));
    b->setStringColor(CommonUtil::GetColor(chosen ? "#FFFE5D" : "#FFFFFF"));
}

// Sorts tabs by ascending map id; anything not lower, or of another cell type, gives 1.
int MapTabCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const MapTabCell*>(&other);
    return o && mapId < o->mapId ? -1 : 1;
}

// The tab doesn't mark itself: the window decides whether the map may be chosen and then redraws
// the tabs, so the old highlight goes as the new one appears.
void MapTabCell::onChooseBtnClick() {
    if (mainView) mainView->onClickMenuBtn(mapId);
}

// ---- Level rows ----

MapLevelCell::MapLevelCell(int32_t id, int32_t level, UIMapView* view) : mapId(id), mapLevel(level), mainView(view) {
    path = widgets.name();
}

void MapLevelCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    widgets.bind(*this);
    onRefresh();
}

void MapLevelCell::onRefresh() {
    const MstMap* row = MasterManager::Instance().getMap(mapId);
    // Without a map row there is no reward to state, so the income is blanked and the cleared mark
    // hidden.
    if (!row) {
        show(FinishState, false);
        setText(RewardSkillItem, "");
        return;
    }
    setText(LevelName, "第" + std::to_string(mapLevel) + "层");
    setText(Desc, row->reward_desc);
    // In 64 bits: a table with large chip counts must not wrap into a negative income.
    const int64_t chips = static_cast<int64_t>(row->base_skill_item) +
                          static_cast<int64_t>(row->add_skill_item) * static_cast<int64_t>(mapLevel);
    // The income grows by the level: a base of 5 with 2 more per level gives 5 + 2 * 3 = 11 on
    // level 3.
    setText(RewardSkillItem, "通关后每10秒获得 秘法碎片x" + std::to_string(chips));
    const PlyPlayer& player = DataManager::Instance().player;
    // Maps below the best one are cleared entirely, the best one up to its best level, later ones
    // not at all. With best map 3 and level 40, every level of map 2 is marked, as are levels 1 to
    // 40 of map 3, but not level 41 or any level of map 4.
    bool finished = false;
    if (mapId < player.pass_max_map_id)
        finished = true;
    else if (mapId == player.pass_max_map_id)
        finished = player.pass_max_map_level >= mapLevel;
    show(FinishState, finished);
}

// The level alone decides the order, since the rows in one list belong to the same map.
int MapLevelCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const MapLevelCell*>(&other);
    return o && mapLevel < o->mapLevel ? -1 : 1;
}

void MapLevelCell::onEnterBtnClick() {
    if (mainView) mainView->onClickLevelBtn(mapId, mapLevel);
}

// ---- The window ----

void UIMapView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIMapView::Start() {
    UIBaseView::Start();
    // The tabs have to exist before chooseMap, which redraws them for the chosen map.
    initMenuList();
    // The map being fought may lie past the best map (the lobby moves up to 1000 levels beyond it): the
    // window opens on it rather than refusing its own opening and listing the first map.
    chooseMap(DataManager::Instance().player.choose_map_id);
}

void UIMapView::Update() { UIBaseView::Update(); }

void UIMapView::onInit(const std::string& v) { viewName = v; }

void UIMapView::onDestroy() { UIBaseView::onDestroy(); }

void UIMapView::initMenuList() {
    clearMenuList();
    for (const auto& [id, row] : MasterManager::Instance().getMapArray())
        MenuList.push_back(std::make_unique<MapTabCell>(row.id, this));
    UIWrapGroup::sortCells(MenuList);
    if (MenuGroup) MenuGroup->reset(MenuList);
}

// With best map 3, maps 1 to 3 can be chosen and map 4 brings the tip. A refusal returns before
// anything changes, so the present tab and its rows stay.
void UIMapView::onClickMenuBtn(int32_t mapId) {
    if (DataManager::Instance().player.pass_max_map_id < mapId) {
        PlayerOutlets::get().tip("请先通关上一地图的最大层数");
        return;
    }
    chooseMap(mapId);
}

// Makes no check of progress; presses are checked in onClickMenuBtn. The id is stored first
// because both the tab colours and the level list are worked out from it.
void UIMapView::chooseMap(int32_t mapId) {
    choose_map_id = mapId;
    for (auto& cell : MenuList) cell->onRefresh();
    initLevelList();
}

void UIMapView::initLevelList() {
    clearLevelList();
    const MstMap* row = MasterManager::Instance().getMap(choose_map_id);
    if (!row) return;
    // Levels count from 1 and include the last: a range of 100 gives rows 1 to 100, a range of 0
    // or less gives none.
    for (int32_t level = 1; level <= row->level_range; ++level)
        LevelList.push_back(std::make_unique<MapLevelCell>(choose_map_id, level, this));
    // Sorted before the hand-over, so the group gets the rows in level order.
    UIWrapGroup::sortCells(LevelList);
    if (LevelGroup) LevelGroup->reset(LevelList);
}

void UIMapView::onClickLevelBtn(int32_t mapId, int32_t mapLevel) {
    (void)mapId;
    (void)mapLevel;
}

void UIMapView::clearMenuList() {
    // Clear is called while the cells are still alive; the vector's clear then destroys them.
    for (auto& cell : MenuList) cell->Clear();
    MenuList.clear();
}

void UIMapView::clearLevelList() {
    for (auto& cell : LevelList) cell->Clear();
    LevelList.clear();
}

void UIMapView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIMap"); }
