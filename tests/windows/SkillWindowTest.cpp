// The skill window against the real template, the skill tables and the skill rules.

#include "LobbyFixture.h"

#include "battle/BattleModule.h"
#include "core/CommonUtil.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "windows/skill/UISkillView.h"

namespace lobbytest {

// Expected texts are worked out from the master tables where they depend on a row, and written out
// in full where the test itself fixes the numbers.
class SkillWindowTest : public LobbyFixture {
protected:
    // A new player starts with the first skill; the tests start from none owned.
    UISkillView& open(bool keepSkills = false) {
        // The skills go before OpenUI, so the window is built on a player who owns none. A test
        // that has put a skill in passes true to keep it.
        if (!keepSkills) player().skill_array.clear();
        ui().OpenUI("UISkill");
        auto* view = dynamic_cast<UISkillView*>(ui().getUIView("UISkill"));
        // ASSERT_NE needs a function that returns void, so this check records the failure without
        // leaving.
        EXPECT_NE(view, nullptr);
        eng->runFrame(0.01);
        return *view;
    }
    // The ASSERT leaves this helper alone; the calling test carries on and fails on its own
    // checks.
    static void pressBtn(const engine::Handle<UIScaleButton>& b) {
        auto* button = b ? b->gameObject().getComponent<engine::Button>() : nullptr;
        ASSERT_NE(button, nullptr);
        button->press();
    }
    // Gives null for an id without a cell. The cell stays owned by SkillList, so the pointer is
    // good only while the list holds it.
    static SkillCell* cellOf(UISkillView& v, int32_t id) {
        for (auto& c : v.SkillList)
            if (c->id == id) return c.get();
        return nullptr;
    }
};

TEST_F(SkillWindowTest, OpensWithEveryRowAndTheDefaultChoiceUnowned) {
    UISkillView& v = open();
    EXPECT_EQ(v.SkillList.size(), MasterManager::Instance().MstSkillDict.size());
    // Strictly rising ids show both the sorting and that no id comes twice. Starting at 1 keeps i
    // - 1 from wrapping below zero.
    for (size_t i = 1; i < v.SkillList.size(); ++i) EXPECT_LT(v.SkillList[i - 1]->id, v.SkillList[i]->id);
    EXPECT_EQ(v.choose_id, 301001);
    const MstSkill* row = MasterManager::Instance().getSkill(301001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(v.Level), "等级0");
    // An unowned skill counts as level 0, so the need shown is that of the row for level 1.
    EXPECT_EQ(text(v.ChipCount), "0/" + std::to_string(MasterManager::Instance().getChipUpgrade(1)->need_chip_count));
    EXPECT_EQ(text(v.NormalRate), "+" + CommonUtil::FormatNumberPercent(BigInteger(row->normal_rate), 2));
    EXPECT_EQ(text(v.TotalRate), "总效果：攻击力 +" + CommonUtil::FormatNumberPercent(BigInteger(0), 2));
    EXPECT_EQ(text(v.CoolDown), "1.00秒");
    EXPECT_EQ(text(v.Damage), "100.00%");
}

TEST_F(SkillWindowTest, UpgradeLevelsTheChosenSkillAndRefusalLeavesTheWindow) {
    UISkillView& v = open();
    // No chips: refused without redrawing.
    v.Level->setText("stale");
    pressBtn(v.UpgradeBtn);
    // The marker survives only if nothing wrote the label; a redraw would have put 等级0 back.
    EXPECT_EQ(text(v.Level), "stale");

    // Chips are items under the skill's own id, and two of them are enough to go from unowned to
    // level 1.
    addItem(player(), 301001, BigInteger(2));
    pressBtn(v.UpgradeBtn);
    ASSERT_NE(player().skill_array.find(301001), nullptr);
    EXPECT_EQ(text(v.Level), "等级1");
    SkillCell* cell = cellOf(v, 301001);
    ASSERT_NE(cell, nullptr);
    // The panel and the list cell have separate labels, and an upgrade has to reach both.
    EXPECT_EQ(text(cell->Level), "1");
    const MstSkill* row = MasterManager::Instance().getSkill(301001);
    // At level 1 the total is the row's normal_rate once, where level 0 gave zero.
    EXPECT_EQ(text(v.TotalRate), "总效果：攻击力 +" + CommonUtil::FormatNumberPercent(BigInteger(row->normal_rate), 2));
}

TEST_F(SkillWindowTest, CellClickMovesTheChoiceAndUpgradeAllAlwaysRedraws) {
    UISkillView& v = open();
    ASSERT_GE(v.SkillList.size(), 2u);
    SkillCell* second = v.SkillList[1].get();
    pressBtn(second->ClickBtn);
    EXPECT_EQ(v.choose_id, second->id);
    EXPECT_EQ(text(v.Name), MasterManager::Instance().getSkill(second->id)->name);
    EXPECT_EQ(second->Bg->color(), engine::Color::fromBytes(0xD5, 0xFF, 0x12));
    // The highlight has to leave the other cell as well as reach the new one.
    EXPECT_EQ(v.SkillList[0]->Bg->color(), engine::Color::white());

    v.Level->setText("stale");
    second->Level->setText("stale");
    pressBtn(v.UpgradeAllBtn);  // nothing can level, yet everything redraws
    EXPECT_EQ(text(v.Level), "等级0");
    EXPECT_EQ(text(second->Level), "0");
}

TEST_F(SkillWindowTest, TopLevelShowsChipsOverZeroAndAFullBar) {
    // Counts up while a next level has a row: with rows 1 to 3 it stops at 3, since row 4 is
    // absent. The skill is then set to the last level that can be reached.
    int32_t top = 0;
    while (MasterManager::Instance().getChipUpgrade(top + 1)) ++top;
    PlySkill skill;
    skill.id = 301001;
    skill.level = top;
    player().skill_array.set(301001, skill);
    UISkillView& v = open(true);
    // Past the last row there is no need to show, so the right-hand number is 0.
    EXPECT_EQ(text(v.ChipCount), "0/0");
    EXPECT_FLOAT_EQ(v.Progress->value(), 0.0f);  // no chips at all: an empty bar
    addItem(player(), 301001, BigInteger(3));
    // The chips were added straight to the player, so the redraw is asked for by hand.
    v.onRefresh();
    EXPECT_EQ(text(v.ChipCount), "3/0");
    // A need of 0 is not divided by: 3 over 0 fills the bar, while 0 over 0 left it empty.
    EXPECT_FLOAT_EQ(v.Progress->value(), 1.0f);
}

TEST_F(SkillWindowTest, ACooldownCellFillsWithItsSkillsTimerOnceTheHeroExists) {
    BattleModule::Release();
    engine::GameObject* holder = eng->createObject("Holder", nullptr, true);
    SkillStateCell cell(301001);
    cell.Init(&holder->transform());
    ASSERT_TRUE(cell.SkillImg);
    // The starting fill is read first, so the check does not depend on what the template sets.
    const float before = cell.SkillImg->fillAmount();
    cell.onRefresh();
    EXPECT_EQ(cell.SkillImg->fillAmount(), before);  // no hero: nothing changes

    BattleModule::Instance().Init();
    PlayerObject& hero = *BattleModule::Instance().battlePlayer;
    // The cell's skill stands second on purpose: it has to be found by id, not by position.
    hero.skillArray = {SkillInfo(301002, 0.3f), SkillInfo(301001, 1.0f)};
    hero.skillArray[1].use_timer = 0.25f;
    cell.onRefresh();
    EXPECT_FLOAT_EQ(cell.SkillImg->fillAmount(), 0.25f);  // 0.25 s of the row's 1 s
    // The hero goes with the module, so a later test does not find this one's.
    cell.Clear();
    BattleModule::Release();
}

}  // namespace lobbytest
