/*
 * The view owns its rows through three lists, each paired with the group that displays it, and all
 * three are built from rankArray. A row carries its own RankInfo and a place number; the base row
 * binds and draws, while each subclass supplies a template table and a comparison. Choosing a tab
 * only changes which panel and which stored place are shown.
 */
#pragma once
// The ranking window "UIRank": one ranking answer shown three ways (battle point, level, map progress),
// each tab with its own sorted rows and the player's own place in it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "core/UIWrapGroup.h"
#include "online/RankInfo.h"
#include "platform/widgets/Text.h"

// Named ahead because the rows refer to the view, whose lists in turn need the row types.
class UIRankView;

// The drawing and fields the three rank rows share; they differ only in their order.
class RankRowCell : public WrapGroupCell {
public:
    // Filled with the entry's uid and drawn in the Id label.
    int32_t id = 0;
    // Place in this row's own ordering, counted from 1 and written after sorting; 0 until then.
    int32_t rank = 0;
    RankInfo info;
    engine::Handle<UIRankView> mainView;
    engine::Handle<engine::Text> Rank;
    engine::Handle<engine::Text> Id;
    engine::Handle<engine::Text> Level;
    engine::Handle<engine::Text> BattlePoint;
    engine::Handle<engine::Text> MapLevel;

    // widgets: the table of the row's own template (the three share its rows).
    RankRowCell(int32_t id, RankInfo info, UIRankView* mainView, const UIWidgetTable<RankRowCell>& widgets);

    void OnCreateComplete() override;
    void onRefresh() override;

private:
    // Not owned: points to the static table of the subclass.
    const UIWidgetTable<RankRowCell>* widgets_;
};

class BattlePointRankCell : public RankRowCell {
public:
    BattlePointRankCell(int32_t id, RankInfo info, UIRankView* mainView);

    // Typed on the base row, because the bound labels are all declared there.
    static const UIWidgetTable<RankRowCell> widgets;
    int RealCompareTo(const WrapGroupCell& other) const override;
};

class LevelRankCell : public RankRowCell {
public:
    LevelRankCell(int32_t id, RankInfo info, UIRankView* mainView);

    static const UIWidgetTable<RankRowCell> widgets;
    int RealCompareTo(const WrapGroupCell& other) const override;
};

class MapLevelRankCell : public RankRowCell {
public:
    MapLevelRankCell(int32_t id, RankInfo info, UIRankView* mainView);

    static const UIWidgetTable<RankRowCell> widgets;
    int RealCompareTo(const WrapGroupCell& other) const override;
};

class UIRankView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<UIScaleButton> OpenBattlePointRankBtn;
    engine::Handle<UIScaleButton> OpenLevelRankBtn;
    engine::Handle<UIScaleButton> OpenMapLevelRankBtn;
    engine::Handle<engine::GameObject> BattlePointRankPanel;
    engine::Handle<engine::GameObject> LevelRankPanel;
    engine::Handle<engine::GameObject> MapLevelRankPanel;
    // 1 is battle point, 2 is level and 3 is map progress.
    int32_t choose_rank_type = 1;
    engine::Handle<engine::Text> SeverIndex;
    engine::Handle<engine::Text> GroupCount;
    engine::Handle<engine::Text> MyRank;
    engine::Handle<engine::Text> MyId;
    std::unique_ptr<UIWrapGroup> BattlePointRankGroup;
    std::vector<std::unique_ptr<BattlePointRankCell>> BattlePointRankList;
    std::unique_ptr<UIWrapGroup> LevelRankGroup;
    std::vector<std::unique_ptr<LevelRankCell>> LevelRankList;
    std::unique_ptr<UIWrapGroup> MapLevelRankGroup;
    std::vector<std::unique_ptr<MapLevelRankCell>> MapLevelRankList;
    // Kept as received; each ordering sorts cells built from it, not this array.
    std::vector<RankInfo> rankArray;
    // Comes with the answer and is matched against the entries to find the player's own row.
    int32_t self_uid = 0;
    int32_t group_count = 0;
    int32_t server_index = 0;
    // The player's place in each of the three orderings, not a level; 0 means not listed or
    // nothing loaded yet.
    int32_t battle_point_rank_level = 0;
    int32_t level_rank_level = 0;
    int32_t map_level_rank_level = 0;

    static const UIWidgetTable<UIRankView> widgets;

    void onRankGetSuccess(const std::string& text);
    void onRankGetFail(const std::string& error);
    void initBattlePointRankList();
    void initLevelRankList();
    void initMapLevelRankList();
    void clearBattlePointRankList();
    void clearLevelRankList();
    void clearMapLevelRankList();
    // Needs the three places to be up to date, so after new data it is called once the lists have
    // been built.
    void onChooseRankType(int type);
    void onRefresh();
    void onMaskBtnClick();
    // The three tabs' presses.
    void chooseBattlePoint();
    void chooseLevel();
    void chooseMapLevel();

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
