/*
 * Puts known standings on the server through the game's own report, then opens the ranking window
 * and checks what it draws. The accounts share one local player, so each report overwrites it, and
 * the account logged in last is the one the window looks for. One answer fills three lists, each
 * sorted in its own way, and the tabs only switch between them. The other tests cover a player
 * without a place, answers that fail or are refused, and an answer that comes after the window has
 * closed.
 */
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "core/CommonUtil.h"
#include "core/StringManager.h"
#include "windows/social/UIRankView.h"

using socialtest::SocialFixture;

namespace {

// The two amounts are text because they may be too large for a 64-bit integer.
struct Standing {
    const char* account;
    int level;
    const char* exp;
    const char* battlePoint;
    int mapId;
    int mapLevel;
};

class RankTest : public SocialFixture {
protected:
    // Reports one account's standing through the game's own ranking report.
    void report(const Standing& s) {
        loginAs(s.account);
        // The same player object serves every account, so each field is set anew; one left out
        // would carry over from the account before.
        PlyPlayer& p = player();
        p.level = s.level;
        p.exp = BigInteger::parse(s.exp);
        p.battle_point = BigInteger::parse(s.battlePoint);
        p.pass_max_map_id = s.mapId;
        p.pass_max_map_level = s.mapLevel;
        bool done = false;
        HttpModule::rankReport([&](const std::string&) { done = true; },
                               [](const std::string& e) { ADD_FAILURE() << "report failed: " << e; });
        ASSERT_TRUE(settle());
        // settle() also holds after a failed request, so this shows that the success callback ran.
        ASSERT_TRUE(done);
    }

    // Runs no frame, so the caller decides when the window's request goes out.
    UIRankView* open() {
        ui().OpenUI("UIRank");
        auto* view = dynamic_cast<UIRankView*>(ui().getUIView("UIRank"));
        EXPECT_NE(view, nullptr);
        return view;
    }

    // Turns a list of row cells into the player ids in drawn order, whatever the type of the cell.
    template <class Cell>
    static std::vector<int32_t> ids(const std::vector<std::unique_ptr<Cell>>& list) {
        std::vector<int32_t> out;
        for (const auto& c : list) out.push_back(c->id);
        return out;
    }
};

TEST_F(RankTest, TheListIsFilledFromTheServerInEachOrderWithThePlayersOwnPlace) {
    // A and B tie on battle point and on level; C's battle point is past 64 bits and names no map.
    report({"rank-a", 10, "500", "1000", 3, 5});
    report({"rank-b", 10, "100", "1000", 3, 9});
    report({"rank-c", 20, "0", "99999999999999999999999", 0, 0});
    // Reported last, so this account stays logged in and is the one whose own place is shown.
    report({"rank-me", 5, "0", "50", 4, 2});
    // Forgets the logins and reports, so the count at the end covers only what the window sent.
    srv->clearReceived();

    UIRankView* view = open();
    // Lets the window queue its request; otherwise settle() could find nothing waiting and return
    // at once.
    frame();
    ASSERT_TRUE(settle());
    ASSERT_EQ(view->rankArray.size(), 4u);

    // The server hands out the ids, so accounts are recognised by the values they reported. A and
    // B share 1000 battle points and are told apart by experience instead. No match gives 0.
    const auto uidOfBattlePoint = [&](const char* bp) {
        for (const RankInfo& r : view->rankArray)
            if (r.battle_point == BigInteger::parse(bp)) return r.uid;
        return 0;
    };
    const int32_t c = uidOfBattlePoint("99999999999999999999999");
    const int32_t me = uidOfBattlePoint("50");
    int32_t a = 0, b = 0;
    for (const RankInfo& r : view->rankArray) {
        if (r.exp == BigInteger(500)) a = r.uid;
        if (r.exp == BigInteger(100)) b = r.uid;
    }
    ASSERT_LT(a, b);
    EXPECT_EQ(view->self_uid, me);

    // c leads by far; a and b tie on 1000 and a, with the lower id, comes first; me has 50.
    EXPECT_EQ(ids(view->BattlePointRankList), (std::vector<int32_t>{c, a, b, me}));
    // c has level 20 and me level 5. Both a and b have level 10, so b with 100 experience stands
    // before a with 500.
    EXPECT_EQ(ids(view->LevelRankList), (std::vector<int32_t>{c, b, a, me}));  // less experience first
    // Map 4 beats map 3 whatever the level within it; on map 3, level 9 beats 5. c reported map 0
    // and goes last.
    EXPECT_EQ(ids(view->MapLevelRankList), (std::vector<int32_t>{me, b, a, c}));
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(view->LevelRankList[i]->rank, static_cast<int32_t>(i + 1));

    // Rows as drawn.
    const RankRowCell& top = *view->BattlePointRankList[0];
    EXPECT_EQ(text(top.Rank), "1");
    EXPECT_EQ(text(top.Id), std::to_string(c));
    EXPECT_EQ(text(top.MapLevel), "未知地图");
    EXPECT_EQ(text(top.BattlePoint), CommonUtil::FormatNumber(BigInteger::parse("99999999999999999999999")));
    EXPECT_EQ(text(top.Level), StringManager::getLevelName(20) + "(20)");
    const RankRowCell& mine = *view->MapLevelRankList[0];
    EXPECT_EQ(text(mine.MapLevel), MasterManager::Instance().getMap(4)->map_name + " Lv2");

    EXPECT_EQ(text(view->SeverIndex), "所属大区：1区");
    EXPECT_EQ(text(view->GroupCount), "大区人数：4人");
    EXPECT_EQ(text(view->MyId), "我的ID：" + std::to_string(me));

    struct Tab {
        UIScaleButton* button;
        engine::GameObject* panel;
        const char* myRank;
    };
    // The expected places follow from the three orders above: me is fourth, fourth and first.
    const Tab tabs[] = {{view->OpenBattlePointRankBtn.get(), view->BattlePointRankPanel.get(), "我的排名：4"},
                        {view->OpenLevelRankBtn.get(), view->LevelRankPanel.get(), "我的排名：4"},
                        {view->OpenMapLevelRankBtn.get(), view->MapLevelRankPanel.get(), "我的排名：1"}};
    // This order makes each press switch to a different tab from the one before it.
    for (int pick : {2, 0, 1}) {
        SCOPED_TRACE(pick);
        ASSERT_TRUE(tabs[pick].button->press());
        EXPECT_EQ(text(view->MyRank), tabs[pick].myRank);
        for (int i = 0; i < 3; ++i) {
            // A panel is put out of sight by moving it to x 5978, not by deactivating it, so all
            // three stay active.
            EXPECT_FLOAT_EQ(tabs[i].panel->transform().anchoredPosition.x, i == pick ? 0.0f : 5978.0f);
            EXPECT_TRUE(tabs[i].panel->activeSelf());
            EXPECT_EQ(engine::toHtmlStringRGB(tabs[i].button->btnLabel->color()), i == pick ? "D1FF00" : "FFFFFF");
        }
    }
    EXPECT_EQ(ids(view->MapLevelRankList), (std::vector<int32_t>{me, b, a, c}));
    // One answer served all three tabs: switching neither asks again nor changes the order.
    EXPECT_EQ(countSent("rankget"), 1);
}

TEST_F(RankTest, APlayerMissingFromTheListIsUnrankedOnEveryTab) {
    report({"rank-other", 3, "0", "10", 1, 1});
    // Logs in but never reports, so the server's list holds only the other account.
    loginAs("rank-absent");
    UIRankView* view = open();
    frame();
    ASSERT_TRUE(settle());
    ASSERT_EQ(view->BattlePointRankList.size(), 1u);
    for (int type : {1, 2, 3}) {
        view->onChooseRankType(type);
        EXPECT_EQ(text(view->MyRank), "我的排名：未上榜");
    }
}

TEST_F(RankTest, AFailedGarbledOrClosedAnswerDrawsNoRows) {
    struct Case {
        const char* name;
        server::ServerControls controls;
        const char* switches;
        bool staysOpen;
    };
    server::ServerControls fail;
    fail.failNext = 1;
    server::ServerControls garble;
    garble.garbleNext = 1;
    // The closed case comes last because its switch is not turned back on within the loop.
    const Case cases[] = {{"fails", fail, nullptr, true},
                          {"garbled", garble, nullptr, true},
                          {"closed", {}, R"({"rank_open": false})", false}};
    // A standing exists, so empty rows below come from the bad answer and not from an empty
    // ranking.
    report({"rank-someone", 3, "0", "10", 1, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        srv->setControls("rankget", c.controls);
        if (c.switches) {
            ASSERT_TRUE(srv->setSwitches(c.switches));
        }
        tips.clear();
        UIRankView* view = open();
        frame();
        ASSERT_TRUE(settle());
        // A window that closes itself on the answer is gone after this frame, so view may be used
        // only in the cases that stay open.
        frame();
        ASSERT_EQ(ui().getUIView("UIRank") != nullptr, c.staysOpen);
        if (!c.staysOpen) {
            EXPECT_EQ(tips, std::vector<std::string>{"排行榜暂时关闭"});
            continue;
        }
        EXPECT_TRUE(view->rankArray.empty());
        EXPECT_TRUE(view->BattlePointRankList.empty());
        EXPECT_EQ(text(view->MyRank), "我的排名：未上榜");
        EXPECT_EQ(text(view->GroupCount), "大区人数：0人");
        ui().CloseUI("UIRank");
        frame();
    }
}

TEST_F(RankTest, AnAnswerAfterTheWindowClosedIsDropped) {
    report({"rank-late", 3, "0", "10", 1, 1});
    server::ServerControls slow;
    // Far longer than the few frames before the close, so the answer arrives when the window is
    // already gone.
    slow.delayMs = 200;
    srv->setControls("rankget", slow);
    UIRankView* view = open();
    frame();
    ASSERT_TRUE(view->MaskBtn->press());
    frame();
    EXPECT_EQ(ui().getUIView("UIRank"), nullptr);
    // Waits for the late answer to be handled; it must neither reach the closed window nor bring
    // it back.
    ASSERT_TRUE(settle());
    EXPECT_EQ(countSent("rankget"), 1);
    EXPECT_EQ(ui().getUIView("UIRank"), nullptr);
}

}  // namespace
