/*
 * Draws the lobby from the player record and turns its button presses into calls on the game rules
 * or the window manager. Awake binds the widgets and hides what must not show yet; Start
 * subscribes to the refresh event, draws, sets the music and handles the offline reward. After
 * that onRefresh redraws the top panel and map texts, while onUpdateFrame100 redraws the duel
 * panel. The view keeps no game state of its own: both paths read DataManager's player, and the
 * damage popup flag in that record is reset here once shown.
 */
#include "windows/lobby/UILobbyView.h"

#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "core/GameEvent.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "platform/device/Device.h"
#include "player/DataManager.h"
#include "player/modules/PlayerNotice.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/ViewKit.h"

using viewkit::setFill;
using viewkit::setText;
using viewkit::show;

namespace {

// Compared with getMapIndex in onOpenSystemBtnClick. The hint shown there has the number 50
// written into its text, so both must change together.
constexpr int kMapRewardUnlockIndex = 50;
// These prefixes must stay above the widgets table: objects in one source file are initialised in
// order of definition, and the table's rows are built from these strings.
const std::string kMapInfo = "ContentRoot/CenterPanel/MapInfo/";
const std::string kBattleInfo = "ContentRoot/CenterPanel/BattleInfo/";
const std::string kMapReward = "ContentRoot/MapRewardPanel";

// Joins the property's display name and an already formatted value with an ASCII colon, so a name
// "X" and a value "5" give "X:5". Player and monster lines share it and thus keep the same labels.
std::string propertyLine(int id, const std::string& value) {
    return StringManager::GetPropertyString(id) + ":" + value;
}

std::string percent(const BigInteger& value) { return CommonUtil::FormatNumberPercent(value, 2); }

// An empty bar when the maximum is 0: there is nothing to fill.
float ratio(const BigInteger& cur, const BigInteger& max) {
    // Both sides become floats before the division, as a whole-number quotient would be 0 for any
    // health below the maximum. Health 250 of 1000 gives 0.25. The result is not clamped here.
    const float m = max.toFloat();
    if (m == 0.0f) return 0.0f;
    return cur.toFloat() / m;
}

}  // namespace

// Fields in the order the window declares them.
const UIWidgetTable<UILobbyView> UILobbyView::widgets{
    "UILobby",
    {
        {"ContentRoot/DamagePanel", &UILobbyView::DamagePanel},
        {"ContentRoot/TopPanel/OpenGmBtn", &UILobbyView::OpenGmBtn, &UILobbyView::onOpenSystemBtnClick, "UIGm"},
        {"ContentRoot/TopPanel/OpenQQBtn", &UILobbyView::OpenQQBtn, &UILobbyView::onOpenQQBtnClick},
        {kMapInfo + "OpenTapRewardBtn", &UILobbyView::OpenTapRewardBtn, &UILobbyView::onOpenSystemBtnClick,
         "UITapReward"},
        {"ContentRoot/TopPanel/OpenActiveCodeBtn", &UILobbyView::OpenActiveCodeBtn, &UILobbyView::onOpenSystemBtnClick,
         "UIActiveCode"},
        {kMapInfo + "OpenShopBtn", &UILobbyView::OpenShopBtn, &UILobbyView::onOpenSystemBtnClick, "UIShop"},
        {kMapInfo + "OpenLotteryBtn", &UILobbyView::OpenLotteryBtn, &UILobbyView::onOpenSystemBtnClick, "UILottery"},
        {kMapInfo + "OpenGodLevelBtn", &UILobbyView::OpenGodLevelBtn, &UILobbyView::onOpenSystemBtnClick, "UIGodLevel"},
        {kMapInfo + "OpenEnergyBtn", &UILobbyView::OpenEnergyBtn, &UILobbyView::onOpenSystemBtnClick, "UIEnergy"},
        {kMapInfo + "OpenBagBtn", &UILobbyView::OpenBagBtn, &UILobbyView::onOpenSystemBtnClick, "UIBag"},
        {kMapInfo + "OpenTaskBtn", &UILobbyView::OpenTaskBtn, &UILobbyView::onOpenSystemBtnClick, "UITask"},
        {kMapInfo + "OpenSignBtn", &UILobbyView::OpenSignBtn, &UILobbyView::onOpenSystemBtnClick, "UISign"},
        {kMapInfo + "OpenHonorBtn", &UILobbyView::OpenHonorBtn, &UILobbyView::onOpenSystemBtnClick, "UIHonor"},
        {kMapInfo + "OpenOnlineRewardBtn", &UILobbyView::OpenOnlineRewardBtn, &UILobbyView::onOpenSystemBtnClick,
         "UIOnlineReward"},
        {kMapInfo + "OpenDailyRewardBtn", &UILobbyView::OpenDailyRewardBtn, &UILobbyView::onOpenSystemBtnClick,
         "UIDailyReward"},
        {kMapInfo + "OpenOreHomeBtn", &UILobbyView::OpenOreHomeBtn, &UILobbyView::onOpenSystemBtnClick, "UIOreHome"},
        {"ContentRoot/TopPanel/PlayerCoin", &UILobbyView::PlayerCoin},
        {"ContentRoot/TopPanel/PlayerDiamond", &UILobbyView::PlayerDiamond},
        {"ContentRoot/TopPanel/PlayerExp", &UILobbyView::PlayerExp},
        {"ContentRoot/TopPanel/PlayerLevel", &UILobbyView::PlayerLevel},
        {kBattleInfo + "MonsterTitle", &UILobbyView::MonsterTitle},
        {kBattleInfo + "PlayerHealthProgress", &UILobbyView::PlayerHealthProgress},
        {kBattleInfo + "PlayerDamageValue", &UILobbyView::PlayerDamageValue},
        {kBattleInfo + "PlayerVampireValue", &UILobbyView::PlayerVampireValue},
        {kBattleInfo + "PlayerHealthPoint", &UILobbyView::PlayerHealthPoint},
        {kBattleInfo + "PlayerAttackPoint", &UILobbyView::PlayerAttackPoint},
        {kBattleInfo + "PlayerArmorPoint", &UILobbyView::PlayerArmorPoint},
        {kBattleInfo + "PlayerCriticalRate", &UILobbyView::PlayerCriticalRate},
        {kBattleInfo + "PlayerVampirePoint", &UILobbyView::PlayerVampirePoint},
        {kBattleInfo + "MonsterHealthProgress", &UILobbyView::MonsterHealthProgress},
        {kBattleInfo + "MonsterDamageValue", &UILobbyView::MonsterDamageValue},
        {kBattleInfo + "MonsterVampireValue", &UILobbyView::MonsterVampireValue},
        {kBattleInfo + "MonsterHealthPoint", &UILobbyView::MonsterHealthPoint},
        {kBattleInfo + "MonsterAttackPoint", &UILobbyView::MonsterAttackPoint},
        {kBattleInfo + "MonsterArmorPoint", &UILobbyView::MonsterArmorPoint},
        {kBattleInfo + "MonsterCriticalRate", &UILobbyView::MonsterCriticalRate},
        {kBattleInfo + "MonsterVampirePoint", &UILobbyView::MonsterVampirePoint},
        {kMapInfo + "AddMapBtn1", &UILobbyView::AddMapBtn1, &UILobbyView::onAddMapBtnClick, 1},
        {kMapInfo + "AddMapBtn2", &UILobbyView::AddMapBtn2, &UILobbyView::onAddMapBtnClick, 10},
        {kMapInfo + "AddMapBtn3", &UILobbyView::AddMapBtn3, &UILobbyView::onAddMapBtnClick, 100},
        {kMapInfo + "ReduceMapBtn1", &UILobbyView::ReduceMapBtn1, &UILobbyView::onReduceMapBtnClick, 1},
        {kMapInfo + "ReduceMapBtn2", &UILobbyView::ReduceMapBtn2, &UILobbyView::onReduceMapBtnClick, 10},
        {kMapInfo + "ReduceMapBtn3", &UILobbyView::ReduceMapBtn3, &UILobbyView::onReduceMapBtnClick, 100},
        {kMapInfo + "MapLevel", &UILobbyView::MapLevel},
        {"ContentRoot/TopPanel", &UILobbyView::TopPanel},
        {"ContentRoot/BottomPanel", &UILobbyView::BottomPanel},
        {"ContentRoot/BottomPanel/OpenPlayerBtn", &UILobbyView::OpenPlayerBtn, &UILobbyView::onOpenSystemBtnClick,
         "UIPlayer"},
        {"ContentRoot/BottomPanel/OpenAncientEquipBtn", &UILobbyView::OpenAncientEquipBtn,
         &UILobbyView::onOpenSystemBtnClick, "UISuperEquip"},
        {"ContentRoot/BottomPanel/OpenChallengeBtn", &UILobbyView::OpenChallengeBtn, &UILobbyView::onOpenSystemBtnClick,
         "UIChallenge"},
        {"ContentRoot/BottomPanel/OpenTowerBtn", &UILobbyView::OpenTowerBtn, &UILobbyView::onOpenSystemBtnClick,
         "UITower"},
        {"ContentRoot/BottomPanel/OpenArtifactBtn", &UILobbyView::OpenArtifactBtn, &UILobbyView::onOpenSystemBtnClick,
         "UIArtifact"},
        {kMapReward, &UILobbyView::MapRewardPanel},
        {kMapReward + "/MapRewardPanelMaskBtn", &UILobbyView::MapRewardPanelMaskBtn,
         std::function<void(UILobbyView&)>([](UILobbyView& v) { show(v.MapRewardPanel, false); })},
        {kMapReward + "/MapRewardNowLevel", &UILobbyView::MapRewardNowLevel},
        {kMapReward + "/MapRewardPassLevel", &UILobbyView::MapRewardPassLevel},
        {kMapReward + "/MapRewardCoinPer", &UILobbyView::MapRewardCoinPer},
        {kMapReward + "/MapRewardExpPer", &UILobbyView::MapRewardExpPer},
        {kMapReward + "/MapRewardOfflineMapId", &UILobbyView::MapRewardOfflineMapId},
    }};

// The order matters: the hide calls work through the handles, so the widgets are bound first. The
// popups and the reward panel start hidden whatever state the template left them in.
void UILobbyView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
    bindTemplateHandlers();
    hideSwitchedButtons();
    hidePopups();
    show(MapRewardPanel, false);
}

// Presses the template binds by name (the lobby's further window buttons).
void UILobbyView::bindTemplateHandlers() {
    // The strings are the names the template refers to, so renaming a method here must leave its
    // string alone unless the template changes too. The first two handlers are also reached
    // through rows of the widget table.
    viewkit::publicHandler(*this, "onOpenSystemBtnClick", &UILobbyView::onOpenSystemBtnClick);
    viewkit::publicHandler(*this, "onOpenQQBtnClick", &UILobbyView::onOpenQQBtnClick);
    viewkit::publicHandler(*this, "onEnterChallengeBtnClick", &UILobbyView::onEnterChallengeBtnClick);
    viewkit::publicHandler(*this, "onEnterTowerBtnClick", &UILobbyView::onEnterTowerBtnClick);
}

// Buttons that only the game's switches or later progress show.
void UILobbyView::hideSwitchedButtons() {
    // This button and the next two are decided again by the onRefresh call in Start, so hiding
    // them here just covers the time until then.
    show(OpenGmBtn, false);
    show(OpenQQBtn, false);
    show(OpenTapRewardBtn, false);
    show(OpenActiveCodeBtn, false);
    show(OpenDailyRewardBtn, false);
    show(OpenOreHomeBtn, false);
    show(OpenOnlineRewardBtn, false);
}

void UILobbyView::Start() {
    UIBaseView::Start();
    // The lambda captures this, so the subscription must not outlive the view. It lets other code
    // ask for a redraw without waiting for the second tick.
    listen(GameEvent::OnUILobbyRefresh, [this] { onRefresh(); });
    onRefresh();
    PlyPlayer& player = DataManager::Instance().player;
    // 0 stands for music on, so a record where the field is zero plays the background music; any
    // other value turns it off.
    if (player.music_open_state == 0)
        AudioManager::Instance().OpenBGM();
    else
        AudioManager::Instance().CloseBGM();
    // Comes last, after the texts have been drawn and the music set; it takes the record as
    // non-const, unlike the drawing methods.
    getOfflineReward(player);
}

void UILobbyView::Update() { UIBaseView::Update(); }

void UILobbyView::onUpdateSecond() { onRefresh(); }

void UILobbyView::onInit(const std::string& v) { viewName = v; }

void UILobbyView::onDestroy() { UIBaseView::onDestroy(); }

// Runs from Start, from the second tick and from OnUILobbyRefresh, so it must stay cheap and free
// of side effects on the record, which it takes as const.
void UILobbyView::onRefresh() {
    DataManager& data = DataManager::Instance();
    const PlyPlayer& player = data.player;
    const GameInfo& info = data.gameInfo;

    // Visibility is worked out on each refresh instead of once, so a button follows its switch at
    // the next redraw.
    show(OpenGmBtn, data.isGm());
    show(OpenQQBtn, data.isQQOpen());
    show(OpenTapRewardBtn, data.isTapScoreOpen() && player.history_online_time >= info.tap_score_map_id &&
                                   player.tap_reward_flag != 2);
    // Hidden again on each refresh, so showing this button from elsewhere would last no longer
    // than until the next redraw.
    show(OpenActiveCodeBtn, false);

    // Read once so that the map level, the reward panel's current level and the offline level
    // agree within one redraw.
    const int32_t mapIndex = getMapIndex(player);
    const std::string mapText = std::to_string(mapIndex);
    setText(PlayerCoin, "金币：" + CommonUtil::FormatNumber(player.coin));
    setText(PlayerDiamond, "钻石：" + CommonUtil::FormatNumber(player.diamond));
    setText(PlayerLevel, "等级：" + std::to_string(player.level));
    setText(PlayerExp, "经验：" + CommonUtil::FormatNumber(player.exp) + "/" +
                           CommonUtil::FormatNumber(getUpgradeNeedExp(player)));
    setText(MapLevel, mapText);
    setText(MapRewardNowLevel, "当前地图等级：" + mapText);
    // 1 is the fallback when the table has no row for pass_max_map_id. Otherwise the level within
    // the map is added to the row's total_level: a total_level of 20 and a pass_max_map_level of 3
    // show 23.
    int32_t passLevel = 1;
    if (const MstMap* row = MasterManager::Instance().getMap(player.pass_max_map_id))
        passLevel = row->total_level + player.pass_max_map_level;
    setText(MapRewardPassLevel, "最大通关等级：" + std::to_string(passLevel));
    setText(MapRewardCoinPer, "平均每分钟获得金币：" + CommonUtil::FormatNumber(player.coinPerSec));
    setText(MapRewardExpPer, "平均每分钟获得经验：" + CommonUtil::FormatNumber(player.expPerSec));
    // A choose_map_time of 0 shows offline level 1 whatever map the player is on; with any other
    // value the current map index is shown. At map index 37 the line ends in 37 or in 1.
    setText(MapRewardOfflineMapId, player.choose_map_time != 0 ? "离线地图等级：" + mapText : "离线地图等级：1");
}

// Shared by Awake and clearDuel, so a popup from the last duel does not stay on screen once the
// duel is over.
void UILobbyView::hidePopups() {
    show(PlayerDamageValue, false);
    show(MonsterDamageValue, false);
    show(PlayerVampireValue, false);
    show(MonsterVampireValue, false);
}

// Works in a fixed order: the hero's own stats first, as they are shown with or without a duel,
// then either the cleared panel or the popups and the running duel.
void UILobbyView::onUpdateFrame100() {
    PlyPlayer& player = DataManager::Instance().player;
    showHeroStats(player);
    // State 0 means no duel. Returning here keeps showDuel from writing monster values over the
    // texts just cleared.
    if (player.map_battle_state == 0) {
        clearDuel();
        return;
    }
    // The flag works as a one-shot signal: 1 means new amounts are waiting, and resetting it to 0
    // makes each batch show once. Without the reset, the "Show" animation would be triggered again
    // on each of these frequent calls.
    if (player.map_battle_damage_show_state == 1) {
        showDamagePopups(player);
        player.map_battle_damage_show_state = 0;
    }
    showDuel(player);
}

// Health, attack and armor go through FormatNumber, while critical rate and vampire point are
// rates and go through percent. showDuel formats the monster's five lines the same way.
void UILobbyView::showHeroStats(const PlyPlayer& player) {
    using P = BattleProperty;
    setText(PlayerHealthPoint,
            propertyLine(P::health_point, CommonUtil::FormatNumber(player.getPropertyValue(P::health_point))));
    setText(PlayerAttackPoint,
            propertyLine(P::attack_point, CommonUtil::FormatNumber(player.getPropertyValue(P::attack_point))));
    setText(PlayerArmorPoint,
            propertyLine(P::armor_point, CommonUtil::FormatNumber(player.getPropertyValue(P::armor_point))));
    setText(PlayerCriticalRate, propertyLine(P::critical_rate, percent(player.getPropertyValue(P::critical_rate))));
    setText(PlayerVampirePoint, propertyLine(P::vampire_point, percent(player.getPropertyValue(P::vampire_point))));
}

// No duel running: full bars, no popups, an empty monster panel.
void UILobbyView::clearDuel() {
    // The bars are reset to 1.0 because showDuel, which normally sets them, is skipped while no
    // duel runs; otherwise they would keep the last fill.
    setFill(PlayerHealthProgress, 1.0f);
    setFill(MonsterHealthProgress, 1.0f);
    hidePopups();
    setText(MonsterTitle, "");
    setText(MonsterHealthPoint, "");
    setText(MonsterAttackPoint, "");
    setText(MonsterArmorPoint, "");
    setText(MonsterCriticalRate, "");
    setText(MonsterVampirePoint, "");
}

// The last second's damage and life steal, each shown only when there was some.
void UILobbyView::showDamagePopups(const PlyPlayer& player) {
    // This local lambda hides viewkit's show inside the method, so a call to show here takes a
    // popup, an amount and a sign instead of a flag.
    auto show = [](const engine::Handle<engine::Text>& popup, const BigInteger& amount, const char* sign) {
        engine::Text* t = popup.get();
        // An unbound or vanished text is skipped, and the other popups are still handled.
        if (!t) return;
        // Zero and negative amounts switch the popup off, which also clears one left over from the
        // previous batch. An amount of 5 with the sign "-" shows "-5", given that FormatNumber
        // prints it as "5".
        if (amount.sign() > 0) {
            t->setText(sign + CommonUtil::FormatNumber(amount));
            // Activated before the trigger is set, so the animation is started on an object that
            // is already active. A popup without an Animator just shows its text.
            t->gameObject().setActive(true);
            if (auto* anim = t->gameObject().getComponent<engine::Animator>()) anim->SetTrigger("Show");
        } else {
            t->gameObject().setActive(false);
        }
    };
    show(PlayerDamageValue, player.map_battle_damage_show_ma, "-");
    show(MonsterDamageValue, player.map_battle_damage_show_pa, "-");
    show(PlayerVampireValue, player.map_battle_damage_show_pv, "+");
    show(MonsterVampireValue, player.map_battle_damage_show_mv, "+");
}

void UILobbyView::showDuel(const PlyPlayer& player) {
    using P = BattleProperty;
    setText(MonsterTitle, getBattleMapName(player));
    // The two maxima come from different places: the player's is the current health property, so a
    // change in gear moves the bar even if no damage falls, while the monster's is stored in the
    // record with the duel.
    setFill(PlayerHealthProgress, ratio(player.map_player_cur_health, player.getPropertyValue(P::health_point)));
    setFill(MonsterHealthProgress, ratio(player.map_monster_cur_health, player.map_monster_health));
    // The text gives the monster's full health; its current health is seen in the bar alone.
    setText(MonsterHealthPoint, propertyLine(P::health_point, CommonUtil::FormatNumber(player.map_monster_health)));
    setText(MonsterAttackPoint, propertyLine(P::attack_point, CommonUtil::FormatNumber(player.map_monster_attack)));
    setText(MonsterArmorPoint, propertyLine(P::armor_point, CommonUtil::FormatNumber(player.map_monster_armor)));
    setText(MonsterCriticalRate, propertyLine(P::critical_rate, percent(player.map_monster_critical)));
    setText(MonsterVampirePoint, propertyLine(P::vampire_point, percent(player.map_monster_vampire)));
}

// path is the window name, passed to OpenUI unchanged. Table rows supply it as a fixed argument,
// and presses bound by the template supply their own.
void UILobbyView::onOpenSystemBtnClick(const std::string& path) {
    // Checked here as well as in onRefresh, because the template can bind this handler by name and
    // so reach it without the GM button.
    if (path == "UIGm" && !DataManager::Instance().isGm()) return;
    // Map index 49 shows the unlock hint and opens nothing; 50 goes on to OpenUI. Windows other
    // than this one and "UIGm" have no condition here.
    if (path == "UIMapReward" && getMapIndex(DataManager::Instance().player) < kMapRewardUnlockIndex) {
        PlayerNotice::tips("50关后解锁");
        return;
    }
    UIManager::Instance().OpenUI(path);
}

void UILobbyView::onOpenQQBtnClick() {
    DataManager& data = DataManager::Instance();
    // The button's visibility dates from the last refresh, so the switch is read again at the
    // moment of the press.
    if (!data.isQQOpen()) return;
    // openLink takes only http(s) links; anything else the switch sends is refused and logged there.
    platform::openLink(data.getQQUrl());
}

// count is the step from the table row: 1, 10 or 100. Nothing is redrawn here; the level text
// follows with the next onRefresh, be it from the tick or from the event.
void UILobbyView::onAddMapBtnClick(int count) { addMap(DataManager::Instance().player, count); }

void UILobbyView::onReduceMapBtnClick(int count) { reduceMap(DataManager::Instance().player, count); }

void UILobbyView::onEnterChallengeBtnClick() { startChallenge(DataManager::Instance().player, 40011); }

void UILobbyView::onEnterTowerBtnClick() { startTower(DataManager::Instance().player); }
