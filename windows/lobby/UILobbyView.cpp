#include "windows/lobby/UILobbyView.h"

#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "core/GameEvent.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "core/UIUtil.h"
#include "masterdata/MasterManager.h"
#include "platform/device/Device.h"
#include "player/DataManager.h"
#include "player/modules/PlayerNotice.h"
#include "player/modules/PlyPlayerRules.h"

namespace {

constexpr int kHealth = 3;
constexpr int kAttack = 1;
constexpr int kArmor = 2;
constexpr int kCritical = 5;
constexpr int kVampire = 11;
constexpr int kMapRewardUnlockIndex = 50;

template <class T>
engine::Handle<T> findWidget(UIBaseView& view, const std::string& path) {
    T* found = UIUtil::Find<T>(&view.transform(), path);
    if (!found) engine::Debug::LogError("UILobby: no " + path + " in its template");
    return engine::Handle<T>(found);
}

engine::Handle<engine::GameObject> findNode(UIBaseView& view, const std::string& path) {
    engine::GameObject* found = UIUtil::FindObj(&view.transform(), path);
    if (!found) engine::Debug::LogError("UILobby: no " + path + " in its template");
    return engine::Handle<engine::GameObject>(found);
}

template <class T>
void setShown(const engine::Handle<T>& widget, bool shown) {
    if (T* w = widget.get()) w->gameObject().setActive(shown);
}

void setShown(const engine::Handle<engine::GameObject>& node, bool shown) {
    if (engine::GameObject* n = node.get()) n->setActive(shown);
}

void setText(const engine::Handle<engine::Text>& widget, std::string text) {
    if (engine::Text* t = widget.get()) t->setText(std::move(text));
}

void setSlider(const engine::Handle<engine::Slider>& widget, float value) {
    if (engine::Slider* s = widget.get()) s->setValue(value);
}

std::string propertyLine(int id, const std::string& value) {
    return StringManager::GetPropertyString(id) + ":" + value;
}

std::string percent(const BigInteger& value) { return CommonUtil::FormatNumberPercent(value, 2); }

// An empty bar when the maximum is 0: there is nothing to fill.
float ratio(const BigInteger& cur, const BigInteger& max) {
    const float m = max.toFloat();
    if (m == 0.0f) return 0.0f;
    return cur.toFloat() / m;
}

}  // namespace

void UILobbyView::Awake() {
    UIBaseView::Awake();

    DamagePanel = findNode(*this, "ContentRoot/DamagePanel");
    OpenGmBtn = findWidget<UIScaleButton>(*this, "ContentRoot/TopPanel/OpenGmBtn");
    OpenQQBtn = findWidget<UIScaleButton>(*this, "ContentRoot/TopPanel/OpenQQBtn");
    OpenTapRewardBtn = findWidget<UIScaleButton>(*this, "ContentRoot/CenterPanel/MapInfo/OpenTapRewardBtn");
    OpenActiveCodeBtn = findWidget<UIScaleButton>(*this, "ContentRoot/TopPanel/OpenActiveCodeBtn");
    OpenShopBtn = findWidget<UIScaleButton>(*this, "ContentRoot/CenterPanel/MapInfo/OpenShopBtn");
    OpenLotteryBtn = findWidget<UIScaleButton>(*this, "ContentRoot/CenterPanel/MapInfo/OpenLotteryBtn");
    OpenGodLevelBtn = findWidget<UIScaleButton>(*this, "ContentRoot/CenterPanel/MapInfo/OpenGodLevelBtn");
    OpenEnergyBtn = findWidget<UIScaleButton>(*this, "ContentRoot/CenterPanel/MapInfo/OpenEnergyBtn");
    OpenBagBtn = findWidget<UIScaleButton>(*this, "ContentRoot/CenterPanel/MapInfo/OpenBagBtn");
    OpenTaskBtn = findWidget<UIScaleButton>(*this, "ContentRoot/CenterPanel/MapInfo/OpenTaskBtn");
    OpenSignBtn = findWidget<UIScaleButton>(*this, "ContentRoot/CenterPanel/MapInfo/OpenSignBtn");
    OpenHonorBtn = findWidget<UIScaleButton>(*this, "ContentRoot/CenterPanel/MapInfo/OpenHonorBtn");
    OpenOnlineRewardBtn = findWidget<UIScaleButton>(*this, "ContentRoot/CenterPanel/MapInfo/OpenOnlineRewardBtn");
    OpenDailyRewardBtn = findWidget<UIScaleButton>(*this, "ContentRoot/CenterPanel/MapInfo/OpenDailyRewardBtn");
    OpenOreHomeBtn = findWidget<UIScaleButton>(*this, "ContentRoot/CenterPanel/MapInfo/OpenOreHomeBtn");
    PlayerCoin = findWidget<engine::Text>(*this, "ContentRoot/TopPanel/PlayerCoin");
    PlayerDiamond = findWidget<engine::Text>(*this, "ContentRoot/TopPanel/PlayerDiamond");
    PlayerExp = findWidget<engine::Text>(*this, "ContentRoot/TopPanel/PlayerExp");
    PlayerLevel = findWidget<engine::Text>(*this, "ContentRoot/TopPanel/PlayerLevel");
    const std::string battle = "ContentRoot/CenterPanel/BattleInfo/";
    MonsterTitle = findWidget<engine::Text>(*this, battle + "MonsterTitle");
    PlayerHealthProgress = findWidget<engine::Slider>(*this, battle + "PlayerHealthProgress");
    PlayerDamageValue = findWidget<engine::Text>(*this, battle + "PlayerDamageValue");
    PlayerVampireValue = findWidget<engine::Text>(*this, battle + "PlayerVampireValue");
    PlayerHealthPoint = findWidget<engine::Text>(*this, battle + "PlayerHealthPoint");
    PlayerAttackPoint = findWidget<engine::Text>(*this, battle + "PlayerAttackPoint");
    PlayerArmorPoint = findWidget<engine::Text>(*this, battle + "PlayerArmorPoint");
    PlayerCriticalRate = findWidget<engine::Text>(*this, battle + "PlayerCriticalRate");
    PlayerVampirePoint = findWidget<engine::Text>(*this, battle + "PlayerVampirePoint");
    MonsterHealthProgress = findWidget<engine::Slider>(*this, battle + "MonsterHealthProgress");
    MonsterDamageValue = findWidget<engine::Text>(*this, battle + "MonsterDamageValue");
    MonsterVampireValue = findWidget<engine::Text>(*this, battle + "MonsterVampireValue");
    MonsterHealthPoint = findWidget<engine::Text>(*this, battle + "MonsterHealthPoint");
    MonsterAttackPoint = findWidget<engine::Text>(*this, battle + "MonsterAttackPoint");
    MonsterArmorPoint = findWidget<engine::Text>(*this, battle + "MonsterArmorPoint");
    MonsterCriticalRate = findWidget<engine::Text>(*this, battle + "MonsterCriticalRate");
    MonsterVampirePoint = findWidget<engine::Text>(*this, battle + "MonsterVampirePoint");
    const std::string map = "ContentRoot/CenterPanel/MapInfo/";
    AddMapBtn1 = findWidget<UIScaleButton>(*this, map + "AddMapBtn1");
    AddMapBtn2 = findWidget<UIScaleButton>(*this, map + "AddMapBtn2");
    AddMapBtn3 = findWidget<UIScaleButton>(*this, map + "AddMapBtn3");
    ReduceMapBtn1 = findWidget<UIScaleButton>(*this, map + "ReduceMapBtn1");
    ReduceMapBtn2 = findWidget<UIScaleButton>(*this, map + "ReduceMapBtn2");
    ReduceMapBtn3 = findWidget<UIScaleButton>(*this, map + "ReduceMapBtn3");
    MapLevel = findWidget<engine::Text>(*this, map + "MapLevel");
    TopPanel = findNode(*this, "ContentRoot/TopPanel");
    BottomPanel = findNode(*this, "ContentRoot/BottomPanel");
    OpenPlayerBtn = findWidget<UIScaleButton>(*this, "ContentRoot/BottomPanel/OpenPlayerBtn");
    OpenAncientEquipBtn = findWidget<UIScaleButton>(*this, "ContentRoot/BottomPanel/OpenAncientEquipBtn");
    OpenChallengeBtn = findWidget<UIScaleButton>(*this, "ContentRoot/BottomPanel/OpenChallengeBtn");
    OpenTowerBtn = findWidget<UIScaleButton>(*this, "ContentRoot/BottomPanel/OpenTowerBtn");
    OpenArtifactBtn = findWidget<UIScaleButton>(*this, "ContentRoot/BottomPanel/OpenArtifactBtn");
    MapRewardPanel = findNode(*this, "ContentRoot/MapRewardPanel");
    MapRewardPanelMaskBtn = findWidget<UIScaleButton>(*this, "ContentRoot/MapRewardPanel/MapRewardPanelMaskBtn");
    MapRewardNowLevel = findWidget<engine::Text>(*this, "ContentRoot/MapRewardPanel/MapRewardNowLevel");
    MapRewardPassLevel = findWidget<engine::Text>(*this, "ContentRoot/MapRewardPanel/MapRewardPassLevel");
    MapRewardCoinPer = findWidget<engine::Text>(*this, "ContentRoot/MapRewardPanel/MapRewardCoinPer");
    MapRewardExpPer = findWidget<engine::Text>(*this, "ContentRoot/MapRewardPanel/MapRewardExpPer");
    MapRewardOfflineMapId = findWidget<engine::Text>(*this, "ContentRoot/MapRewardPanel/MapRewardOfflineMapId");

    engine::Handle<UILobbyView> self(this);
    auto bind = [&self](const engine::Handle<UIScaleButton>& button, auto action) {
        if (UIScaleButton* b = button.get())
            b->onClick.addListener([self, action] {
                if (UILobbyView* v = self.get()) action(*v);
            });
    };
    auto opens = [&bind](const engine::Handle<UIScaleButton>& button, std::string window) {
        bind(button, [window](UILobbyView& v) { v.onOpenSystemBtnClick(window); });
    };
    opens(OpenGmBtn, "UIGm");
    bind(OpenQQBtn, [](UILobbyView& v) { v.onOpenQQBtnClick(); });
    opens(OpenTapRewardBtn, "UITapReward");
    opens(OpenActiveCodeBtn, "UIActiveCode");
    opens(OpenShopBtn, "UIShop");
    opens(OpenLotteryBtn, "UILottery");
    opens(OpenGodLevelBtn, "UIGodLevel");
    opens(OpenEnergyBtn, "UIEnergy");
    opens(OpenBagBtn, "UIBag");
    opens(OpenTaskBtn, "UITask");
    opens(OpenSignBtn, "UISign");
    opens(OpenHonorBtn, "UIHonor");
    opens(OpenDailyRewardBtn, "UIDailyReward");
    opens(OpenOreHomeBtn, "UIOreHome");
    opens(OpenOnlineRewardBtn, "UIOnlineReward");
    bind(AddMapBtn1, [](UILobbyView& v) { v.onAddMapBtnClick(1); });
    bind(AddMapBtn2, [](UILobbyView& v) { v.onAddMapBtnClick(10); });
    bind(AddMapBtn3, [](UILobbyView& v) { v.onAddMapBtnClick(100); });
    bind(ReduceMapBtn1, [](UILobbyView& v) { v.onReduceMapBtnClick(1); });
    bind(ReduceMapBtn2, [](UILobbyView& v) { v.onReduceMapBtnClick(10); });
    bind(ReduceMapBtn3, [](UILobbyView& v) { v.onReduceMapBtnClick(100); });
    opens(OpenPlayerBtn, "UIPlayer");
    opens(OpenAncientEquipBtn, "UISuperEquip");
    opens(OpenChallengeBtn, "UIChallenge");
    opens(OpenTowerBtn, "UITower");
    opens(OpenArtifactBtn, "UIArtifact");
    bind(MapRewardPanelMaskBtn, [](UILobbyView& v) { setShown(v.MapRewardPanel, false); });

    // Presses the template binds by name (the lobby's further window buttons).
    registerHandler("onOpenSystemBtnClick", std::function<void(const std::string&)>([self](const std::string& path) {
                        if (UILobbyView* v = self.get()) v->onOpenSystemBtnClick(path);
                    }));
    registerHandler("onOpenQQBtnClick", std::function<void()>([self] {
                        if (UILobbyView* v = self.get()) v->onOpenQQBtnClick();
                    }));
    registerHandler("onEnterChallengeBtnClick", std::function<void()>([self] {
                        if (UILobbyView* v = self.get()) v->onEnterChallengeBtnClick();
                    }));
    registerHandler("onEnterTowerBtnClick", std::function<void()>([self] {
                        if (UILobbyView* v = self.get()) v->onEnterTowerBtnClick();
                    }));

    setShown(OpenGmBtn, false);
    setShown(OpenQQBtn, false);
    setShown(OpenTapRewardBtn, false);
    setShown(OpenActiveCodeBtn, false);
    setShown(OpenDailyRewardBtn, false);
    setShown(OpenOreHomeBtn, false);
    setShown(OpenOnlineRewardBtn, false);
    hidePopups();
    setShown(MapRewardPanel, false);
}

void UILobbyView::Start() {
    UIBaseView::Start();
    engine::Handle<UILobbyView> self(this);
    refreshListener_ = engine().events().addListener(GameEvent::OnUILobbyRefresh, std::function<void()>([self] {
                                                         if (UILobbyView* v = self.get()) v->onRefresh();
                                                     }));
    onRefresh();
    PlyPlayer& player = DataManager::Instance().player;
    if (player.music_open_state == 0)
        AudioManager::Instance().OpenBGM();
    else
        AudioManager::Instance().CloseBGM();
    getOfflineReward(player);
}

void UILobbyView::Update() { UIBaseView::Update(); }

void UILobbyView::onUpdateSecond() { onRefresh(); }

void UILobbyView::onInit(const std::string& v) { viewName = v; }

void UILobbyView::onDestroy() {
    UIBaseView::onDestroy();
    if (refreshListener_ != 0) engine().events().removeListener(refreshListener_);
    refreshListener_ = 0;
}

void UILobbyView::onRefresh() {
    DataManager& data = DataManager::Instance();
    const PlyPlayer& player = data.player;
    const GameInfo& info = data.gameInfo;

    setShown(OpenGmBtn, data.isGm());
    setShown(OpenQQBtn, data.isQQOpen());
    setShown(OpenTapRewardBtn, data.isTapScoreOpen() && player.history_online_time >= info.tap_score_map_id &&
                                   player.tap_reward_flag != 2);
    setShown(OpenActiveCodeBtn, false);

    const int32_t mapIndex = getMapIndex(player);
    const std::string mapText = std::to_string(mapIndex);
    setText(PlayerCoin, "金币：" + CommonUtil::FormatNumber(player.coin));
    setText(PlayerDiamond, "钻石：" + CommonUtil::FormatNumber(player.diamond));
    setText(PlayerLevel, "等级：" + std::to_string(player.level));
    setText(PlayerExp, "经验：" + CommonUtil::FormatNumber(player.exp) + "/" +
                           CommonUtil::FormatNumber(getUpgradeNeedExp(player)));
    setText(MapLevel, mapText);
    setText(MapRewardNowLevel, "当前地图等级：" + mapText);
    int32_t passLevel = 1;
    if (const MstMap* row = MasterManager::Instance().getMap(player.pass_max_map_id))
        passLevel = row->total_level + player.pass_max_map_level;
    setText(MapRewardPassLevel, "最大通关等级：" + std::to_string(passLevel));
    setText(MapRewardCoinPer, "平均每分钟获得金币：" + CommonUtil::FormatNumber(player.coinPerSec));
    setText(MapRewardExpPer, "平均每分钟获得经验：" + CommonUtil::FormatNumber(player.expPerSec));
    setText(MapRewardOfflineMapId, player.choose_map_time != 0 ? "离线地图等级：" + mapText : "离线地图等级：1");
}

void UILobbyView::hidePopups() {
    setShown(PlayerDamageValue, false);
    setShown(MonsterDamageValue, false);
    setShown(PlayerVampireValue, false);
    setShown(MonsterVampireValue, false);
}

void UILobbyView::onUpdateFrame100() {
    PlyPlayer& player = DataManager::Instance().player;
    const BigInteger health = player.getPropertyValue(kHealth);
    setText(PlayerHealthPoint, propertyLine(kHealth, CommonUtil::FormatNumber(health)));
    setText(PlayerAttackPoint, propertyLine(kAttack, CommonUtil::FormatNumber(player.getPropertyValue(kAttack))));
    setText(PlayerArmorPoint, propertyLine(kArmor, CommonUtil::FormatNumber(player.getPropertyValue(kArmor))));
    setText(PlayerCriticalRate, propertyLine(kCritical, percent(player.getPropertyValue(kCritical))));
    setText(PlayerVampirePoint, propertyLine(kVampire, percent(player.getPropertyValue(kVampire))));

    if (player.map_battle_state == 0) {
        setSlider(PlayerHealthProgress, 1.0f);
        setSlider(MonsterHealthProgress, 1.0f);
        hidePopups();
        setText(MonsterTitle, "");
        setText(MonsterHealthPoint, "");
        setText(MonsterAttackPoint, "");
        setText(MonsterArmorPoint, "");
        setText(MonsterCriticalRate, "");
        setText(MonsterVampirePoint, "");
        return;
    }

    if (player.map_battle_damage_show_state == 1) {
        auto show = [](const engine::Handle<engine::Text>& popup, const BigInteger& amount, const char* sign) {
            engine::Text* t = popup.get();
            if (!t) return;
            if (amount.sign() > 0) {
                t->setText(sign + CommonUtil::FormatNumber(amount));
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
        player.map_battle_damage_show_state = 0;
    }

    setText(MonsterTitle, getBattleMapName(player));
    setSlider(PlayerHealthProgress, ratio(player.map_player_cur_health, health));
    setSlider(MonsterHealthProgress, ratio(player.map_monster_cur_health, player.map_monster_health));
    setText(MonsterHealthPoint, propertyLine(kHealth, CommonUtil::FormatNumber(player.map_monster_health)));
    setText(MonsterAttackPoint, propertyLine(kAttack, CommonUtil::FormatNumber(player.map_monster_attack)));
    setText(MonsterArmorPoint, propertyLine(kArmor, CommonUtil::FormatNumber(player.map_monster_armor)));
    setText(MonsterCriticalRate, propertyLine(kCritical, percent(player.map_monster_critical)));
    setText(MonsterVampirePoint, propertyLine(kVampire, percent(player.map_monster_vampire)));
}

void UILobbyView::onOpenSystemBtnClick(const std::string& path) {
    if (path == "UIGm" && !DataManager::Instance().isGm()) return;
    if (path == "UIMapReward" && getMapIndex(DataManager::Instance().player) < kMapRewardUnlockIndex) {
        PlayerNotice::tips("50关后解锁");
        return;
    }
    UIManager::Instance().OpenUI(path);
}

void UILobbyView::onOpenQQBtnClick() {
    DataManager& data = DataManager::Instance();
    if (!data.isQQOpen()) return;
    // openLink takes only http(s) links; anything else the switch sends is refused and logged there.
    platform::openLink(data.getQQUrl());
}

void UILobbyView::onAddMapBtnClick(int count) { addMap(DataManager::Instance().player, count); }

void UILobbyView::onReduceMapBtnClick(int count) { reduceMap(DataManager::Instance().player, count); }

void UILobbyView::onEnterChallengeBtnClick() { startChallenge(DataManager::Instance().player, 40011); }

void UILobbyView::onEnterTowerBtnClick() { startTower(DataManager::Instance().player); }
