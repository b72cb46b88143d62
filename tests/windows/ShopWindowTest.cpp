// The shop and its advert page against the real templates, tables and player rules.

#include "LobbyFixture.h"

#include "core/GameEvent.h"
#include "core/UIUtil.h"
#include "platform/widgets/Button.h"
#include "player/progression/AdvertRewards.h"
#include "windows/shop/UIShopView.h"

namespace lobbytest {
namespace {

const std::string kContent = "ContentRoot/AdvertisePanel/AdvertiseContent/";

// Most checks follow one pattern: change the player data, press a button or broadcast a refresh,
// then read both the data and the redrawn widgets. Offers are looked up by id, the other buttons
// mostly by template path.
class ShopWindowTest : public LobbyFixture {
protected:
    // Counts the adverts handed to the fixture's outlet, which tells a slot that plays an advert
    // from one that pays at once.
    std::size_t playedAdverts() const { return outlets.adverts.size(); }

    UIShopView& openShop() {
        ui().OpenUI("UIShop");
        auto* view = dynamic_cast<UIShopView*>(ui().getUIView("UIShop"));
        EXPECT_NE(view, nullptr);
        eng->runFrame(0.01);
        return *view;
    }
    bool press(UIShopView& view, const std::string& path) {
        auto* button = UIUtil::Find<engine::Button>(&view.transform(), path);
        EXPECT_NE(button, nullptr) << path;
        return button && button->press();
    }
    static std::string label(const engine::Handle<UIScaleButton>& b) {
        return b && b->btnLabel ? b->btnLabel->text() : "<missing>";
    }
    // Rect nodes keep their position in anchoredPosition, others in localPosition. A missing node
    // gives -1, which matches neither 0 nor 3000, the two positions the tests expect.
    static float x(const engine::Handle<engine::GameObject>& handle) {
        engine::GameObject* node = handle.get();
        if (!node) return -1.0f;
        const engine::Transform& t = node->transform();
        return t.isRect ? t.anchoredPosition.x : t.localPosition.x;
    }
    // Finds an offer on the tab now shown and gives null if it is not there. The cell belongs to
    // the view's list, which a tab press rebuilds, so do not keep the pointer across one.
    ShopItemCell* cell(UIShopView& view, int32_t id) {
        for (auto& c : view.ShopItemList)
            if (c->id == id) return c.get();
        return nullptr;
    }
};

TEST_F(ShopWindowTest, BuyingAnOfferPaysGrantsAndLocksTheButtonAtTheDailyLimit) {
    UIShopView& view = openShop();
    ASSERT_FALSE(view.ShopItemList.empty());
    EXPECT_EQ(view.ShopItemList.front()->id, 101);

    // Offer 101 has no limit: no limit text, always buyable.
    ShopItemCell* unlimited = cell(view, 101);
    ASSERT_NE(unlimited, nullptr);
    EXPECT_FALSE(shown(unlimited->Limit.get()));
    EXPECT_TRUE(unlimited->BuyBtn->interactable());

    // Offer 103: five a day for 200 diamonds each.
    ShopItemCell* limited = cell(view, 103);
    ASSERT_NE(limited, nullptr);
    addDiamond(player(), BigInteger(10000));
    // Item 6000 is the diamond balance. Both baselines are read after the top-up, so the later
    // differences come from the purchases alone.
    const BigInteger diamonds = getItemCount(player(), 6000);
    const BigInteger before = getItemCount(player(), 1003);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(limited->BuyBtn->press()) << i;
    // Five purchases bring 1000 of item 1003, so 200 each, and cost 5 x 200 = 1000 diamonds.
    EXPECT_EQ(getItemCount(player(), 1003), before + BigInteger(1000));
    EXPECT_EQ(getItemCount(player(), 6000), diamonds - BigInteger(1000));
    EXPECT_EQ(text(limited->Limit), "5/5");
    EXPECT_TRUE(shown(limited->Limit.get()));
    EXPECT_FALSE(limited->BuyBtn->interactable());
    // The limit is kept per offer: using up 103 leaves 101 for sale.
    EXPECT_TRUE(unlimited->BuyBtn->interactable());

    // Short of diamonds the purchase is refused by the rule's toast and nothing changes.
    reduceDiamond(player(), getItemCount(player(), 6000));
    // The press itself succeeds, because lack of money does not disable the button; the refusal
    // shows in the tip.
    EXPECT_TRUE(unlimited->BuyBtn->press());
    EXPECT_EQ(tips.back(), "货币不足");
    EXPECT_EQ(getItemCount(player(), 6000), BigInteger(0));
}

TEST_F(ShopWindowTest, TabsRebuildTheOfferListAndMoveThePagesAside) {
    UIShopView& view = openShop();
    // Pages are switched by position: the one in view sits at x = 0 and the other is moved out to
    // 3000.
    EXPECT_EQ(x(view.ShopPanel), 0.0f);
    EXPECT_EQ(x(view.AdvertisePanel), 3000.0f);
    ASSERT_TRUE(press(view, "ContentRoot/OpenDiamondBtn"));
    ASSERT_FALSE(view.ShopItemList.empty());
    // The shop_id in the table picks the tab: 1 for coins and 2 for diamonds. The advert page is
    // type 3.
    for (auto& c : view.ShopItemList) EXPECT_EQ(MasterManager::Instance().getShop(c->id)->shop_id, 2);
    ASSERT_TRUE(press(view, "ContentRoot/OpenAdvertiseBtn"));
    EXPECT_EQ(view.choose_shop_type, 3);
    EXPECT_EQ(x(view.ShopPanel), 3000.0f);
    EXPECT_EQ(x(view.AdvertisePanel), 0.0f);
    ASSERT_TRUE(press(view, "ContentRoot/OpenCoinBtn"));
    EXPECT_EQ(x(view.AdvertisePanel), 3000.0f);
    ASSERT_FALSE(view.ShopItemList.empty());
    for (auto& c : view.ShopItemList) EXPECT_EQ(MasterManager::Instance().getShop(c->id)->shop_id, 1);
}

TEST_F(ShopWindowTest, ExtraBoxButtonFollowsTheDayAdvertCount) {
    PlyAdvertiseInfo& ad = player().advertise_info;
    // One short of the 15 adverts that the extra box asks for.
    ad.watch_count = 14;
    UIShopView& view = openShop();
    EXPECT_EQ(text(view.AdvertiseExtraTips3), "当日观看次数：14/15");
    EXPECT_EQ(label(view.GetAdvertiseExtraBoxRewardBtn), "未完成");
    EXPECT_FALSE(view.GetAdvertiseExtraBoxRewardBtn->interactable());

    ad.watch_count = 15;
    // The new count was written behind the window's back, and the refresh event makes the open
    // window redraw from it.
    eng->events().broadcast(GameEvent::OnUIShopRefresh);
    EXPECT_EQ(label(view.GetAdvertiseExtraBoxRewardBtn), "可领取");
    ASSERT_TRUE(press(view, kContent + "GetAdvertiseExtraBoxRewardBtn"));
    // A value above 0 marks the box as claimed, and the label then changes from 可领取 to 已领取.
    EXPECT_GT(ad.extra_box_reward, 0);
    EXPECT_EQ(label(view.GetAdvertiseExtraBoxRewardBtn), "已领取");
    EXPECT_FALSE(view.GetAdvertiseExtraBoxRewardBtn->interactable());
}

TEST_F(ShopWindowTest, AdvertSlotsRefuseWhenUsedUpOrOffAndPayAtOnceFromTwentyAdverts) {
    PlyAdvertiseInfo& ad = player().advertise_info;
    UIShopView& view = openShop();
    const std::string slot2 = kContent + "AdvertiseItem2/WatchAdvertiseBtn";

    press(view, slot2);
    EXPECT_EQ(tips.back(), "广告暂未开放");

    // Adverts must be switched on first, or the press would stop at the "not open yet" tip and
    // never reach the daily limit.
    info().open_ad = 1;
    ad.shop_item_2 = 20;
    press(view, slot2);
    EXPECT_EQ(tips.back(), "次数不足");
    // Neither refusal may start an advert.
    EXPECT_EQ(playedAdverts(), 0u);

    // Below 20 adverts today the slot plays one and pays later.
    ad.shop_item_2 = 0;
    press(view, slot2);
    EXPECT_EQ(playedAdverts(), 1u);
    // The slot does not count the use when the advert starts, and this test delivers no end of the
    // advert, so the count is still 0.
    EXPECT_EQ(ad.shop_item_2, 0);

    // From 20 adverts a day on, the slot skips the advert: the played count stays at 1, while 10
    // tickets arrive and the use is counted at once.
    ad.watch_count = 20;
    const BigInteger tickets = getItemCount(player(), 1004);
    press(view, slot2);
    EXPECT_EQ(playedAdverts(), 1u);
    EXPECT_EQ(getItemCount(player(), 1004), tickets + BigInteger(10));
    EXPECT_EQ(ad.shop_item_2, 1);
    EXPECT_EQ(text(view.Limit2), "次数：1/20");
}

TEST_F(ShopWindowTest, GiftCodeButtonOpensTheGiftCodeWindowAndTheMaskCloses) {
    UIShopView& view = openShop();
    ASSERT_TRUE(press(view, kContent + "OpenActiveCodeBtn"));
    EXPECT_TRUE(isOpen("UIActiveCode"));
    ASSERT_TRUE(press(view, "ContentRoot/MaskBtn"));
    EXPECT_FALSE(isOpen("UIShop"));
}

}  // namespace
}  // namespace lobbytest
