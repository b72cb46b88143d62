/*
 * Drives two UI components through real engine frames, a draggable widget and the two-part curtain
 * of a scene change. Each test builds its object from an inline JSON template under
 * UIRoot/TopLayer, which the fixture's makeUIRoot must have created first. Time passes only
 * through runFrame and frames, so the expected positions follow from speed times elapsed seconds.
 */
#include "CoreFixture.h"

#include "core/ChangeSceneAnim.h"
#include "core/UIDrag.h"
#include "platform/widgets/Input.h"

namespace {

class DragCurtainTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        makeUIRoot();
    }
};

TEST_F(DragCurtainTest, DraggedWidgetKeepsItsOffsetFromThePointer) {
    engine::GameObject* w = eng->instantiate(
        *engine::Template::parse(R"({"name": "Knob", "rect": {"size": [100, 100]}, "components": [{"type": "Image"}, {"type": "UIDrag"}]})", "knob"),
        eng->find("UIRoot/TopLayer"));
    auto* drag = w->getComponent<UIDrag>();
    int begun = 0, moved = 0, ended = 0;
    drag->dragBeginCallback = [&] { ++begun; };
    drag->dragMovedCallback = [&] { ++moved; };
    drag->dragEndedCallback = [&] { ++ended; };
    eng->runFrame(0.02);
    // The drag begins at the first move (25 units, past the threshold): the widget then follows the
    // remaining 75 units, keeping its offset from the pointer at that moment.
    engine::Input::drag(370, 650, 470, 550, 4);
    eng->runFrame(0.02);
    // Three of the four 25-unit steps move the knob from (360, 640): 360 + 75 = 435 and 640 - 75 =
    // 565.
    EXPECT_FLOAT_EQ(w->transform().position().x, 435.0f);
    EXPECT_FLOAT_EQ(w->transform().position().y, 565.0f);
    EXPECT_EQ(begun, 1);
    EXPECT_GE(moved, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(DragCurtainTest, CurtainClosesWaitsAndHides) {
    engine::GameObject* c = eng->instantiate(*engine::Template::parse(
        R"({"name": "Curtain", "rect": {}, "components": [{"type": "ChangeSceneAnim", "top": "Top", "bottom": "Bottom",
            "topStart": 640, "bottomStart": -640, "anim_interval": 1, "end_interval": 0.5, "topSpeed": 100, "bottomSpeed": 100}],
            "children": [{"name": "Top", "rect": {}}, {"name": "Bottom", "rect": {}}]})", "curtain"),
        eng->find("UIRoot/TopLayer"));
    auto* anim = c->getComponent<ChangeSceneAnim>();
    eng->runFrame(0.25);
    // State 1 is the idle state; the curtain then stands far outside the view at x 5627 instead of
    // being deactivated.
    EXPECT_EQ(anim->state, 1);
    EXPECT_FLOAT_EQ(c->transform().anchoredPosition.x, 5627.0f);
    anim->startAnim(2);
    // Four frames of 0.25 s make up the anim_interval of 1 s, in which each half travels 100 units
    // towards the middle: 640 becomes 540 and -640 becomes -540.
    frames(4, 0.25);
    EXPECT_EQ(anim->state, 3);
    EXPECT_FLOAT_EQ(c->find("Top")->transform().anchoredPosition.y, 540.0f);
    EXPECT_FLOAT_EQ(c->find("Bottom")->transform().anchoredPosition.y, -540.0f);
    // Two more frames cover the end_interval of 0.5 s, after which the curtain is parked again and
    // its halves are back at their start heights.
    frames(2, 0.25);
    EXPECT_EQ(anim->state, 1);
    EXPECT_FLOAT_EQ(c->transform().anchoredPosition.x, 5627.0f);
    EXPECT_FLOAT_EQ(c->find("Top")->transform().anchoredPosition.y, 640.0f);
}

}  // namespace
