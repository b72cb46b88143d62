// The bloodline window against the real template and the bloodline rules.

#include "LobbyFixture.h"

#include "platform/widgets/Button.h"
#include "windows/skill/UIBloodView.h"

namespace lobbytest {

// Player data is changed directly and the window is then driven through its buttons. Expected
// texts are written out in full, so a change of wording or number format fails here.
class SkillBloodTest : public LobbyFixture {
protected:
    UIBloodView& open() {
        ui().OpenUI("UIBlood");
        auto* view = dynamic_cast<UIBloodView*>(ui().getUIView("UIBlood"));
        EXPECT_NE(view, nullptr);
        eng->runFrame(0.01);
        return *view;
    }
    // Takes the engine::Button on the same node and ignores what press returns, so each test has
    // to judge the outcome from the texts, the tips or the player data.
    static void pressBtn(const engine::Handle<UIScaleButton>& b) {
        auto* button = b ? b->gameObject().getComponent<engine::Button>() : nullptr;
        ASSERT_NE(button, nullptr);
        button->press();
    }
};

TEST_F(SkillBloodTest, NewPlayerSeesEmptyRows) {
    UIBloodView& v = open();
    EXPECT_EQ(text(v.Name1), "神-攻(Lv0)");
    EXPECT_EQ(text(v.Name7), "神-多重(Lv0)");
    for (const auto* row : {&v.StarLevel1, &v.StarLevel2, &v.StarLevel3, &v.StarLevel4, &v.StarLevel5, &v.StarLevel6,
                            &v.StarLevel7})
        EXPECT_EQ(text(*row), "0/100");
    for (const auto* row : {&v.StarCostItem1, &v.StarCostItem2, &v.StarCostItem3, &v.StarCostItem4, &v.StarCostItem5,
                            &v.StarCostItem6, &v.StarCostItem7})
        EXPECT_EQ(text(*row), "消耗永恒之花 0/10");
    EXPECT_EQ(text(v.Tips7), "元气弹有0.00%的概率重复发射");
    EXPECT_EQ(text(v.UsePoint), "0");
}

TEST_F(SkillBloodTest, LevelPressSpendsAPointAndRefusalDoesNotRedraw) {
    UIBloodView& v = open();
    player().level = 80;  // four blood points
    pressBtn(v.UpgradeBtn7);
    EXPECT_EQ(text(v.Name7), "神-多重(Lv1)");
    EXPECT_EQ(text(v.TotalPoint), "4");
    EXPECT_EQ(text(v.UsePoint), "1");
    // Spends the other three of the four points. The row now stands at level 4, for which the tip
    // reads 1.00%.
    for (int i = 0; i < 3; ++i) pressBtn(v.UpgradeBtn7);
    EXPECT_EQ(text(v.Tips7), "元气弹有1.00%的概率重复发射");

    // No point left: the rule refuses and the window keeps what it drew, even a stale total.
    tips.clear();
    // Plants a text that any redraw would overwrite with the number, so finding it again proves
    // that the refusal drew nothing.
    v.TotalPoint->setText("stale");
    pressBtn(v.UpgradeBtn1);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], "天赋点不够");
    EXPECT_EQ(text(v.TotalPoint), "stale");
    EXPECT_EQ(text(v.Name1), "神-攻(Lv0)");
}

TEST_F(SkillBloodTest, TopStarStillShowsItsPriceAndRefuses) {
    // The row is put into the player before opening, so the first draw already shows star 100.
    PlyBlood blood;
    blood.id = 2;
    blood.star = 100;
    player().blood_array.set(2, blood);
    UIBloodView& v = open();
    // The price is still drawn at the top star. It was 10 at star 0 and is 1010 here, which fits
    // 10 x (star + 1).
    EXPECT_EQ(text(v.StarCostItem2), "消耗永恒之花 0/1010");
    tips.clear();
    pressBtn(v.StartBtn2);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], "已达最大等级");
}

}  // namespace lobbytest
