#include "windows/social/UIRankView.h"

#include <exception>
#include <limits>
#include <utility>

#include "core/CommonUtil.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "core/UIUtil.h"
#include "masterdata/MasterManager.h"
#include "online/HttpAnswers.h"
#include "online/HttpModule.h"
#include "platform/json/Json.h"
#include "player/modules/PlayerNotice.h"
#include "windows/start/ViewButtons.h"

namespace {

const char* const kBattlePointCell = "Prefabs/UI/WrapGroup/BattlePointRankCell";
const char* const kLevelCell = "Prefabs/UI/WrapGroup/LevelRankCell";
const char* const kMapLevelCell = "Prefabs/UI/WrapGroup/MapLevelRankCell";

const engine::Vec3 kShownPanel{0.0f, -148.77f, 0.0f};
const engine::Vec3 kHiddenPanel{5978.0f, -148.77f, 0.0f};

template <class T>
engine::Handle<T> findWidget(engine::Transform* root, const std::string& owner, const std::string& path) {
    T* found = UIUtil::Find<T>(root, path);
    if (!found) engine::Debug::LogError(owner + ": no " + path + " in its template");
    return engine::Handle<T>(found);
}

// Map ids and levels beyond 32 bits name no row; the title lookup is clamped.
int32_t clampedInt(const BigInteger& v) {
    if (v.fitsInt()) return v.toInt();
    return v < BigInteger(0) ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

void placePanel(engine::GameObject* panel, const engine::Vec3& at) {
    if (!panel) return;
    engine::Transform& t = panel->transform();
    if (t.isRect)
        t.anchoredPosition = at;
    else
        t.localPosition = at;
}

// Clears, fills one row per entry, sorts, numbers and shows one ordering; the player's place comes back.
template <class Cell>
int32_t buildOrdering(UIRankView& view, std::vector<std::unique_ptr<Cell>>& list, UIWrapGroup* group) {
    for (auto& cell : list) cell->Clear();
    list.clear();
    for (const RankInfo& entry : view.rankArray) list.push_back(std::make_unique<Cell>(entry.uid, entry, &view));
    UIWrapGroup::sortCells(list);
    int32_t own = 0;
    int32_t number = 0;
    for (auto& cell : list) {
        cell->rank = ++number;
        if (cell->info.uid == view.self_uid) own = number;
    }
    if (group) group->reset(list);
    return own;
}

}  // namespace

RankRowCell::RankRowCell(int32_t id_, RankInfo info_, UIRankView* view, const char* templatePath)
    : id(id_), info(std::move(info_)), mainView(view) {
    path = templatePath;
}

void RankRowCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    Rank = findWidget<engine::Text>(transform, "RankCell", "Rank");
    Id = findWidget<engine::Text>(transform, "RankCell", "Id");
    Level = findWidget<engine::Text>(transform, "RankCell", "Level");
    BattlePoint = findWidget<engine::Text>(transform, "RankCell", "BattlePoint");
    MapLevel = findWidget<engine::Text>(transform, "RankCell", "MapLevel");
    onRefresh();
}

void RankRowCell::onRefresh() {
    if (engine::Text* t = Rank.get()) t->setText(std::to_string(rank));
    if (engine::Text* t = Id.get()) t->setText(std::to_string(id));
    if (engine::Text* t = MapLevel.get()) {
        const MstMap* map = info.pass_max_map_id.fitsInt() ? MasterManager::Instance().getMap(info.pass_max_map_id.toInt())
                                                           : nullptr;
        t->setText(map ? map->map_name + " Lv" + info.pass_max_map_level.toString() : std::string("未知地图"));
    }
    if (engine::Text* t = Level.get())
        t->setText(StringManager::getLevelName(clampedInt(info.level)) + "(" + info.level.toString() + ")");
    if (engine::Text* t = BattlePoint.get()) t->setText(CommonUtil::FormatNumber(info.battle_point));
}

BattlePointRankCell::BattlePointRankCell(int32_t id_, RankInfo info_, UIRankView* view)
    : RankRowCell(id_, std::move(info_), view, kBattlePointCell) {}

int BattlePointRankCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const BattlePointRankCell*>(&other);
    if (!o) return 1;
    if (info.battle_point != o->info.battle_point) return info.battle_point > o->info.battle_point ? -1 : 1;
    return info.uid < o->info.uid ? -1 : 1;
}

LevelRankCell::LevelRankCell(int32_t id_, RankInfo info_, UIRankView* view)
    : RankRowCell(id_, std::move(info_), view, kLevelCell) {}

int LevelRankCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const LevelRankCell*>(&other);
    if (!o) return 1;
    if (info.level != o->info.level) return info.level > o->info.level ? -1 : 1;
    return info.exp < o->info.exp ? -1 : 1;
}

MapLevelRankCell::MapLevelRankCell(int32_t id_, RankInfo info_, UIRankView* view)
    : RankRowCell(id_, std::move(info_), view, kMapLevelCell) {}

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
    MaskBtn = bindViewButton(*this, "ContentRoot/MaskBtn", &UIRankView::onMaskBtnClick);
    OpenBattlePointRankBtn = bindViewButton(*this, "ContentRoot/OpenBattlePointRankBtn", &UIRankView::chooseBattlePoint);
    OpenLevelRankBtn = bindViewButton(*this, "ContentRoot/OpenLevelRankBtn", &UIRankView::chooseLevel);
    OpenMapLevelRankBtn = bindViewButton(*this, "ContentRoot/OpenMapLevelRankBtn", &UIRankView::chooseMapLevel);
    for (auto [panel, path] : {std::pair{&BattlePointRankPanel, "ContentRoot/BattlePointRankPanel"},
                               std::pair{&LevelRankPanel, "ContentRoot/LevelRankPanel"},
                               std::pair{&MapLevelRankPanel, "ContentRoot/MapLevelRankPanel"}}) {
        engine::GameObject* found = UIUtil::FindObj(&transform(), path);
        if (!found) engine::Debug::LogError(std::string("UIRank: no ") + path + " in its template");
        if (found) found->setActive(true);
        *panel = engine::Handle<engine::GameObject>(found);
    }
    SeverIndex = findWidget<engine::Text>(&transform(), "UIRank", "ContentRoot/SeverIndex");
    GroupCount = findWidget<engine::Text>(&transform(), "UIRank", "ContentRoot/GroupCount");
    MyRank = findWidget<engine::Text>(&transform(), "UIRank", "ContentRoot/MyRank");
    MyId = findWidget<engine::Text>(&transform(), "UIRank", "ContentRoot/MyId");
    BattlePointRankGroup = std::make_unique<UIWrapGroup>(
        &transform(), "ContentRoot/BattlePointRankPanel/BattlePointRankList/BattlePointRankListView/BattlePointRankListContent",
        kBattlePointCell);
    LevelRankGroup = std::make_unique<UIWrapGroup>(
        &transform(), "ContentRoot/LevelRankPanel/LevelRankList/LevelRankListView/LevelRankListContent", kLevelCell);
    MapLevelRankGroup = std::make_unique<UIWrapGroup>(
        &transform(), "ContentRoot/MapLevelRankPanel/MapLevelRankList/MapLevelRankListView/MapLevelRankListContent",
        kMapLevelCell);
}

void UIRankView::Start() {
    UIBaseView::Start();
    // The answer may come after the window has gone: the handlers hold the window weakly.
    engine::Handle<UIRankView> self(this);
    HttpModule::rankGet(
        1,
        [self](const std::string& text) {
            if (UIRankView* v = self.get()) v->onRankGetSuccess(text);
        },
        [self](const std::string& error) {
            if (UIRankView* v = self.get()) v->onRankGetFail(error);
        });
}

void UIRankView::Update() { UIBaseView::Update(); }

void UIRankView::onInit(const std::string& v) { viewName = v; }

void UIRankView::onDestroy() { UIBaseView::onDestroy(); }

void UIRankView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIRank"); }

void UIRankView::chooseBattlePoint() { onChooseRankType(1); }
void UIRankView::chooseLevel() { onChooseRankType(2); }
void UIRankView::chooseMapLevel() { onChooseRankType(3); }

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
        PlayerNotice::tips("排行榜暂时关闭");
        onMaskBtnClick();
        return;
    }
    self_uid = answer.self_uid;
    group_count = answer.group_count;
    server_index = answer.server_index;
    rankArray = std::move(answer.data_array);
    initBattlePointRankList();
    initLevelRankList();
    initMapLevelRankList();
    onChooseRankType(1);
    onRefresh();
}

void UIRankView::onRankGetFail(const std::string& error) {
    engine::Debug::Log("onRankReportFail " + error);
    onChooseRankType(1);
    onRefresh();
}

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
    if (type < 1 || type > 3) return;
    const ::Color chosen = CommonUtil::GetColor("#D1FF00");
    const ::Color other = CommonUtil::GetColor("#FFFFFF");
    UIScaleButton* tabs[] = {OpenBattlePointRankBtn.get(), OpenLevelRankBtn.get(), OpenMapLevelRankBtn.get()};
    engine::GameObject* panels[] = {BattlePointRankPanel.get(), LevelRankPanel.get(), MapLevelRankPanel.get()};
    for (int i = 0; i < 3; ++i) {
        if (tabs[i]) tabs[i]->setStringColor(i + 1 == type ? chosen : other);
        placePanel(panels[i], i + 1 == type ? kShownPanel : kHiddenPanel);
    }
    const int32_t places[] = {battle_point_rank_level, level_rank_level, map_level_rank_level};
    const int32_t place = places[type - 1];
    if (engine::Text* t = MyRank.get()) t->setText(place == 0 ? std::string("我的排名：未上榜") : "我的排名：" + std::to_string(place));
}

void UIRankView::onRefresh() {
    if (engine::Text* t = SeverIndex.get()) t->setText("所属大区：" + std::to_string(server_index) + "区");
    if (engine::Text* t = GroupCount.get()) t->setText("大区人数：" + std::to_string(group_count) + "人");
    if (engine::Text* t = MyId.get()) t->setText("我的ID：" + std::to_string(self_uid));
}
