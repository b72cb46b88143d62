/*
 * Redeems gift codes through the window and the server, then feeds hand-written answers straight
 * to the answer handler. In the first two tests a press queues the request and settle() runs
 * frames until the answer has been handled; the last test needs neither window nor login.
 * Throughout, tmp_active_code stands for the code in flight and has to be empty after every
 * answer, good or bad. A code enters active_code_array only when its answer was accepted whole,
 * and the balances move with it or not at all.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "windows/social/UIActiveCodeView.h"

using socialtest::SocialFixture;

namespace {

class ActiveCodeTest : public SocialFixture {
protected:
    UIActiveCodeView& open() {
        ui().OpenUI("UIActiveCode");
        auto* view = dynamic_cast<UIActiveCodeView*>(ui().getUIView("UIActiveCode"));
        EXPECT_NE(view, nullptr);
        frame();
        return *view;
    }

    // Only types and presses; the answer is handled later, while frames run.
    void press(UIActiveCodeView& view, const std::string& code) {
        view.CodeInput->setText(code);
        ASSERT_TRUE(view.GetRewardBtn->press());
    }
};

TEST_F(ActiveCodeTest, ACodeIsRedeemedOnceAndEveryLaterPressSaysSo) {
    loginAs("gift-player");
    // Balances are read after the login and compared by difference, so the starting amounts do not
    // matter.
    const BigInteger diamond = player().diamond;
    const BigInteger coin = player().coin;
    UIActiveCodeView* view = &open();

    press(*view, "VORNAKEL");
    // No frame runs between the two presses, so the first request is still unanswered. The second
    // press gives the one tip and sends nothing.
    press(*view, "VORNAKEL");
    EXPECT_EQ(tips, std::vector<std::string>{"正在使用中"});
    // The answer still credits after the window has gone.
    ASSERT_TRUE(view->MaskBtn->press());
    // The closed window is gone after this frame, so the old view pointer must not be used again
    // until it is set anew below.
    frame();
    EXPECT_EQ(ui().getUIView("UIActiveCode"), nullptr);
    ASSERT_TRUE(settle());

    EXPECT_EQ(countSent("activecode"), 1);
    EXPECT_EQ(player().diamond, diamond + BigInteger(100));
    EXPECT_EQ(player().coin, coin + BigInteger(10000));
    EXPECT_EQ(player().active_code_array, std::vector<std::string>{"VORNAKEL"});
    EXPECT_TRUE(player().tmp_active_code.empty());
    EXPECT_NE(std::find(events.begin(), events.end(), "OnSavePlayerData"), events.end());

    tips.clear();
    view = &open();
    press(*view, "VORNAKEL");
    EXPECT_EQ(tips, std::vector<std::string>{"已使用过"});
    // A spelling the record does not hold goes to the server, which refuses it: nothing more is granted.
    press(*view, " vornakel ");
    ASSERT_TRUE(settle());
    // Two, not three: the repeated VORNAKEL was refused from the player's own record, and only the
    // other spelling was sent.
    EXPECT_EQ(countSent("activecode"), 2);
    EXPECT_EQ(player().diamond, diamond + BigInteger(100));
    EXPECT_EQ(player().active_code_array, std::vector<std::string>{"VORNAKEL"});

    tips.clear();
    press(*view, "");
    EXPECT_EQ(tips, std::vector<std::string>{"激活码不能为空"});
    // The count has not moved, so an empty code is refused before any request.
    EXPECT_EQ(countSent("activecode"), 2);
}

// One way for the exchange to go wrong: garble spoils the body of an answer, otherwise the request
// itself fails.
struct BrokenTransport {
    const char* name;
    bool garble;
};

TEST_F(ActiveCodeTest, AFailedOrGarbledAnswerLeavesThePlayerAsItWas) {
    loginAs("gift-broken");
    for (const BrokenTransport& c : {BrokenTransport{"fails", false}, BrokenTransport{"garbled", true}}) {
        SCOPED_TRACE(c.name);
        server::ServerControls controls;
        (c.garble ? controls.garbleNext : controls.failNext) = 1;
        srv->setControls("activecode", controls);
        const BigInteger diamond = player().diamond;
        // Cleared in each pass, so that a line logged by the first case cannot satisfy the second.
        events.clear();
        logs.clear();
        UIActiveCodeView& view = open();
        press(view, "VORNAKEL");
        ASSERT_TRUE(settle());
        EXPECT_EQ(player().diamond, diamond);
        EXPECT_TRUE(player().active_code_array.empty());
        EXPECT_TRUE(player().tmp_active_code.empty());
        EXPECT_TRUE(events.empty());
        const char* expected = c.garble ? "onActiveCodeSuccess error" : "onActiveCodeFail ";
        // rfind with position 0 looks only at the start, so this is a prefix match and the message
        // may go on with details.
        EXPECT_NE(std::find_if(logs.begin(), logs.end(), [&](const std::string& l) { return l.rfind(expected, 0) == 0; }),
                  logs.end());
        ui().CloseUI("UIActiveCode");
        frame();
    }
}

TEST_F(ActiveCodeTest, AnAnswerIsReadWholeBeforeAnythingIsGranted) {
    struct Case {
        const char* answer;
        bool recorded;
    };
    // The reward is JSON text inside JSON, so it can break at either level. In the two-item rows
    // the first item is sound and the second has no count, or has it as a string; unchanged
    // balances show that the first is not paid out before the second has been read. The last row
    // is valid and empty: it grants nothing, yet the code counts as used.
    const Case cases[] = {
        {R"(null)", false},
        {R"({"code":0,"key":"K"})", false},
        {R"({"code":0,"key":"K","reward":"not json"})", false},
        {R"({"code":0,"key":"K","reward":"[{\"type\":1,\"model_id\":6000,\"count\":5},{\"type\":1,\"model_id\":6001}]"})", false},
        {R"({"code":0,"key":"K","reward":"[{\"type\":1,\"model_id\":6000,\"count\":5},{\"type\":1,\"model_id\":6001,\"count\":\"9\"}]"})", false},
        {R"({"code":0,"key":"K","reward":"[{\"type\":1,\"model_id\":6000,\"count\":-5}]"})", false},
        {R"({"code":2,"key":"K"})", false},
        {R"({"code":0,"key":"K","reward":"[]"})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // A new player for each case keeps one row's record or reward from passing for another's.
        player() = PlyPlayer::Create();
        const BigInteger diamond = player().diamond;
        const BigInteger coin = player().coin;
        // No press came before this call, so the code in flight is set by hand.
        player().tmp_active_code = "K";
        events.clear();
        UIActiveCodeView::onActiveCodeSuccess(c.answer);
        EXPECT_TRUE(player().tmp_active_code.empty());
        EXPECT_EQ(player().diamond, diamond);
        EXPECT_EQ(player().coin, coin);
        EXPECT_EQ(player().active_code_array, c.recorded ? std::vector<std::string>{"K"} : std::vector<std::string>{});
        EXPECT_EQ(events.empty(), !c.recorded);
    }
}

}  // namespace
