/*
 * Presses a scale button through the simulated pointer and checks its events, its growth, its
 * sound and the lookup of widgets by path. The press goes down at the centre of the screen, where
 * the button lies, and frames of fixed length decide how long it is held. The listeners added in
 * SetUp count the events, and a test that runs several presses resets those counters itself.
 */
#include "CoreFixture.h"

#include "core/AudioManager.h"
#include "core/UIScaleButton.h"
#include "core/UIUtil.h"
#include "platform/widgets/Input.h"

namespace {

class ScaleButtonTest : public CoreFixture {
protected:
    static constexpr double kFrame = 1.0 / 64.0;  // exact in binary, so the thresholds fall on known frames
    UIScaleButton* button = nullptr;
    engine::GameObject* panel = nullptr;
    int pressed = 0, released = 0, clicked = 0;

    void SetUp() override {
        CoreFixture::SetUp();
        makeUIRoot();
        // The label has raycastTarget off, so it does not catch the pointer in front of the
        // button's own image.
        panel = eng->instantiate(*engine::Template::parse(R"({"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "children": [{"name": "Btn", "rect": {"size": [100, 100]}, "components": [{"type": "Image"}, {"type": "UIScaleButton"}],
              "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text", "raycastTarget": false}]}]}]})",
                                                            "test button"),
                                 eng->find("UIRoot/TopLayer"));
        button = UIUtil::FindScaleButton(&panel->transform(), "Btn");
        // A scale other than 1 shows that the button grows relative to its own size and returns to
        // that size.
        button->transform().localScale = {2.0f, 2.0f, 2.0f};
        button->onPressed.addListener([this] { ++pressed; });
        button->onRelease.addListener([this] { ++released; });
        button->onClick.addListener([this] { ++clicked; });
        AudioManager::Instance();
        eng->runFrame(kFrame);
    }
    // Holds for seconds / kFrame frames, for example 1.5 s as 96. The last frame runs after the
    // release, so the button also handles the time after it.
    void hold(double seconds) {
        engine::Input::pointerDown(360, 640);
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) eng->runFrame(kFrame);
        engine::Input::pointerUp(360, 640);
        eng->runFrame(kFrame);
    }
};

TEST_F(ScaleButtonTest, LongPressRepeatsAfterOneSecondThenEveryFifthOfASecond) {
    struct Case {
        double seconds;
        int repeats;
    };
    // The first repeat needs more than one second, so exactly 1.0 s gives none. Holding for 1.5 s
    // gives repeats just after 1.0, 1.2 and 1.4 s; 2.0 s adds those after 1.6 and 1.8 s.
    for (const Case& c : {Case{0.5, 0}, Case{1.0, 0}, Case{1.5, 3}, Case{2.0, 5}}) {
        pressed = released = clicked = 0;
        hold(c.seconds);
        EXPECT_EQ(pressed, c.repeats) << c.seconds;
        EXPECT_EQ(released, 1) << c.seconds;
        // A long press still ends in one ordinary click, however many repeats came before it.
        EXPECT_EQ(clicked, 1) << c.seconds;
        EXPECT_FALSE(button->isLongClick);
    }
}

TEST_F(ScaleButtonTest, GrowsWhilePressedAndPlaysTheClickOnce) {
    AudioManager& audio = AudioManager::Instance();
    const int before = audio.audioSource->playCount();
    engine::Input::pointerDown(360, 640);
    // Ten percent on top of the button's own scale: 2.0 x 1.1 = 2.2.
    EXPECT_FLOAT_EQ(button->transform().localScale.x, 2.2f);
    engine::PointerEventData again;
    button->OnPointerDown(again);  // a second down while down is ignored
    EXPECT_EQ(audio.audioSource->playCount(), before + 1);
    // Growing a second time would give 2.42, and a later release could then return to the wrong
    // size.
    EXPECT_FLOAT_EQ(button->transform().localScale.x, 2.2f);
    engine::Input::pointerUp(360, 640);
    EXPECT_EQ(button->transform().localScale, (engine::Vec3{2.0f, 2.0f, 2.0f}));
    engine::Input::pointerDown(360, 640);
    button->setInteractable(false);
    engine::Input::pointerUp(360, 640);
    EXPECT_FLOAT_EQ(button->transform().localScale.x, 2.2f);  // made non-interactable mid-press: keeps the grown scale
    // The second press was released while the button was non-interactable: onRelease fires,
    // onClick does not.
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(released, 2);
}

TEST_F(ScaleButtonTest, LookupByPath) {
    // A path that leads nowhere gives null, whereas the empty path further down gives the starting
    // object itself.
    EXPECT_EQ(UIUtil::FindText(&panel->transform(), "Btn/Nope"), nullptr);
    EXPECT_EQ(UIUtil::FindText(&panel->transform(), "Btn/Text"), button->btnLabel.get());
    EXPECT_EQ(UIUtil::FindObj(&panel->transform(), ""), panel);
    EXPECT_EQ(UIUtil::FindImage(&panel->transform(), "Btn"), button->btnImage.get());
    button->setString("开始");
    EXPECT_EQ(button->btnLabel->text(), "开始");
}

}  // namespace
