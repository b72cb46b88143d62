// The energy bullet window against the real template, the bullet table and the bullet rule.

#include "LobbyFixture.h"

#include "core/CommonUtil.h"

#include "platform/widgets/Button.h"
#include "windows/skill/UIBulletView.h"

namespace lobbytest {

// Expected costs and one description are computed from the bullet table, so most table changes
// pass through; the level-zero descriptions are fixed texts.
class SkillBulletTest : public LobbyFixture {
protected:
    UIBulletView& open() {
        ui().OpenUI("UIBullet");
        auto* view = dynamic_cast<UIBulletView*>(ui().getUIView("UIBullet"));
        EXPECT_NE(view, nullptr);
        eng->runFrame(0.01);
        return *view;
    }
    static void pressBtn(const engine::Handle<UIScaleButton>& b) {
        auto* button = b ? b->gameObject().getComponent<engine::Button>() : nullptr;
        ASSERT_NE(button, nullptr);
        button->press();
    }
    // Walks up from row 1 to the first missing row. A gap would end the count early, and an empty
    // ladder gives 0, which the caller rejects before using it.
    static int32_t lastLevel() {
        int32_t last = 0;
        while (MasterManager::Instance().getBullet(last + 1)) ++last;
        return last;
    }
};

TEST_F(SkillBulletTest, LevelZeroReadsRowZeroAndPriceOfRowOne) {
    UIBulletView& v = open();
    const MstBullet* one = MasterManager::Instance().getBullet(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(text(v.Name1), "重伤(Lv0)");
    EXPECT_EQ(text(v.Desc1), "提高元气弹0.00%伤害");
    EXPECT_EQ(text(v.Desc5), "元气弹分裂0个");
    // The key 11003 is at once the bullet's id, the item it costs and the key into costArray. The
    // price comes from row 1, because the player holds level 0.
    EXPECT_EQ(text(v.CostItem3),
              MasterManager::Instance().getItemName(11003) + " 0/" + std::to_string(one->costArray.at(11003)));
}

TEST_F(SkillBulletTest, PressRaisesTheRowAndRedraws) {
    UIBulletView& v = open();
    addItem(player(), 11003, BigInteger(1000));
    pressBtn(v.UpgradeBtn3);
    // A bullet never raised has no entry in the array, so a null result is read as level 0.
    ASSERT_EQ(player().bullet_array.find(11003) ? player().bullet_array.find(11003)->level : 0, 1);
    EXPECT_EQ(text(v.Name3), "聚合(Lv1)");
    // After the press the description uses row 1, the level now held. The parameter is in
    // hundredths of a percent.
    const int32_t param = MasterManager::Instance().getBullet(1)->paramArray.at(11003);
    // e.g. 50 reads 0.50
    EXPECT_EQ(text(v.Desc3), "元气弹有" + CommonUtil::FormatFixed(param / 100.0f, 2) + "%的概率造成范围伤害");
    // The other rows are untouched.
    EXPECT_EQ(text(v.Name1), "重伤(Lv0)");
}

TEST_F(SkillBulletTest, LastLevelShowsTheTopTextAndRefuses) {
    const int32_t last = lastLevel();
    ASSERT_GT(last, 0);
    PlyBullet top;
    // The id has to equal the map key, and 11005 belongs to the fifth row of the window.
    top.id = 11005;
    top.level = last;
    player().bullet_array.set(11005, top);
    // Plenty of the cost item is held, so the level cap is what the single tip must report.
    addItem(player(), 11005, BigInteger(100000));
    UIBulletView& v = open();
    EXPECT_EQ(text(v.CostItem5), "已达最大等级");
    tips.clear();
    pressBtn(v.UpgradeBtn5);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], "已达最大等级");
    EXPECT_EQ(player().bullet_array.find(11005)->level, last);
}

}  // namespace lobbytest
