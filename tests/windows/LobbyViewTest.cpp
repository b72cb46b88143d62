// The lobby against the real template, tables and player rules.

#include "LobbyFixture.h"

#include <set>

#include "core/CommonUtil.h"
#include "core/StringManager.h"
#include "core/UIUtil.h"
#include "platform/widgets/Button.h"

namespace lobbytest {

class LobbyViewTest : public LobbyFixture {
protected:
    bool press(UILobbyView& lobby, const std::string& path) {
        auto* button = UIUtil::Find<engine::Button>(&lobby.transform(), path);
        EXPECT_NE(button, nullptr) << path;
        return button && button->press();
    }
};

TEST_F(LobbyViewTest, SwitchDrivenButtonsFollowTheirRulesAtEachRefresh) {
    UILobbyView& lobby = openLobby();
    struct Case {
        int gm, qq, tapState, tapThreshold, online, tapFlag;
        bool gmShown, qqShown, tapShown;
    } cases[] = {
        {0, 0, 1, 600, 600, 1, false, false, true},   // store review at the threshold
        {0, 0, 1, 600, 600, 2, false, false, false},  // ... and once claimed
        {0, 0, 1, 600, 599, 0, false, false, false},  // not yet online long enough
        {0, 0, 0, 0, 600, 0, false, false, false},    // store review switched off
        {1, 1, 0, 0, 0, 0, true, true, false},
    };
    for (const Case& c : cases) {
        info().is_gm = c.gm;
        info().qq_state = c.qq;
        info().tap_score_state = c.tapState;
        info().tap_score_map_id = c.tapThreshold;
        player().history_online_time = c.online;
        player().tap_reward_flag = c.tapFlag;
        lobby.onRefresh();
        EXPECT_EQ(shown(lobby.OpenGmBtn.get()), c.gmShown);
        EXPECT_EQ(shown(lobby.OpenQQBtn.get()), c.qqShown);
        EXPECT_EQ(shown(lobby.OpenTapRewardBtn.get()), c.tapShown) << c.online << " flag " << c.tapFlag;
        EXPECT_FALSE(shown(lobby.OpenActiveCodeBtn.get()));  // the gift code is reached from the shop only
        EXPECT_FALSE(shown(lobby.OpenDailyRewardBtn.get()));
        EXPECT_FALSE(shown(lobby.OpenOreHomeBtn.get()));
        EXPECT_FALSE(shown(lobby.OpenOnlineRewardBtn.get()));
        EXPECT_TRUE(shown(lobby.OpenShopBtn.get()));
    }
    // The one-second tick redraws too: switching GM off hides the button without an event.
    info().is_gm = 0;
    eng->runFrame(1.0);
    EXPECT_FALSE(shown(lobby.OpenGmBtn.get()));
}

TEST_F(LobbyViewTest, GmWindowIsRefusedWithoutTheSwitch) {
    UILobbyView& lobby = openLobby();
    info().is_gm = 0;
    lobby.onOpenSystemBtnClick("UIGm");
    EXPECT_FALSE(isOpen("UIGm"));
    EXPECT_TRUE(tips.empty());
    info().is_gm = 1;
    lobby.onRefresh();
    EXPECT_TRUE(press(lobby, "ContentRoot/TopPanel/OpenGmBtn"));
    EXPECT_TRUE(isOpen("UIGm"));
}

TEST_F(LobbyViewTest, MapRewardOpensFromMapIndexFifty) {
    UILobbyView& lobby = openLobby();
    ASSERT_TRUE(addMap(player(), 49 - getMapIndex(player())));
    ASSERT_EQ(getMapIndex(player()), 49);
    tips.clear();
    EXPECT_TRUE(press(lobby, "ContentRoot/MorePanel/OpenMapRewardBtn"));  // bound by the template
    EXPECT_EQ(tips, std::vector<std::string>{"50关后解锁"});
    EXPECT_FALSE(isOpen("UIMapReward"));
    ASSERT_TRUE(addMap(player(), 1));
    EXPECT_TRUE(press(lobby, "ContentRoot/MorePanel/OpenMapRewardBtn"));
    EXPECT_TRUE(isOpen("UIMapReward"));
    // Other template-bound presses simply open their window.
    EXPECT_TRUE(press(lobby, "ContentRoot/MorePanel/OpenMapBtn"));
    EXPECT_TRUE(isOpen("UIMap"));
}

TEST_F(LobbyViewTest, TextsFollowThePlayerRecord) {
    UILobbyView& lobby = openLobby();
    player().coin = BigInteger(123);
    player().diamond = BigInteger(45000);
    player().level = 7;
    lobby.onRefresh();
    EXPECT_EQ(text(lobby.PlayerCoin), "金币：123");
    EXPECT_EQ(text(lobby.PlayerDiamond), "钻石：" + CommonUtil::FormatNumber(BigInteger(45000)));
    EXPECT_EQ(text(lobby.PlayerLevel), "等级：7");
    EXPECT_EQ(text(lobby.PlayerExp), "经验：" + CommonUtil::FormatNumber(player().exp) + "/" +
                                         CommonUtil::FormatNumber(getUpgradeNeedExp(player())));
    const int before = getMapIndex(player());
    EXPECT_EQ(text(lobby.MapLevel), std::to_string(before));

    // "+10" moves the map through the rules; the lobby redraws on the rules' event, without a tick.
    EXPECT_TRUE(press(lobby, "ContentRoot/CenterPanel/MapInfo/AddMapBtn2"));
    EXPECT_EQ(getMapIndex(player()), before + 10);
    EXPECT_EQ(text(lobby.MapLevel), std::to_string(before + 10));
    EXPECT_EQ(text(lobby.MapRewardNowLevel), "当前地图等级：" + std::to_string(before + 10));
    EXPECT_TRUE(press(lobby, "ContentRoot/CenterPanel/MapInfo/ReduceMapBtn1"));
    EXPECT_EQ(text(lobby.MapLevel), std::to_string(before + 9));

    // The offline map level reads 1 after a map change, the map index once it has been fought on.
    player().choose_map_time = 0;
    lobby.onRefresh();
    EXPECT_EQ(text(lobby.MapRewardOfflineMapId), "离线地图等级：1");
    player().choose_map_time = 100;
    lobby.onRefresh();
    EXPECT_EQ(text(lobby.MapRewardOfflineMapId), "离线地图等级：" + std::to_string(before + 9));
    // A best map id without a row counts as 1.
    player().pass_max_map_id = -5;
    lobby.onRefresh();
    EXPECT_EQ(text(lobby.MapRewardPassLevel), "最大通关等级：1");
}

TEST_F(LobbyViewTest, PopupsShowOncePerSettledDuelSecond) {
    UILobbyView& lobby = openLobby();
    PlyPlayer& p = player();
    p.map_battle_state = 1;
    p.map_battle_damage_show_state = 1;
    p.map_battle_damage_show_ma = BigInteger(5);   // monster on hero
    p.map_battle_damage_show_pa = BigInteger(0);   // hero on monster: nothing dealt
    p.map_battle_damage_show_pv = BigInteger(3);
    p.map_battle_damage_show_mv = BigInteger(2);
    p.map_monster_health = BigInteger(200);
    p.map_monster_cur_health = BigInteger(50);
    lobby.onUpdateFrame100();
    auto triggers = [](const engine::Handle<engine::Text>& t) {
        return t->gameObject().getComponent<engine::Animator>()->triggerCount("Show");
    };
    EXPECT_TRUE(shown(lobby.PlayerDamageValue.get()));
    EXPECT_EQ(text(lobby.PlayerDamageValue), "-5");
    EXPECT_EQ(text(lobby.PlayerVampireValue), "+3");
    EXPECT_EQ(text(lobby.MonsterVampireValue), "+2");
    EXPECT_FALSE(shown(lobby.MonsterDamageValue.get()));
    EXPECT_EQ(triggers(lobby.PlayerDamageValue), 1);
    EXPECT_EQ(triggers(lobby.MonsterVampireValue), 1);
    EXPECT_EQ(triggers(lobby.MonsterDamageValue), 0);
    EXPECT_EQ(p.map_battle_damage_show_state, 0);
    EXPECT_FLOAT_EQ(lobby.MonsterHealthProgress->value(), 0.25f);

    // Further draws without a new settled second keep the popups as they are and fire nothing.
    for (int i = 0; i < 5; ++i) eng->runFrame(0.1);
    EXPECT_EQ(triggers(lobby.PlayerDamageValue), 1);
    EXPECT_EQ(triggers(lobby.PlayerVampireValue), 1);
    EXPECT_TRUE(shown(lobby.PlayerDamageValue.get()));
    EXPECT_FALSE(shown(lobby.MonsterDamageValue.get()));

    // No duel: full bars, empty monster side, the hero's side still drawn, popups gone.
    p.map_battle_state = 0;
    lobby.onUpdateFrame100();
    EXPECT_FLOAT_EQ(lobby.PlayerHealthProgress->value(), 1.0f);
    EXPECT_FLOAT_EQ(lobby.MonsterHealthProgress->value(), 1.0f);
    for (const auto* t : {&lobby.MonsterTitle, &lobby.MonsterHealthPoint, &lobby.MonsterAttackPoint,
                          &lobby.MonsterArmorPoint, &lobby.MonsterCriticalRate, &lobby.MonsterVampirePoint})
        EXPECT_EQ(text(*t), "");
    EXPECT_EQ(text(lobby.PlayerAttackPoint).rfind(StringManager::GetPropertyString(1) + ":", 0), 0u);
    EXPECT_FALSE(shown(lobby.PlayerDamageValue.get()));
}

TEST_F(LobbyViewTest, TemplateBoundPressesNameWindowsOfTheTable) {
    UILobbyView& lobby = openLobby();
    std::set<std::string> bound;
    for (engine::Button* b : lobby.gameObject().getComponentsInChildren<engine::Button>(true)) {
        const auto& binding = b->clickBinding();
        if (!binding || binding->handler != "onOpenSystemBtnClick") continue;
        ASSERT_TRUE(binding->arg.has_value()) << b->gameObject().name();
        EXPECT_NE(MasterManager::Instance().GetUIConfig(*binding->arg), nullptr) << *binding->arg;
        bound.insert(*binding->arg);
    }
    // Windows that no code path opens, or whose lobby button is never shown.
    for (const char* name : {"UIMap", "UIMapReward", "UIRank", "UIDailyReward", "UIOnlineReward", "UIOreHome",
                             "UIGamble", "UIGoldFinger", "UIAdvertise", "UISkill"})
        EXPECT_TRUE(bound.count(name)) << name;
    EXPECT_FALSE(bound.count("UIActiveCode"));  // its lobby button stays hidden; the shop opens it
}

TEST_F(LobbyViewTest, MapRewardMaskHidesThePanel) {
    UILobbyView& lobby = openLobby();
    EXPECT_FALSE(lobby.MapRewardPanel->activeSelf());
    lobby.MapRewardPanel->setActive(true);
    EXPECT_TRUE(press(lobby, "ContentRoot/MapRewardPanel/MapRewardPanelMaskBtn"));
    EXPECT_FALSE(lobby.MapRewardPanel->activeSelf());
}

}  // namespace lobbytest
