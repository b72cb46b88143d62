// The talent book driven through its own buttons, on the real tables and template.

#include "LobbyFixture.h"

#include "core/CommonUtil.h"
#include "windows/talent/UITalentView.h"

namespace lobbytest {
namespace {

// Alpha of a dimmed node, about 0.537, written as a byte fraction so that it matches a colour
// channel converted from 0..255.
constexpr float kDim = 137.0f / 255.0f;

// A missing button or label gives -1, which lies outside the 0..1 alpha range, so the comparison
// fails instead of dereferencing null.
float labelAlpha(const engine::Handle<UIScaleButton>& b) { return b && b->btnLabel ? b->btnLabel->color().a : -1.0f; }
float imageAlpha(const engine::Handle<UIScaleButton>& b) { return b && b->btnImage ? b->btnImage->color().a : -1.0f; }

// Divides the byte channels by 255 to compare them with widget colours: the DE in "#DEFF00" is
// 222, giving a red of about 0.871.
engine::Color colourOf(const char* hex) {
    ::Color c = CommonUtil::GetColor(hex);
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace

class TalentBookTest : public LobbyFixture {
protected:
    UITalentView& open() {
        ui().OpenUI("UITalent");
        auto* view = dynamic_cast<UITalentView*>(ui().getUIView("UITalent"));
        EXPECT_NE(view, nullptr);
        eng->runFrame(0.01);
        return *view;
    }
    // Writes the record straight into the player data, past the study button and its point check.
    // Call it before open(), because nothing here asks an open window to redraw.
    void give(int32_t id, int32_t level) { player().talent_array.set(id, PlyTalent::Create(id, level)); }
};

TEST_F(TalentBookTest, OpensOnGroupOneWithNothingChosenAndStudiesTheChosenNode) {
    player().level = 100;  // ten points
    UITalentView& view = open();
    EXPECT_EQ(view.choose_group_id, 1);
    EXPECT_EQ(text(view.RemainTalentPoint), "空闲天赋点：10/10");
    EXPECT_EQ(text(view.DetialTalentName), "");
    EXPECT_FALSE(shown(view.StudyTalentBtn.get()));
    EXPECT_EQ(text(view.BookFloorUseCount1), "第1排(0)");
    EXPECT_EQ(view.PosBtn11->btnLabel->text(), "攻伐·初悟锋芒");

    // The digits in a PosBtn name are position then row, while the talent id ends in row then
    // position: PosBtn21 is node 501012.
    ASSERT_TRUE(view.PosBtn21->press());  // row 1, position 2
    EXPECT_EQ(view.choose_talent_id, 501012);
    EXPECT_EQ(text(view.DetialTalentName), "攻伐·初悟会心(0/5)");
    EXPECT_EQ(text(view.DetialTalentNeedPoint), "");  // no requirement, no text
    EXPECT_TRUE(shown(view.StudyTalentBtn.get()));

    ASSERT_TRUE(view.StudyTalentBtn->press());
    ASSERT_NE(player().talent_array.find(501012), nullptr);
    EXPECT_EQ(player().talent_array.find(501012)->level, 1);
    EXPECT_EQ(text(view.DetialTalentName), "攻伐·初悟会心(1/5)");
    EXPECT_EQ(text(view.RemainTalentPoint), "空闲天赋点：9/10");
    EXPECT_EQ(text(view.BookFloorUseCount1), "第1排(1)");
    EXPECT_EQ(view.PosBtn21->btnLabel->color(), colourOf("#DEFF00"));
    EXPECT_FLOAT_EQ(labelAlpha(view.PosBtn11), 1.0f);  // need 0: never dimmed

    // Another tab clears the choice.
    ASSERT_TRUE(view.ChooseGroupBtn2->press());
    EXPECT_EQ(view.choose_group_id, 2);
    EXPECT_EQ(view.choose_talent_id, 0);
    EXPECT_FALSE(shown(view.StudyTalentBtn.get()));
    // Row counts belong to the group on show: group 1 still has its one studied level, but row 1
    // of group 2 has none.
    EXPECT_EQ(text(view.BookFloorUseCount1), "第1排(0)");
}

// Two totals are in play. A row's dimming compares its need with the levels in rows 1 up to and
// including itself, while the requirement text is coloured by the total of the whole group.
TEST_F(TalentBookTest, RowsAreDimmedByTheRunningTotalButTheDetailByTheWholeGroup) {
    player().level = 100;
    give(501011, 3);  // row 1: 3
    give(501041, 3);  // row 4: 3, so the group holds 6
    UITalentView& view = open();
    // Row 2 needs 3: rows 1..2 hold 3.
    EXPECT_FLOAT_EQ(labelAlpha(view.PosBtn12), 1.0f);
    // Row 3 needs 6: rows 1..3 hold only 3.
    EXPECT_FLOAT_EQ(labelAlpha(view.PosBtn13), kDim);
    EXPECT_FLOAT_EQ(imageAlpha(view.PosBtn13), kDim);
    EXPECT_EQ(view.PosBtn13->btnLabel->color().r, 1.0f);  // white, dimmed
    // Row 4 needs 9: dimmed, but its studied node is drawn as studied.
    EXPECT_FLOAT_EQ(labelAlpha(view.PosBtn24), kDim);
    // PosBtn14 is node 501041, which was given three levels. Its neighbour PosBtn24 has none, so
    // it follows the row's dimming.
    EXPECT_EQ(view.PosBtn14->btnLabel->color(), colourOf("#DEFF00"));

    // The same node that is dimmed above shows a met requirement here: the group total of 6
    // reaches the need of 6, although rows 1 to 3 hold only 3.
    ASSERT_TRUE(view.PosBtn13->press());
    EXPECT_EQ(text(view.DetialTalentNeedPoint), "解锁条件：该区域研习6点以上");
    EXPECT_EQ(view.DetialTalentNeedPoint->color(), colourOf("#31FF34"));
    // Row 4 needs 9 and the group holds 6, so the text turns to the unmet colour even though this
    // node is already studied.
    ASSERT_TRUE(view.PosBtn14->press());
    EXPECT_EQ(text(view.DetialTalentNeedPoint), "解锁条件：该区域研习9点以上");
    EXPECT_EQ(view.DetialTalentNeedPoint->color(), colourOf("#FF3131"));
}

TEST_F(TalentBookTest, RefusedStudyLeavesTheWindowAsDrawnAndAFailedForgetKeepsTheChoice) {
    player().level = 0;  // no points
    UITalentView& view = open();
    ASSERT_TRUE(view.PosBtn11->press());
    const std::string before = text(view.DetialTalentName);
    // press() returning true shows only that the button took the press. The refusal itself is seen
    // in the tip, the absent talent record and the unchanged name text.
    ASSERT_TRUE(view.StudyTalentBtn->press());
    EXPECT_EQ(tips.back(), "操作失败");
    EXPECT_EQ(player().talent_array.find(501011), nullptr);
    EXPECT_EQ(text(view.DetialTalentName), before);

    ASSERT_TRUE(view.ResetTalentBtn->press());  // nothing studied
    EXPECT_EQ(tips.back(), "无法遗忘，请选研习");
    EXPECT_EQ(view.choose_talent_id, 501011);
}

}  // namespace lobbytest
