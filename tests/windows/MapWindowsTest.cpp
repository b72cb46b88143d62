// The map, auto box and GM windows against the real templates, tables and player rules.

#include <functional>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "battle/BattleModule.h"
#include "core/CommonUtil.h"
#include "core/UIUtil.h"
#include "player/Crypto.h"
#include "player/gear/SuperEquipRules.h"
#include "player/progression/AdvertRewards.h"
#include "windows/map/UIGmView.h"
#include "windows/map/UIMapRewardView.h"
#include "windows/map/UIMapView.h"

namespace maptest {

using lobbytest::LobbyFixture;

// Opens real windows on top of the lobby fixture, presses their buttons and compares the player,
// the battle module and the collected tips before and after.
class MapWindowsTest : public LobbyFixture {
protected:
    // Opens a window by name and gives it back as its concrete view. The cast yields null both
    // when nothing opened and when the window is of another class, and the name is printed in
    // either case.
    template <class View>
    View& open(const std::string& name) {
        ui().OpenUI(name);
        auto* view = dynamic_cast<View*>(ui().getUIView(name));
        EXPECT_NE(view, nullptr) << name;
        // Runs one short frame, so a test reads the window after an update and not straight after
        // OpenUI.
        eng->runFrame(0.01);
        return *view;
    }

    // A missing button and a refused press both come back as false, so ASSERT_TRUE around this
    // covers the two at once.
    static bool press(const engine::Handle<UIScaleButton>& b) { return b && b->press(); }
    // Goes through bytes to turn the game's global Color into the engine's type, so a hex string
    // can be compared directly with what a button or label shows.
    static engine::Color color(const char* hex) {
        const ::Color c = CommonUtil::GetColor(hex);
        return engine::Color::fromBytes(c.r, c.g, c.b, c.a);
    }
    // Comparing two of these texts reveals a change in what saveToData writes. The battle module
    // is not part of it and has to be checked separately.
    std::string snapshot() { return player().saveToData().toJson(); }
};

// ---- Map window ----

TEST_F(MapWindowsTest, MapWindowOpensOnTheChosenMapWithItsClearedLevelsMarked) {
    // Map 3 is cleared up to level 40, so level 40 is marked and level 41 is not, while the maps
    // before it count as complete.
    player().pass_max_map_id = 3;
    player().pass_max_map_level = 40;
    player().choose_map_id = 3;
    UIMapView& map = open<UIMapView>("UIMap");
    ASSERT_EQ(map.MenuList.size(), MasterManager::Instance().getMapArray().size());
    EXPECT_EQ(map.choose_map_id, 3);
    // Goes over every tab and not just the chosen one, which also catches a highlight left on a
    // second tab.
    for (const auto& tab : map.MenuList) {
        const bool chosen = tab->mapId == 3;
        EXPECT_EQ(tab->ChooseBtn->btnImage->color(), color(chosen ? "#E5FF00" : "#FFFFFF")) << tab->mapId;
        EXPECT_EQ(tab->ChooseBtn->btnLabel->color(), color(chosen ? "#FFFE5D" : "#FFFFFF")) << tab->mapId;
    }
    EXPECT_EQ(map.MenuList[0]->ChooseBtn->btnLabel->text(), MasterManager::Instance().getMap(1)->map_name);

    const MstMap& row = *MasterManager::Instance().getMap(3);
    ASSERT_EQ(static_cast<int>(map.LevelList.size()), row.level_range);
    for (const auto& cell : map.LevelList)
        EXPECT_EQ(shown(cell->FinishState.get()), cell->mapLevel <= 40) << cell->mapLevel;
    // Cells run in level order from 1, so index 4 is level 5 and its reward is base_skill_item
    // plus five times add_skill_item.
    const MapLevelCell& fifth = *map.LevelList[4];
    EXPECT_EQ(fifth.mapLevel, 5);
    EXPECT_EQ(text(fifth.LevelName), "第5层");
    EXPECT_EQ(text(fifth.Desc), row.reward_desc);
    EXPECT_EQ(text(fifth.RewardSkillItem),
              "通关后每10秒获得 秘法碎片x" + std::to_string(row.base_skill_item + row.add_skill_item * 5));

    // An earlier map is cleared throughout.
    ASSERT_TRUE(press(map.MenuList[1]->ChooseBtn));
    EXPECT_EQ(map.choose_map_id, 2);
    // pass_max_map_level is still 40, but that limit belongs to map 3, so levels above 40 on map 2
    // are marked as well.
    for (const auto& cell : map.LevelList) EXPECT_TRUE(shown(cell->FinishState.get())) << cell->mapLevel;
    EXPECT_TRUE(tips.empty());
}

// A refused tab must leave the window as it was, so the chosen id, the level rows and the tab
// colour are checked along with the message.
TEST_F(MapWindowsTest, TabPastTheBestMapIsRefusedAndTheListStays) {
    player().pass_max_map_id = 2;
    player().choose_map_id = 2;
    UIMapView& map = open<UIMapView>("UIMap");
    ASSERT_TRUE(press(map.MenuList[2]->ChooseBtn));  // map 3
    EXPECT_EQ(tips, std::vector<std::string>{"请先通关上一地图的最大层数"});
    EXPECT_EQ(map.choose_map_id, 2);
    ASSERT_FALSE(map.LevelList.empty());
    EXPECT_EQ(map.LevelList.front()->mapId, 2);
    EXPECT_EQ(map.MenuList[2]->ChooseBtn->btnImage->color(), color("#FFFFFF"));
}

// The refusal belongs to pressing a tab. Opening the window on the map the player is already
// fighting on has to pass without it, even when that map is ahead of the best one.
TEST_F(MapWindowsTest, MapBeingFoughtPastTheBestMapOpensWithoutRefusal) {
    player().pass_max_map_id = 1;
    player().pass_max_map_level = 100;
    ASSERT_TRUE(addMap(player(), 250));  // the lobby lets the fight run ahead of the best map
    ASSERT_GT(player().choose_map_id, player().pass_max_map_id);
    // Drops messages raised by addMap itself, so an empty list afterwards speaks for the window
    // alone.
    tips.clear();
    UIMapView& map = open<UIMapView>("UIMap");
    EXPECT_TRUE(tips.empty());
    EXPECT_EQ(map.choose_map_id, player().choose_map_id);
    ASSERT_FALSE(map.LevelList.empty());
    // The level limit of 100 applies to map 1, so none of it carries over as marks on the map
    // ahead.
    for (const auto& cell : map.LevelList) EXPECT_FALSE(shown(cell->FinishState.get()));
}

TEST_F(MapWindowsTest, LevelRowButtonLeavesThePlayerAndTheBattleAlone) {
    player().pass_max_map_id = 2;
    // The player and the battle both stand on map 1, level 7, while the press goes to map 2, level
    // 21, so a jump would show in both numbers.
    player().choose_map_id = 1;
    player().choose_map_level = 7;
    BattleModule& battle = BattleModule::Instance();
    battle.choose_map_id = 1;
    battle.choose_map_level = 7;
    battle.battleTime = 3.0f;
    UIMapView& map = open<UIMapView>("UIMap");
    ASSERT_TRUE(press(map.MenuList[1]->ChooseBtn));
    // Taken after the tab switch, so the comparison measures the row button and nothing before it.
    const std::string before = snapshot();
    ASSERT_TRUE(press(map.LevelList[20]->EnterBtn));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(battle.choose_map_id, 1);
    EXPECT_EQ(battle.choose_map_level, 7);
    // A restarted fight would not keep this time, even if map and level stayed the same.
    EXPECT_EQ(battle.battleTime, 3.0f);
    EXPECT_TRUE(tips.empty());
    ASSERT_TRUE(press(map.MaskBtn));
    EXPECT_FALSE(isOpen("UIMap"));
}

// ---- Auto box window ----

TEST_F(MapWindowsTest, AutoBoxCountdownFollowsTheLastFilling) {
    UIMapRewardView& box = open<UIMapRewardView>("UIMapReward");
    // The expected texts are worked out from this one reading, so they hold as long as the
    // window's clock has not moved past it.
    const int32_t now = CommonUtil::GetCurrentTime();
    // The countdown runs for 600 seconds from boxTime: a box filled 100 seconds ago shows 500, one
    // filled 600 or 5000 seconds ago shows 0 and not a negative time, and a boxTime of 0 shows no
    // text.
    struct Case {
        int32_t boxTime;
        std::string shown;
    } cases[] = {
        {0, ""},
        {now - 100, CommonUtil::FormatTime(500)},
        {now, CommonUtil::FormatTime(600)},
        {now - 600, CommonUtil::FormatTime(0)},
        {now - 5000, CommonUtil::FormatTime(0)},
    };
    for (const Case& c : cases) {
        // The fields are changed while the window is already open, so the new texts have to come
        // from the timed redraw and not from opening or a press.
        player().auto_box_time = c.boxTime;
        player().auto_box_coin = 123456;
        eng->runFrame(1.0);  // the one-second redraw
        EXPECT_EQ(text(box.RewardTime), c.shown) << c.boxTime;
        EXPECT_EQ(text(box.RewardCoin), CommonUtil::FormatNumber(BigInteger(123456)));
    }
}

TEST_F(MapWindowsTest, AutoBoxCollectsOnceOrThreeTimesAfterTheAdvert) {
    // An advert request can land in either of two lists, and joining them keeps the test
    // independent of the route. The result is a copy, so it must be called again after each press.
    const auto adverts = [this] {
        std::vector<int32_t> all = outlets.adverts;
        all.insert(all.end(), outlets.tapAdverts.begin(), outlets.tapAdverts.end());
        return all;
    };
    info().open_ad = 1;
    UIMapRewardView& box = open<UIMapRewardView>("UIMapReward");

    // Empty box: both buttons refuse and no advert is asked for.
    ASSERT_TRUE(press(box.GetRewardBtn));
    ASSERT_TRUE(press(box.WatchAdvertiseBtn));
    EXPECT_EQ(tips, (std::vector<std::string>{"暂无金币可领取", "暂无金币可领取"}));
    EXPECT_TRUE(adverts().empty());

    // All later balances are measured from here: the plain collect adds 1000, then the advert adds
    // three times 1000, which ends at start + 4000.
    const BigInteger start = player().coin;
    player().auto_box_coin = 1000;
    ASSERT_TRUE(press(box.GetRewardBtn));
    EXPECT_EQ(player().coin, start + BigInteger(1000));
    EXPECT_EQ(player().auto_box_coin, BigInteger(0));
    EXPECT_EQ(text(box.RewardCoin), CommonUtil::FormatNumber(BigInteger(0)));

    player().auto_box_coin = 1000;
    ASSERT_TRUE(press(box.WatchAdvertiseBtn));
    EXPECT_EQ(adverts(), std::vector<int32_t>{4});
    EXPECT_EQ(player().coin, start + BigInteger(1000));  // nothing until the advert pays out
    // Plays the part of a finished advert by handing back the id that the press has just
    // requested.
    WatchAdSuccess(PlayerModule::Instance(), false, "", adverts().back());
    EXPECT_EQ(player().coin, start + BigInteger(4000));
    EXPECT_EQ(player().auto_box_coin, BigInteger(0));
}

// ---- GM window ----

TEST_F(MapWindowsTest, EachGmButtonOnAFreshPlayer) {
    // A value of this size fits no built-in integer type, so it is built with BigInteger::pow.
    const BigInteger coins83 = BigInteger::pow(BigInteger(10), 83);
    struct Case {
        // Counts from 1 to match the TestBtn names; the loop subtracts 1 to index testButtons.
        int button;
        // Optional setup. It runs before the "before" copy is taken, so its own changes are not
        // mistaken for the effect of the press.
        std::function<void(PlyPlayer&)> prepare;
        std::function<void(const PlyPlayer& before, const PlyPlayer& after)> check;
    };
    // Builds a check for an exact gain. The amount is captured by value because the check runs
    // after this call has returned.
    auto coinsUp = [](BigInteger n) {
        return [n](const PlyPlayer& b, const PlyPlayer& a) { EXPECT_EQ(a.coin, b.coin + n); };
    };
    auto diamondsUp = [](BigInteger n) {
        return [n](const PlyPlayer& b, const PlyPlayer& a) { EXPECT_EQ(a.diamond, b.diamond + n); };
    };
    const std::vector<Case> cases = {
        {1, nullptr,
         [&](const PlyPlayer& b, const PlyPlayer& a) {
             EXPECT_EQ(a.coin, b.coin + coins83);
             EXPECT_EQ(a.diamond, b.diamond + BigInteger(10000));
         }},
        {2,
         [](PlyPlayer& p) {
             // The press must remove 2002 and bring 1001 from quality 5 back to 1, which shows
             // that the pieces are replaced and not merely added to. A failed assertion here
             // leaves this lambda only, not the whole test.
             ASSERT_TRUE(unlockSuperEquip(p, 2002));
             ASSERT_TRUE(unlockSuperEquip(p, 1001));
             p.super_equip_array.find(1001)->quality = 5;
         },
         [](const PlyPlayer&, const PlyPlayer& a) {
             // Ids are collected in the array's own order, so the comparison covers order as well
             // as content.
             std::vector<int32_t> ids;
             for (const auto& [id, piece] : a.super_equip_array) {
                 ids.push_back(id);
                 EXPECT_EQ(piece.quality, 1);
             }
             EXPECT_EQ(ids, (std::vector<int32_t>{1001, 1002, 1003, 2001}));
             EXPECT_EQ(getItemCount(a, 1001), BigInteger(1000));
             EXPECT_EQ(getItemCount(a, 11005), BigInteger(10000));
             EXPECT_EQ(getItemCount(a, 301006), BigInteger(100));
             EXPECT_EQ(getItemCount(a, 407005), BigInteger(100));
         }},
        {3, nullptr,
         [](const PlyPlayer& b, const PlyPlayer& a) {
             EXPECT_EQ(a.level, 3000);
             EXPECT_EQ(a.pass_max_map_id, 20);
             EXPECT_EQ(a.pass_max_map_level, 100);
             EXPECT_EQ(a.pass_max_map_time, 16);
             EXPECT_EQ(a.equip_level, 10);
             EXPECT_EQ(a.role_star_level, 80);
             EXPECT_EQ(a.sword_level, 800);
             EXPECT_EQ(a.sword_advance_level, 80);
             EXPECT_EQ(a.tower_level, 120);
             for (int32_t id : {11001, 11002, 11003, 11004}) {
                 // Asserted first because the next line reads through the pointer.
                 ASSERT_NE(a.skill_array.find(id), nullptr) << id;
                 EXPECT_EQ(a.skill_array.find(id)->level, 800);
             }
             EXPECT_EQ(a.battle_point, b.battle_point);  // no recalculation
         }},
        {4, [](PlyPlayer& p) { p.coin = 987654321; },
         [](const PlyPlayer& b, const PlyPlayer& a) {
             // The unusual coin balance set before the press makes the old player differ from a
             // new one, so equality here shows a real replacement.
             EXPECT_EQ(a.saveToData().toJson(), PlyPlayer::Create().saveToData().toJson());
             // The replaced player's save text is kept first.
             const platform::LoadResult kept = platform::Store::instance().load("r4zi896i.replaced.20260101T120000Z");
             ASSERT_TRUE(kept.isValue()) << kept.error;
             // The backup is compared in its encrypted form and against the state before the
             // press, so saving the new player by mistake would fail.
             EXPECT_EQ(kept.value, Crypto::aesEncode(b.saveToData().toJson(),
                                                     platform::Settings::instance().getString("GameUrlKey1")));
         }},
        {5, nullptr, [](const PlyPlayer& b, const PlyPlayer& a) { EXPECT_EQ(getEquipCount(a), getEquipCount(b) + 10); }},
        {6, nullptr,
         [](const PlyPlayer& b, const PlyPlayer& a) {
             // Either outcome passes: the exact gain of 10000000000 is required only if
             // choose_level_level stayed the same.
             EXPECT_TRUE(a.choose_level_level != b.choose_level_level || a.exp == b.exp + BigInteger(10000000000LL));
         }},
        {7, nullptr, [](const PlyPlayer& b, const PlyPlayer& a) { EXPECT_EQ(a.level, b.level + 1000); }},
        {8, [](PlyPlayer& p) { p.advertise_info.watch_count = 5; p.gamble_count = 3; },
         [](const PlyPlayer&, const PlyPlayer& a) {
             EXPECT_EQ(a.advertise_info.watch_count, 0);
             EXPECT_EQ(a.gamble_count, 0);
         }},
        {9, nullptr,
         [](const PlyPlayer& b, const PlyPlayer& a) { EXPECT_EQ(a.saveToData().toJson(), b.saveToData().toJson()); }},
        {10, nullptr, diamondsUp(10000)},
        {11, nullptr,
         [](const PlyPlayer& b, const PlyPlayer& a) {
             EXPECT_EQ(a.choose_map_id, b.choose_map_id + 1);
             EXPECT_EQ(a.choose_map_level, 1);
             EXPECT_EQ(BattleModule::Instance().battleTime, 0.0f);
         }},
        {12, nullptr, coinsUp(BigInteger(10000000000LL))},
        {13, nullptr, coinsUp(100000)},
        {14, nullptr, coinsUp(1000000)},
        {15, nullptr, coinsUp(100000)},
        {16, nullptr, coinsUp(1000000)},
        {17, nullptr, coinsUp(10000000)},
        {18, nullptr, coinsUp(100000000)},
        {19, nullptr, diamondsUp(1000)},
    };
    info().is_gm = 1;
    UIGmView& gm = open<UIGmView>("UIGm");
    // One window serves the whole table while the player underneath is replaced, so the buttons
    // must act on the current player at each press.
    for (const Case& c : cases) {
        SCOPED_TRACE("TestBtn" + std::to_string(c.button));
        player() = PlyPlayer::Create();
        // Level 9 and time 2.5 differ from the level 1 and time 0 that button 11 must leave, so
        // its reset is visible.
        player().choose_map_level = 9;
        BattleModule::Instance().battleTime = 2.5f;
        if (c.prepare) c.prepare(player());
        const PlyPlayer before = player();
        // testButtons holds pointers to members, and .* applies one of them to this window.
        ASSERT_TRUE(press(gm.*UIGmView::testButtons[c.button - 1]));
        c.check(before, player());
    }
    tips.clear();
}

TEST_F(MapWindowsTest, GmSkillGrantTwiceKeepsOwnedSkillsAndLaterPressesActOnTheNewPlayer) {
    info().is_gm = 1;
    UIGmView& gm = open<UIGmView>("UIGm");
    ASSERT_TRUE(press(gm.TestBtn3));
    // Lowered by hand, because a second grant that rewrote owned skills would raise it to 800
    // again.
    player().skill_array.find(11002)->level = 5;
    ASSERT_TRUE(press(gm.TestBtn3));
    EXPECT_EQ(player().skill_array.find(11002)->level, 5);
    EXPECT_EQ(player().skill_array.find(11001)->level, 800);

    ASSERT_TRUE(press(gm.TestBtn4));  // a new player
    // Read after the replacement, so a grant that still went to the old player would leave this
    // balance unchanged and fail.
    const BigInteger fresh = player().diamond;
    ASSERT_TRUE(press(gm.TestBtn19));
    EXPECT_EQ(player().diamond, fresh + BigInteger(1000));
}

TEST_F(MapWindowsTest, GmButtonsDoNothingWithoutTheSwitch) {
    info().is_gm = 1;
    UIGmView& gm = open<UIGmView>("UIGm");
    // Switched off only after opening, so the switch has to be tested at the press and not just
    // when the window opens.
    info().is_gm = 0;
    const std::string before = snapshot();
    BattleModule::Instance().battleTime = 4.0f;
    // Each press is still accepted by the button, so the refusal has to come from what the button
    // runs.
    for (int i = 0; i < UIGmView::kButtonCount; ++i) ASSERT_TRUE(press(gm.*UIGmView::testButtons[i])) << i + 1;
    EXPECT_EQ(snapshot(), before);
    // The save text leaves the battle out, and button 11 would set this time to 0, so it needs its
    // own check.
    EXPECT_EQ(BattleModule::Instance().battleTime, 4.0f);
    ASSERT_TRUE(press(gm.MaskBtn));
    EXPECT_FALSE(isOpen("UIGm"));
}

}  // namespace maptest
