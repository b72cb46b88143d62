// The flying sword window against the real template, the sword table and the growth rule.

#include "LobbyFixture.h"

#include <vector>

#include "core/UIUtil.h"
#include "platform/widgets/Button.h"
#include "windows/skill/UISwordStarView.h"

namespace lobbytest {

// Covers the three shapes of the window: nothing reached yet, a level in between with both
// property lists, and the last level without a next one.
class SkillSwordStarTest : public LobbyFixture {
protected:
    UISwordStarView& open() {
        ui().OpenUI("UISwordStar");
        auto* view = dynamic_cast<UISwordStarView*>(ui().getUIView("UISwordStar"));
        EXPECT_NE(view, nullptr);
        eng->runFrame(0.01);
        return *view;
    }
    // Reports whether the button took the press, not whether the level rose; a refusal by the
    // growth rule shows in tips.
    static bool pressBtn(const engine::Handle<UIScaleButton>& b) {
        auto* button = b ? b->gameObject().getComponent<engine::Button>() : nullptr;
        EXPECT_NE(button, nullptr);
        return button && button->press();
    }
    using Lines = std::vector<engine::Handle<engine::Text>*>;
    // Returns the addresses of handles inside the view, so the list is valid only while that view
    // exists.
    static Lines nowLines(UISwordStarView& v) {
        return {&v.NowProperty1, &v.NowProperty2, &v.NowProperty3, &v.NowProperty4,
                &v.NowProperty5, &v.NowProperty6, &v.NowProperty7};
    }
    static Lines nextLines(UISwordStarView& v) {
        return {&v.NextProperty1, &v.NextProperty2, &v.NextProperty3, &v.NextProperty4,
                &v.NextProperty5, &v.NextProperty6, &v.NextProperty7};
    }
};

TEST_F(SkillSwordStarTest, LevelZeroShowsNoNowLinesAndRowOneNext) {
    UISwordStarView& v = open();
    EXPECT_EQ(text(v.NowLevel), "当前等级：Lv0");
    // Level 0 has no properties to show, so all seven lines are hidden and not drawn as zeros.
    for (auto* line : nowLines(v)) EXPECT_FALSE(shown(*line));
    EXPECT_TRUE(v.NextPanel && v.NextPanel->activeSelf());
    EXPECT_EQ(text(v.NextLevel), "下一等级：Lv1");
    for (auto* line : nextLines(v)) EXPECT_TRUE(shown(*line));
    // Drawn as held / needed: no coins yet, against the 2069 that row 1 asks for.
    EXPECT_EQ(text(v.UpgradeCostCoin), "灵石 0 / 2069");
    EXPECT_TRUE(shown(v.UpgradeBtn.get()));
}

TEST_F(SkillSwordStarTest, PressRaisesTheLevelOrRedrawsTheRefusal) {
    UISwordStarView& v = open();
    pressBtn(v.UpgradeBtn);  // nothing held
    EXPECT_EQ(player().sword_level, 0);
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(text(v.NowLevel), "当前等级：Lv0");

    // The step needs both the item and coins. The 100000 coins easily cover the 2069 shown at
    // level 0.
    addItem(player(), 1001, BigInteger(100));
    player().coin = BigInteger(100000);
    pressBtn(v.UpgradeBtn);
    EXPECT_EQ(player().sword_level, 1);
    EXPECT_EQ(text(v.NowLevel), "当前等级：Lv1");
    EXPECT_EQ(text(v.NextLevel), "下一等级：Lv2");
    for (auto* line : nowLines(v)) EXPECT_TRUE(shown(*line));
}

TEST_F(SkillSwordStarTest, LastLevelLeavesOnlyTheTopText) {
    // Climbs to the last row before a gap; a result of 0 would mean there is no ladder to test.
    int32_t last = 0;
    while (MasterManager::Instance().getSwordStar(last + 1)) ++last;
    ASSERT_GT(last, 0);
    player().sword_level = last;
    UISwordStarView& v = open();
    EXPECT_FALSE(v.NextPanel->activeSelf());
    // The item cost line doubles as the place for the top text, so it stays visible while the coin
    // line, the button and the next-level panel disappear.
    EXPECT_EQ(text(v.UpgradeCostItem), "已达最大等级");
    EXPECT_TRUE(shown(v.UpgradeCostItem.get()));
    EXPECT_FALSE(shown(v.UpgradeCostCoin.get()));
    EXPECT_FALSE(shown(v.UpgradeBtn.get()));
}

}  // namespace lobbytest
