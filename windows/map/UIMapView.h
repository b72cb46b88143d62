#pragma once
// The map window "UIMap": the maps of the map table as tabs and, for the chosen tab, one row per level
// with its reward text, its skill-chip income and whether it is cleared. Only maps up to the best one
// reached can be chosen; the window reads the player and never writes it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "core/UIWrapGroup.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

class UIMapView;

class MapTabCell : public WrapGroupCell {
public:
    int32_t mapId = 0;
    UIMapView* mainView = nullptr;  // owns the cell
    engine::Handle<UIScaleButton> ChooseBtn;

    MapTabCell(int32_t mapId, UIMapView* mainView);

    static const UIWidgetTable<MapTabCell> widgets;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onChooseBtnClick();
};

class MapLevelCell : public WrapGroupCell {
public:
    int32_t mapId = 0;
    int32_t mapLevel = 0;
    UIMapView* mainView = nullptr;  // owns the cell
    engine::Handle<UIScaleButton> EnterBtn;
    engine::Handle<engine::Text> LevelName;
    engine::Handle<engine::Text> Desc;
    engine::Handle<engine::Text> FinishState;
    engine::Handle<engine::Text> RewardSkillItem;

    MapLevelCell(int32_t mapId, int32_t mapLevel, UIMapView* mainView);

    static const UIWidgetTable<MapLevelCell> widgets;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onEnterBtnClick();
};

class UIMapView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    std::unique_ptr<UIWrapGroup> MenuGroup;
    std::vector<std::unique_ptr<MapTabCell>> MenuList;
    int32_t choose_map_id = 1;
    int32_t choose_map_level = 1;
    std::unique_ptr<UIWrapGroup> LevelGroup;
    std::vector<std::unique_ptr<MapLevelCell>> LevelList;
    engine::Handle<engine::Text> RewardSKillItem;
    engine::Handle<engine::Slider> SkillItemSlider;
    engine::Handle<engine::Text> Progress;
    engine::Handle<engine::Text> MapDropExp;
    engine::Handle<engine::Text> MapDropCoin;

    static const UIWidgetTable<UIMapView> widgets;

    void initMenuList();
    void onClickMenuBtn(int32_t mapId);
    void initLevelList();
    void onClickLevelBtn(int32_t mapId, int32_t mapLevel);
    void clearMenuList();
    void clearLevelList();
    void onMaskBtnClick();
    void onRefresh() {}

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void chooseMap(int32_t mapId);
};
