/*
 * Declares the lobby view, whose public handles mirror the window template and are filled from one
 * static table in Awake. The private methods split the work in two: some prepare the window once,
 * the others draw the duel panel, choosing between a cleared panel and a running duel. Click
 * handlers take their argument, a window name or a step count, from the table row or the template
 * binding, so many buttons share one method.
 */
#pragma once
// The lobby "UILobby": the main screen, open for the whole run. The top panel and the map reward texts
// are redrawn every second, the duel panel ten times a second, both straight from the player record.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

// A forward declaration is enough, since this header just takes the record by reference.
class PlyPlayer;

class UILobbyView : public UIBaseView {
public:
    engine::Handle<engine::GameObject> DamagePanel;
    engine::Handle<UIScaleButton> OpenGmBtn;
    engine::Handle<UIScaleButton> OpenQQBtn;
    engine::Handle<UIScaleButton> OpenTapRewardBtn;
    engine::Handle<UIScaleButton> OpenActiveCodeBtn;
    engine::Handle<UIScaleButton> OpenShopBtn;
    engine::Handle<UIScaleButton> OpenLotteryBtn;
    engine::Handle<UIScaleButton> OpenGodLevelBtn;
    engine::Handle<UIScaleButton> OpenEnergyBtn;
    engine::Handle<UIScaleButton> OpenBagBtn;
    engine::Handle<UIScaleButton> OpenTaskBtn;
    engine::Handle<UIScaleButton> OpenSignBtn;
    engine::Handle<UIScaleButton> OpenHonorBtn;
    engine::Handle<UIScaleButton> OpenOnlineRewardBtn;
    engine::Handle<UIScaleButton> OpenDailyRewardBtn;
    engine::Handle<UIScaleButton> OpenOreHomeBtn;
    engine::Handle<engine::Text> PlayerCoin;
    engine::Handle<engine::Text> PlayerDiamond;
    engine::Handle<engine::Text> PlayerExp;
    engine::Handle<engine::Text> PlayerLevel;
    engine::Handle<engine::Text> MonsterTitle;
    // Both bars are set to full by clearDuel and to current health over maximum by showDuel.
    engine::Handle<engine::Slider> PlayerHealthProgress;
    // The damage and vampire values are popups: hidden by default and shown by showDamagePopups
    // for amounts above zero.
    engine::Handle<engine::Text> PlayerDamageValue;
    engine::Handle<engine::Text> PlayerVampireValue;
    engine::Handle<engine::Text> PlayerHealthPoint;
    engine::Handle<engine::Text> PlayerAttackPoint;
    engine::Handle<engine::Text> PlayerArmorPoint;
    engine::Handle<engine::Text> PlayerCriticalRate;
    engine::Handle<engine::Text> PlayerVampirePoint;
    engine::Handle<engine::Slider> MonsterHealthProgress;
    engine::Handle<engine::Text> MonsterDamageValue;
    engine::Handle<engine::Text> MonsterVampireValue;
    engine::Handle<engine::Text> MonsterHealthPoint;
    engine::Handle<engine::Text> MonsterAttackPoint;
    engine::Handle<engine::Text> MonsterArmorPoint;
    engine::Handle<engine::Text> MonsterCriticalRate;
    engine::Handle<engine::Text> MonsterVampirePoint;
    // The steps 1, 10 and 100 are set in the table rows, so the number in the field name is just a
    // position, not the step.
    engine::Handle<UIScaleButton> AddMapBtn1;
    engine::Handle<UIScaleButton> AddMapBtn2;
    engine::Handle<UIScaleButton> AddMapBtn3;
    engine::Handle<UIScaleButton> ReduceMapBtn1;
    engine::Handle<UIScaleButton> ReduceMapBtn2;
    engine::Handle<UIScaleButton> ReduceMapBtn3;
    engine::Handle<engine::Text> MapLevel;
    engine::Handle<engine::GameObject> TopPanel;
    engine::Handle<engine::GameObject> BottomPanel;
    engine::Handle<UIScaleButton> OpenPlayerBtn;
    engine::Handle<UIScaleButton> OpenAncientEquipBtn;
    engine::Handle<UIScaleButton> OpenChallengeBtn;
    engine::Handle<UIScaleButton> OpenTowerBtn;
    engine::Handle<UIScaleButton> OpenArtifactBtn;
    // Hidden in Awake and again by a press on its own mask button, which is handled by a lambda in
    // the table.
    engine::Handle<engine::GameObject> MapRewardPanel;
    engine::Handle<UIScaleButton> MapRewardPanelMaskBtn;
    engine::Handle<engine::Text> MapRewardNowLevel;
    engine::Handle<engine::Text> MapRewardPassLevel;
    engine::Handle<engine::Text> MapRewardCoinPer;
    engine::Handle<engine::Text> MapRewardExpPer;
    engine::Handle<engine::Text> MapRewardOfflineMapId;

    // Rows name members of this class, so a handle added above stays unbound until it has a row
    // here.
    static const UIWidgetTable<UILobbyView> widgets;

    void onRefresh();
    // Opens the window called path, after the GM check for "UIGm" and the map level check for
    // "UIMapReward".
    void onOpenSystemBtnClick(const std::string& path);
    void onOpenQQBtnClick();
    void onAddMapBtnClick(int count);
    void onReduceMapBtnClick(int count);
    void onEnterChallengeBtnClick();
    void onEnterTowerBtnClick();

    void onUpdateSecond() override;
    // Draws the duel panel and resets the popup flag in the player record, so it is the one
    // drawing path here that writes to the record.
    void onUpdateFrame100() override;
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Called once from Awake, like hideSwitchedButtons; the other private methods may run many
    // times and must give the same result when repeated.
    void bindTemplateHandlers();
    void hideSwitchedButtons();
    void hidePopups();
    void showHeroStats(const PlyPlayer& player);
    void clearDuel();
    void showDamagePopups(const PlyPlayer& player);
    void showDuel(const PlyPlayer& player);
};
