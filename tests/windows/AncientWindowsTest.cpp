// The ancient gear and artifact windows driven through their own buttons, on the real tables and templates.

#include "LobbyFixture.h"

#include "core/StringManager.h"
#include "core/UIUtil.h"
#include "platform/widgets/Color.h"
#include "windows/ancient/UIAncientViews.h"
#include "windows/ancient/UIArtifactView.h"

namespace lobbytest {

// Opens the ancient cloth, ancient weapon and artifact windows through the UI manager, presses
// their buttons and compares the drawn texts and colours with the player record. The flow repeats:
// prepare player data, open a window by name, press, then read both the window and the player.
// Cells and the window around them are checked together, because one press has to redraw both. The
// tips list inherited from the fixture gathers the messages shown to the player, so a refused
// press is recognised by its message while press() itself still returns true.
class AncientWindowsTest : public LobbyFixture {
protected:
    template <class View>
    View& open(const std::string& name) {
        ui().OpenUI(name);
        auto* view = dynamic_cast<View*>(ui().getUIView(name));
        // This is EXPECT and not ASSERT because the ASSERT macros return without a value, which a
        // function returning a reference cannot do.
        EXPECT_NE(view, nullptr);
        // One short frame passes before the caller gets the window, so the checks read it after a
        // frame and not straight after opening.
        eng->runFrame(0.01);
        return *view;
    }
    static std::string hex(const engine::Color& c) { return engine::toHtmlStringRGB(c); }
    static engine::Text* label(UIScaleButton* b) { return UIUtil::FindText(&b->transform(), "Text"); }
};

TEST_F(AncientWindowsTest, ClothWindowHighlightsOneCellAndRefusesWear) {
    auto& view = open<UIAncientClothView>("UIAncientCloth");
    ASSERT_GE(view.AncientClothList.size(), 2u);
    EXPECT_EQ(view.choose_id, 201001);
    EXPECT_EQ(text(view.TotalRate), "总效果：生命值 +0.00%");
    // Collecting the ids of all highlighted cells lets one comparison prove two things: the right
    // cell is lit, and no other cell stayed lit after the choice moved.
    auto highlighted = [&] {
        std::vector<int32_t> ids;
        for (auto& cell : view.AncientClothList)
            if (cell->Bg && hex(cell->Bg->color()) == "D5FF12") ids.push_back(cell->id);
        return ids;
    };
    EXPECT_EQ(highlighted(), std::vector<int32_t>{201001});
    for (auto& cell : view.AncientClothList) EXPECT_EQ(text(cell->Level), "0");

    AncientClothCell& second = *view.AncientClothList[1];
    ASSERT_TRUE(second.ClickBtn->press());
    EXPECT_EQ(view.choose_id, second.id);
    EXPECT_EQ(highlighted(), std::vector<int32_t>{second.id});

    // The chosen cloth has no record yet, so wearing it is refused. Comparing the whole tips list
    // also shows that the earlier tap on the cell added no message.
    ASSERT_TRUE(view.WearBtn->press());
    EXPECT_EQ(tips, std::vector<std::string>{"未解锁"});
}

TEST_F(AncientWindowsTest, UpgradeWithChipsOwnsTheClothAndCountsItsRate) {
    auto& view = open<UIAncientClothView>("UIAncientCloth");
    // The chips are an item with the same id as the cloth, 201001.
    addItem(player(), 201001, BigInteger(1000));
    ASSERT_TRUE(view.UpgradeBtn->press());
    ASSERT_NE(player().ancient_cloth_array.find(201001), nullptr);
    // The level is read back from the player, so the test does not depend on how many levels one
    // press grants.
    const int32_t level = player().ancient_cloth_array.find(201001)->level;
    EXPECT_EQ(text(view.Level), "等级" + std::to_string(level));
    EXPECT_EQ(text(view.AncientClothList[0]->Level), std::to_string(level));
    EXPECT_NE(text(view.TotalRate), "总效果：生命值 +0.00%");

    // Runs just when the upgrade also put the cloth on; wearing it again must then give the
    // already-worn message.
    if (player().ancient_cloth_wear_id == 201001) {
        tips.clear();
        ASSERT_TRUE(view.WearBtn->press());
        EXPECT_EQ(tips, std::vector<std::string>{"已装备"});
    }
}

TEST_F(AncientWindowsTest, BuyingAWeaponSwapsPriceForTips) {
    auto& view = open<UIAncientWeaponView>("UIAncientWeapon");
    ASSERT_FALSE(view.ShopItemList.empty());
    AncientWeaponCell& cell = *view.ShopItemList[0];
    // rfind with position 0 can match at the very start and nowhere else, so this is a prefix test
    // that leaves the price itself open.
    EXPECT_EQ(text(cell.BuyCost).rfind("消耗金币 ", 0), 0u) << cell.id << " [" << text(cell.Name) << "] " << (MasterManager::Instance().getAncientWeapon(cell.id) != nullptr);

    player().coin = BigInteger(0);
    ASSERT_TRUE(cell.BuyBtn->press());
    EXPECT_EQ(tips, std::vector<std::string>{"货币不足"});
    // A refused purchase must leave the buy button in place so that the player can try again.
    EXPECT_TRUE(shown(cell.BuyBtn.get()));

    player().coin = BigInteger(1000000000);
    ASSERT_TRUE(cell.BuyBtn->press());
    EXPECT_NE(player().ancient_weapon_array.find(cell.id), nullptr);
    EXPECT_TRUE(shown(cell.Tips.get()));
    EXPECT_FALSE(shown(cell.BuyBtn.get()));
    EXPECT_FALSE(shown(cell.BuyCost.get()));

    ASSERT_TRUE(view.OpenDiamondBtn->press());
    EXPECT_EQ(view.choose_shop_type, 2);
    EXPECT_EQ(hex(label(view.OpenDiamondBtn.get())->color()), "114600");
    EXPECT_EQ(hex(label(view.OpenCoinBtn.get())->color()), "000000");
    view.onChooseShopType(99);  // no rows of this type: an empty list, not a fault
    EXPECT_TRUE(view.ShopItemList.empty());
}

TEST_F(AncientWindowsTest, ArtifactComposeThenUpgradeRedrawsDetailAndCell) {
    auto& view = open<UIArtifactView>("UIArtifact");
    ASSERT_FALSE(view.ArtifactList.empty());
    EXPECT_EQ(text(view.Name), "请选择神器");  // template content until a tap
    ASSERT_TRUE(view.UpgradeBtn->press());      // nothing chosen: refused, nothing created
    EXPECT_TRUE(player().artifact_array.empty());

    ArtifactCell& cell = *view.ArtifactList[0];
    const MstArtifact& row = *MasterManager::Instance().getArtifact(cell.id);
    ASSERT_TRUE(cell.ClickBtn->press());
    EXPECT_EQ(text(view.Name), row.name + "(Lv0)");
    EXPECT_EQ(text(view.Tips), "合成条件");
    EXPECT_EQ(label(view.UpgradeBtn.get())->text(), "合成");
    EXPECT_EQ(text(cell.Level), "Lv0");
    EXPECT_EQ(hex(cell.Chip->color()), "F86D00");

    // Ten times the base cost pays for exactly four steps, since step n costs n times the base: 1
    // + 2 + 3 + 4 = 10.
    addItem(player(), cell.id, BigInteger(row.upgrade_chip * 10));
    addItem(player(), 1001, BigInteger(row.cost_item * 10));
    ASSERT_TRUE(view.UpgradeBtn->press());
    ASSERT_TRUE(view.UpgradeBtn->press());
    ASSERT_TRUE(view.UpgradeBtn->press());
    ASSERT_EQ(player().artifact_array.find(cell.id)->level, 3);
    EXPECT_EQ(text(view.Name), row.name + "(Lv3)");
    EXPECT_EQ(label(view.UpgradeBtn.get())->text(), "升级");
    EXPECT_EQ(text(view.Tips), "升级条件");
    // Three presses spend 1 + 2 + 3 = 6 base costs, leaving 4, which is just what the fourth step
    // needs. With a base of 10, the label reads 40/40 and the chip text turns green, so an exact
    // amount counts as enough.
    const int held = row.upgrade_chip * 10 - row.upgrade_chip * 6;
    EXPECT_EQ(text(view.ChipCount), std::to_string(held) + "/" + std::to_string(row.upgrade_chip * 4));
    EXPECT_EQ(text(cell.Level), "Lv3");
    EXPECT_EQ(hex(cell.Chip->color()), held >= row.upgrade_chip * 4 ? "3CF800" : "F86D00");
    // The property grows linearly with the level, so level 3 shows three times the value in the
    // table row.
    EXPECT_EQ(text(view.Desc), StringManager::GetPropertyString(row.property.id) + " " +
                                   StringManager::GetPropertyValueStr(Property(row.property.type, row.property.id,
                                                                               row.property.value * BigInteger(3))));
}

}  // namespace lobbytest
