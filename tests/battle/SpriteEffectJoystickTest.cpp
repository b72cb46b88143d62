/*
 * Drives a sprite animation and an on-screen joystick by hand and checks what they show after
 * chosen amounts of time. The animation tests build an effect from numbered test images and call
 * its step directly, so no engine frame is involved. The joystick tests feed pointer events
 * straight into the drag handlers, and run engine frames only for the pad's first measurement and
 * for what happens after release.
 */
#include "BattleFixture.h"

#include "battle/MyJoystickCtrl.h"
#include "battle/MySpriteEffect.h"
#include "platform/widgets/Input.h"

namespace {

class SpriteEffectTest : public BattleFixture {
protected:
    // The normal and the death list get the same number of sprites, and both are filled before
    // Init is called. The returned reference points at a component on an object created through
    // eng, so it must not be used after the engine is gone.
    MySpriteEffect& effect(int frames, bool loop) {
        engine::GameObject* o = eng->createObject("Effect");
        o->addComponent<engine::SpriteRenderer>();
        auto* e = o->addComponent<MySpriteEffect>();
        for (int i = 0; i < frames; ++i) {
            e->SpriteFrames.push_back(engine::Resources::loadSprite("Images/Test/frame_" + std::to_string(i)));
            e->DeathSpriteFrames.push_back(engine::Resources::loadSprite("Images/Test/death_" + std::to_string(i)));
        }
        e->Init(loop);
        return *e;
    }
    static std::string shown(const MySpriteEffect& e) { return e.renderer->sprite() ? e.renderer->sprite()->path : ""; }
};

TEST_F(SpriteEffectTest, SixFramesWithoutLoopStepOnlyAfterMoreThanAnIntervalAndRestOnTheLast) {
    MySpriteEffect& e = effect(6, false);
    e.FPS = 4;  // an interval of 0.25 s, exact in binary like the steps below
    e.Play();
    std::vector<std::string> seen;
    std::vector<int> stepsToChange;
    int since = 0;
    for (int i = 0; i < 100 && e.IsPlaying; ++i) {
        e.step(0.125f);
        ++since;
        if (seen.empty() || seen.back() != shown(e)) {
            seen.push_back(shown(e));
            stepsToChange.push_back(since);
            since = 0;
        }
    }
    // Play shows nothing itself, the first step shows frame 0; two steps make exactly the interval,
    // which is not enough.
    EXPECT_EQ(seen, (std::vector<std::string>{"Images/Test/frame_0", "Images/Test/frame_1", "Images/Test/frame_2", "Images/Test/frame_3",
                                              "Images/Test/frame_4", "Images/Test/frame_5"}));
    // The first count is dropped because it only covers reaching frame 0. That first step already
    // adds 0.125 s, so two more reach 0.375 s and pass the interval. Later changes take three
    // steps each, which shows that the timer restarts from zero: carrying the spare 0.125 s over
    // would give 2 every time.
    EXPECT_EQ(std::vector<int>(stepsToChange.begin() + 1, stepsToChange.end()), (std::vector<int>{2, 3, 3, 3, 3}));
    EXPECT_FALSE(e.IsPlaying);
    EXPECT_EQ(shown(e), "Images/Test/frame_5");
}

TEST_F(SpriteEffectTest, LoopingBackwardsWrapsAndTheDeathSequenceTakesOver) {
    MySpriteEffect& e = effect(4, true);
    e.Play();
    e.PlayReverse();
    e.step(0.25f);  // from frame 0 backwards
    EXPECT_EQ(shown(e), "Images/Test/frame_3");
    e.PlayDeath();
    EXPECT_FALSE(e.IsPlaying);
    e.step(0.1f);
    EXPECT_EQ(shown(e), "Images/Test/death_0");
    e.step(0.15f);
    EXPECT_EQ(shown(e), "Images/Test/death_1");
    // Rewind shows frame 0 at once, without a step, and swaps the death sequence for normal
    // playing.
    e.Rewind();
    EXPECT_EQ(shown(e), "Images/Test/frame_0");
    EXPECT_TRUE(e.IsPlaying);
    EXPECT_FALSE(e.IsDeathPlaying);
}

class JoystickTest : public BattleFixture {
protected:
    MyJoystickCtrl& joystick() {
        engine::GameObject* pad = eng->instantiate("Prefabs/Game/Joystick");
        EXPECT_NE(pad, nullptr);
        eng->runFrame(0.0);  // the first frame measures the pad and hides it
        return *pad->getComponent<MyJoystickCtrl>();
    }
    static engine::PointerEventData at(float x, float y) {
        engine::PointerEventData e;
        e.position = {x, y};
        return e;
    }
};

TEST_F(JoystickTest, AFollowingPadIsDraggedAlongAndTheKnobStaysOnItsEdge) {
    MyJoystickCtrl& j = joystick();
    ASSERT_EQ(j.type, JoystickType::FollowMove);
    EXPECT_FLOAT_EQ(j.maxDragDist, 120.0f);  // half the pad's 240
    EXPECT_FALSE(j.background->activeSelf());

    auto press = at(200, 300);
    j.OnBeginDrag(press);
    EXPECT_TRUE(j.background->activeSelf());
    const engine::Vec3 padAt = j.background->transform().position();
    EXPECT_NEAR(padAt.x, 200.0f, 1e-3);
    EXPECT_NEAR(padAt.y, 300.0f, 1e-3);

    // The pointer is at x = 380, 180 from the pad's centre at 200. The knob can only be 120 away,
    // so the pad moves the remaining 60 to 260, and 260 + 120 puts the knob under the pointer
    // again.
    auto drag = at(200 + 180, 300);  // 1.5 radii to the right
    j.OnDrag(drag);
    EXPECT_NEAR(j.thumb->transform().anchoredPosition.x, 120.0f, 1e-3);        // on the edge
    EXPECT_NEAR(j.background->transform().position().x, 260.0f, 1e-3);        // half a radius along
    EXPECT_NEAR(engine::length(j.GetDirAndDist()), 180.0f, 1e-3);            // not clamped
    EXPECT_NEAR(j.GetDir().x, 1.0f, 1e-6);

    auto release = at(0, 0);
    j.OnEndDrag(release);
    EXPECT_EQ(j.GetDirAndDist(), (engine::Vec2{0, 0}));
    EXPECT_FALSE(j.background->activeSelf());
    engine::Input::setAxisRaw("Horizontal", -1.0f);
    engine::Input::setAxisRaw("Vertical", 1.0f);
    eng->runFrame(1.0 / 60.0);
    // One frame takes the knob from 120 to 108, so it glides home instead of jumping, although the
    // direction was already zero on release.
    EXPECT_NEAR(j.thumb->transform().anchoredPosition.x, 108.0f, 1e-3);  // a tenth of the way back
    EXPECT_NEAR(j.GetDirAndDist().x, -0.70710677f, 1e-6);               // the keys take over
    // The axes are set through static calls on Input, not on this fixture, so they are put back to
    // zero before another test runs.
    engine::Input::setAxisRaw("Horizontal", 0.0f);
    engine::Input::setAxisRaw("Vertical", 0.0f);
}

}  // namespace
