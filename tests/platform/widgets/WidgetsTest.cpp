/*
 * Exercises the UI widgets through small object trees built in an Engine: tests drive them with
 * simulated input, direct setters or whole frames, then compare recorded events, text or
 * rectangles with expected values. The fixture's builders place boxes by their lower-left corner,
 * so the coordinates of a click can be read straight off the numbers passed in. Input and the log
 * listeners are reached through static calls and outlive a test, so the fixture resets the one and
 * unhooks the other. Grid layout, the first check of button bindings and the freeing of destroyed
 * objects wait for runFrame, so a frame has to run before those results are checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/widgets/Widgets.h"

using namespace engine;

namespace engine {
// GoogleTest finds this overload by argument-dependent lookup, so it has to sit in the namespace
// of Rect. A failing rectangle comparison then prints x, y, width and height.
void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
}  // namespace engine

namespace {

// A button that records what reaches it.
class ProbeButton : public Button {
public:
    int downs = 0;
    int ups = 0;
    int clicks = 0;
    ProbeButton() {
        // Registered in the constructor, so the count goes up before any listener a test adds.
        // That is why a throwing listener added later still leaves clicks at 1.
        onClick.addListener([this] { ++clicks; });
    }
    void OnPointerDown(PointerEventData& e) override {
        ++downs;
        // The override replaces Button's handling, so it has to forward the event. Counting comes
        // first, so the event is recorded whatever the base class then does with it.
        Button::OnPointerDown(e);
    }
    void OnPointerUp(PointerEventData& e) override {
        ++ups;
        Button::OnPointerUp(e);
    }
};

// A view with public handlers, as a window's view registers them.
class ProbeView : public Component, public HandlerRegistry {
public:
    std::vector<std::string> calls;
    ProbeView() {
        // One handler takes the binding's argument and the other takes none; the registry accepts
        // both shapes. The names must match the "handler" strings in the test's template exactly.
        registerHandler("onOpenSystemBtnClick", [this](const std::string& arg) { calls.push_back("open:" + arg); });
        registerHandler("onCloseBtnClick", [this] { calls.push_back("close"); });
    }
};

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerWidgets();
        Input::reset();
        // Collects everything above plain Log level, so a test can assert both that nothing was
        // reported and that exactly one problem was. The lambda captures this, which ties the
        // listener's lifetime to the fixture.
        logId_ = Debug::addLogListener([this](const std::string& message, const std::string&, LogType type) {
            if (type != LogType::Log) errors.push_back(message);
        });
    }
    void TearDown() override {
        // Must happen before the fixture's members are destroyed. They go in reverse order of
        // declaration, errors before engine, so a message logged while the engine shuts down would
        // otherwise be pushed into a dead vector.
        Debug::removeLogListener(logId_);
        Input::reset();
    }

    // A rect object at (x, y, w, h) inside its parent's rectangle (lower-left anchored).
    GameObject* box(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
        GameObject* o = engine.createObject(name, parent, true);
        Transform& t = o->transform();
        t.isRect = true;
        // With both anchors and the pivot on the lower-left corner, anchoredPosition is the offset
        // of the box's own lower-left corner and sizeDelta is its plain size. A child at (0, 0,
        // 100, 100) of a box at (400, 400) therefore covers 400 to 500 on both axes.
        t.anchorMin = t.anchorMax = {0.0f, 0.0f};
        t.pivot = {0.0f, 0.0f};
        t.anchoredPosition = {x, y, 0.0f};
        t.sizeDelta = {w, h};
        return o;
    }
    // Stretches over the whole parent. Layers are made this way, so a box placed in a layer at
    // (100, 100) is also at (100, 100) on the screen.
    GameObject* full(const std::string& name, GameObject* parent) {
        GameObject* o = engine.createObject(name, parent, true);
        o->transform().isRect = true;
        o->transform().stretch();
        return o;
    }
    ProbeButton* button(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
        GameObject* o = box(name, parent, x, y, w, h);
        // The Image is what a raycast hits; with it disabled or no longer a raycast target, the
        // button is passed over.
        o->addComponent<Image>();
        return o->addComponent<ProbeButton>();
    }
    // "UIRoot" with its seven layers, created in a scrambled sibling order: the layer name decides.
    GameObject* layer(const std::string& name) {
        // Built on the first call and kept for the rest of the test, so repeated calls return the
        // same layers. GoogleTest makes a new fixture for each test, so no layer carries over to
        // the next one.
        if (!uiRoot_) {
            uiRoot_ = full("UIRoot", nullptr);
            for (const char* n : {"TopLayer", "TipLayer", "NormalLayer", "SceneLayer", "InfoLayer", "BattleLayer",
                                  "BackgroudLayer"})
                full(n, uiRoot_);
        }
        return uiRoot_->find(name);
    }

    // In a test body the plain name engine means this member, while the namespace's types come in
    // through the using-directive. Objects are handed out as raw pointers that tests never delete.
    Engine engine;
    std::vector<std::string> errors;

private:
    LogListenerId logId_ = 0;
    GameObject* uiRoot_ = nullptr;
};

TEST_F(WidgetsTest, ClickOnlyOnReleaseOverTheSameButton) {
    GameObject* normal = layer("NormalLayer");
    ProbeButton* a = button("A", normal, 100, 100, 100, 100);
    ProbeButton* b = button("B", normal, 300, 100, 100, 100);

    // A covers 100 to 200 on both axes, so (150, 150) is inside it. B spans 300 to 400 across,
    // which puts (350, 150) inside B.
    Input::click(150, 150);
    EXPECT_EQ(a->downs, 1);
    EXPECT_EQ(a->ups, 1);
    EXPECT_EQ(a->clicks, 1);

    // Pressed on A, released over B: A gets its up, nobody a click.
    Input::pointerDown(150, 150);
    EXPECT_TRUE(a->isPressed());
    Input::pointerUp(350, 150);
    EXPECT_EQ(a->downs, 2);
    EXPECT_EQ(a->ups, 2);
    EXPECT_EQ(a->clicks, 1);
    // The release over B gives it no up event either: the up goes to the button that took the
    // press.
    EXPECT_EQ(b->downs + b->ups + b->clicks, 0);
    EXPECT_FALSE(a->isPressed());

    // Released on empty canvas: no click either.
    Input::pointerDown(150, 150);
    Input::pointerUp(600, 1000);
    EXPECT_EQ(a->clicks, 1);

    // A failing listener is logged and does not stop the ones after it.
    int after = 0;
    // Listeners on B now run in the order probe counter, throwing one, then the one that raises
    // after. Both counts reaching 1 shows that the exception is caught per listener and not around
    // the whole list.
    b->onClick.addListener([] { throw std::runtime_error("boom"); });
    b->onClick.addListener([&] { ++after; });
    Input::click(350, 150);
    EXPECT_EQ(b->clicks, 1);
    EXPECT_EQ(after, 1);
    // ASSERT stops the test here on a mismatch, so errors[0] is never read from an empty vector.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(WidgetsTest, NotInteractableGetsDownAndUpButNoClick) {
    ProbeButton* a = button("A", layer("NormalLayer"), 100, 100, 100, 100);
    a->setInteractable(false);
    Input::click(150, 150);
    EXPECT_EQ(a->downs, 1);
    EXPECT_EQ(a->ups, 1);
    EXPECT_EQ(a->clicks, 0);
    // clickObject targets the object directly and needs no coordinates. It still delivers the
    // press, which is why downs rises to 2, and it tells the refusal through its result.
    EXPECT_EQ(Input::clickObject(a->gameObject()), ClickResult::NotInteractable);
    EXPECT_EQ(a->downs, 2);
    EXPECT_EQ(a->clicks, 0);

    // Made interactable again between press and release: the release decides.
    Input::pointerDown(150, 150);
    a->setInteractable(true);
    Input::pointerUp(150, 150);
    EXPECT_EQ(a->clicks, 1);
    EXPECT_EQ(Input::clickObject(a->gameObject()), ClickResult::Clicked);
    EXPECT_EQ(a->clicks, 2);
}

TEST_F(WidgetsTest, HitTestTakesTopLayerThenLaterSiblingAndSkipsWhatCannotBeHit) {
    // Same rectangle in three places: the top layer wins although it was created first.
    ProbeButton* top = button("Top", layer("TopLayer"), 0, 0, 200, 200);
    ProbeButton* normal = button("Normal", layer("NormalLayer"), 0, 0, 200, 200);
    ProbeButton* outside = button("Outside", nullptr, 0, 0, 200, 200);  // below every layer
    // The three buttons are then taken out one at a time, each in a different way: object
    // inactive, image not a raycast target, image disabled. Each step uncovers the next button
    // down, until nothing is left to hit.
    EXPECT_EQ(Input::raycast(50, 50), &top->gameObject());
    top->gameObject().setActive(false);
    EXPECT_EQ(Input::raycast(50, 50), &normal->gameObject());
    normal->getComponent<Image>()->setRaycastTarget(false);
    EXPECT_EQ(Input::raycast(50, 50), &outside->gameObject());
    outside->getComponent<Image>()->setEnabled(false);
    EXPECT_EQ(Input::raycast(50, 50), nullptr);

    // Siblings: the later one is on top; an inactive later one is skipped; a child's hit goes to the
    // receiver above it.
    GameObject* panel = layer("InfoLayer");
    ProbeButton* first = button("First", panel, 400, 400, 100, 100);
    ProbeButton* second = button("Second", panel, 400, 400, 100, 100);
    EXPECT_EQ(Input::raycast(450, 450), &second->gameObject());
    Input::click(450, 450);
    EXPECT_EQ(second->clicks, 1);
    EXPECT_EQ(first->clicks, 0);
    second->gameObject().setActive(false);
    GameObject* label = box("Text", &first->gameObject(), 0, 0, 100, 100);
    label->addComponent<Image>();
    // The raycast reports the object actually hit, here the label. The click then travels up the
    // parents to the first object that handles it, so First counts it even though its own image is
    // covered.
    EXPECT_EQ(Input::raycast(450, 450), label);
    Input::click(450, 450);
    EXPECT_EQ(first->clicks, 1);
    EXPECT_EQ(second->clicks, 1);
}

TEST_F(WidgetsTest, ColourTagsParseIntoRunsAndMalformedTagsStayText) {
    const Color green = *parseHtmlColor("#4EFF00");
    const Color red = Color::fromBytes(0xFF, 0x11, 0x00);
    const Color halfBlue = Color::fromBytes(0x00, 0x00, 0xFF, 0x80);
    struct Case {
        // The expected runs hold text with its colour; nullopt marks text outside any tag. An
        // empty string gives no runs at all, not one empty run.
        std::string text;
        std::vector<TextRun> runs;
    };
    // Tags nest, and a closing tag pairs with the nearest open one, after which the outer colour
    // applies again: a red, b green, c red, d plain. With two openings and one closing, the inner
    // pair colours x and the outer opening stays as text. Text next to a rejected tag stays in the
    // same run, so "a</color>b" is a single run.
    const std::vector<Case> cases = {
        {"", {}},
        {"plain", {{"plain", std::nullopt}}},
        {"<color=#4EFF00>战力提高  12</color>", {{"战力提高  12", green}}},
        {"获得 <color=#ff1100>钻石</color>x5", {{"获得 ", std::nullopt}, {"钻石", red}, {"x5", std::nullopt}}},
        {"<color=#0000FF80>a</color>", {{"a", halfBlue}}},
        {"<color=#FF1100>a<color=#4EFF00>b</color>c</color>d",
         {{"a", red}, {"b", green}, {"c", red}, {"d", std::nullopt}}},
        // Unclosed, stray closing, bad colours, broken tags: shown as written.
        {"<color=#FF1100>open", {{"<color=#FF1100>open", std::nullopt}}},
        {"a</color>b", {{"a</color>b", std::nullopt}}},
        {"<color=red>x</color>", {{"<color=red>x</color>", std::nullopt}}},
        {"<color=#12345>x</color>", {{"<color=#12345>x</color>", std::nullopt}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", std::nullopt}}},
        {"<color=#FF1100", {{"<color=#FF1100", std::nullopt}}},
        {"<<color=#FF1100>x</color>>", {{"<", std::nullopt}, {"x", red}, {">", std::nullopt}}},
        {"<color=#FF1100><color=#4EFF00>x</color>", {{"<color=#FF1100>", std::nullopt}, {"x", green}}},
        {"<b>x</b>", {{"<b>x</b>", std::nullopt}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseRichText(c.text), c.runs) << c.text;
    }
    // Only the tags go; the spaces that stood inside them are kept.
    EXPECT_EQ(stripRichText("累计参与变强<color=#D3FF69> 3/5 </color>次"), "累计参与变强 3/5 次");

    Text* t = box("Label", nullptr, 0, 0, 10, 10)->addComponent<Text>();
    t->setText("<color=#FF1100>a</color>");
    // text() keeps the markup as it was set, and only displayText() removes it. Switching rich
    // text off therefore brings the tags back into view without setting the text again.
    EXPECT_EQ(t->text(), "<color=#FF1100>a</color>");
    EXPECT_EQ(t->displayText(), "a");
    t->setRichText(false);
    EXPECT_EQ(t->displayText(), "<color=#FF1100>a</color>");
    // The alpha is written out too. fromBytes was given three bytes for red, so alpha is full and
    // the string ends in FF.
    EXPECT_EQ(toHtmlStringRGBA(red), "FF1100FF");
}

TEST_F(WidgetsTest, TemplateBoundHandlerRunsWithItsArgumentAndUnknownNamesAreReported) {
    const TemplatePtr tmpl = Template::parse(R"({
        "name": "UITest", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
        "children": [
            {"name": "OpenBtn", "rect": {"pos": [0, 0], "size": [100, 100]},
             "components": [{"type": "Image"},
                            {"type": "Button", "onClick": {"handler": "onOpenSystemBtnClick", "arg": "UIRank"}}]},
            {"name": "CloseBtn", "rect": {"pos": [0, 300], "size": [100, 100]},
             "components": [{"type": "Image"}, {"type": "Button", "onClick": {"handler": "onCloseBtnClick"}}]},
            {"name": "TypoBtn", "active": false,
             "components": [{"type": "Button", "onClick": {"handler": "onOpenSytemBtnClick", "arg": "UIRank"}}]}
        ]})",
                                             "Prefabs/UI/UITest");
    GameObject* window = engine.instantiate(*tmpl, layer("NormalLayer"));
    // The view is added after the template is instantiated, so handler names can't be resolved
    // during instantiate. It has to be there before the first frame, or the correct bindings would
    // be reported as unknown.
    auto* view = window->addComponent<ProbeView>();
    engine.runFrame(0.02);  // the buttons' first frame checks their bindings
    EXPECT_TRUE(errors.empty());

    // The root fills the canvas and the button is centred on it, so it covers 310 to 410 across
    // and 590 to 690 up.
    Input::click(360, 640);  // OpenBtn: centred, 100 x 100
    EXPECT_EQ(Input::clickObject(*window->find("CloseBtn")), ClickResult::Clicked);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"open:UIRank", "close"}));

    // This check walks inactive objects as well, so it finds TypoBtn although no frame has
    // reported it yet.
    const std::vector<std::string> problems = checkHandlerBindings(*window);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("unknown handler \"onOpenSytemBtnClick\""), std::string::npos);

    // Only now does the misspelled button get its first frame, and the unknown name is logged
    // once.
    window->find("TypoBtn")->setActive(true);
    engine.runFrame(0.02);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("onOpenSytemBtnClick"), std::string::npos);

    // Bad bindings are template errors.
    for (const char* bad : {R"({"name": "X", "components": [{"type": "Button", "onClick": {"arg": "A"}}]})",
                            R"({"name": "X", "components": [{"type": "Button", "onClick": "onClose"}]})",
                            R"({"name": "X", "components": [{"type": "Button", "onClik": {"handler": "a"}}]})",
                            R"({"name": "X", "components": [{"type": "Text", "fontSize": "big"}]})",
                            R"({"name": "X", "components": [{"type": "Text", "colour": "#FFFFFF"}]})",
                            R"({"name": "X", "components": [{"type": "GridLayoutGroup", "constraintCount": 0}]})"}) {
        // The six templates fail for different reasons: no handler name, onClick not an object, a
        // misspelled key, a value of the wrong type, an unknown key and a count below 1. The
        // expression covers both parsing and instantiation, so it passes whichever of them throws.
        EXPECT_THROW(engine.instantiate(*Template::parse(bad, "bad")), TemplateError) << bad;
    }
}

TEST_F(WidgetsTest, SliderKeepsItsValueInRange) {
    Slider* s = box("Slider", nullptr, 0, 0, 200, 20)->addComponent<Slider>();
    std::vector<float> seen;
    s->onValueChanged.addListener([&](float v) { seen.push_back(v); });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float in, out;
    };
    // The order matters for the events checked below: the slider starts at 0 and each input here
    // changes the clamped value, giving five events. NaN compares false with everything, so it
    // needs its own rule and ends up at 0.
    for (const Case& c : std::vector<Case>{{0.25f, 0.25f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {inf, 1.0f}, {nan, 0.0f}}) {
        s->setValue(c.in);
        EXPECT_EQ(s->value(), c.out) << c.in;
    }
    s->setValue(-5.0f);  // still 0: no event
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f, 0.0f, 1.0f, 0.0f}));
    s->setMaxValue(10.0f);
    s->setValue(15.0f);
    EXPECT_EQ(s->value(), 10.0f);
    // Lowering the maximum pulls the current value down with it, from 10 to 4. The value then sits
    // at the end of the range, so the normalized value is 1.
    s->setMaxValue(4.0f);
    EXPECT_EQ(s->value(), 4.0f);
    EXPECT_EQ(s->normalizedValue(), 1.0f);
}

TEST_F(WidgetsTest, InputFieldKeepsLimitAndContentType) {
    InputField* f = box("Input", layer("NormalLayer"), 0, 0, 300, 60)->addComponent<InputField>();
    // Gives the field something for a click to hit, so that it can take focus.
    f->gameObject().addComponent<Image>();
    std::vector<std::string> changes, ends;
    f->onValueChanged.addListener([&](const std::string& t) { changes.push_back(t); });
    f->onEndEdit.addListener([&](const std::string& t) { ends.push_back(t); });

    // The limit counts characters, not bytes: each Chinese character here is three bytes in UTF-8,
    // and four of them are kept.
    f->setCharacterLimit(4);
    f->setText("礼包兑换码ABC");
    EXPECT_EQ(f->text(), "礼包兑换");

    Input::typeText("x");  // not focused yet
    EXPECT_EQ(f->text(), "礼包兑换");
    Input::click(10, 10);
    ASSERT_EQ(Input::focusedField(), f);
    // Backspace removes one whole character, leaving three, so only the first of the two typed
    // characters fits. The changes list confirms this with one entry for the deletion and one for
    // the insertion.
    Input::backspace();
    Input::typeText("码码");
    EXPECT_EQ(f->text(), "礼包兑码");
    Input::click(600, 1200);  // a press elsewhere ends the edit
    EXPECT_EQ(Input::focusedField(), nullptr);
    EXPECT_EQ(ends, (std::vector<std::string>{"礼包兑码"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"礼包兑换", "礼包兑", "礼包兑码"}));

    // A limit of 0 means no limit; the five-character password further down is kept whole.
    f->setCharacterLimit(0);
    f->setContentType(ContentType::IntegerNumber);
    struct Case {
        const char* in;
        const char* out;
    };
    // A minus is kept only in first place, so "4-5" becomes "45" and "--1" becomes "-1". The
    // full-width digit is dropped because only ASCII digits count.
    const std::vector<Case> cases = {{"12a3", "123"}, {"-45", "-45"}, {"4-5", "45"}, {"--1", "-1"}, {"１2", "2"}};
    for (const Case& c : cases) {
        f->setText(c.in);
        EXPECT_EQ(f->text(), c.out) << c.in;
    }
    // The field still holds "2" from the last case, so the result "-123" shows that typeInto
    // replaces the old text. It also ends the edit, which fires onEndEdit and clears the focus.
    EXPECT_EQ(Input::typeInto(f->gameObject(), "-12x3"), ClickResult::Clicked);
    EXPECT_EQ(f->text(), "-123");
    EXPECT_EQ(ends.back(), "-123");
    EXPECT_EQ(Input::focusedField(), nullptr);
    f->setInteractable(false);
    EXPECT_EQ(Input::typeInto(f->gameObject(), "9"), ClickResult::NotInteractable);
    EXPECT_EQ(f->text(), "-123");
    f->setInteractable(true);

    f->setContentType(ContentType::Password);
    f->setText("密码abc");
    // One star for each character, not each byte: two Chinese and three Latin characters give
    // five.
    EXPECT_EQ(f->displayText(), "*****");
    EXPECT_EQ(f->text(), "密码abc");
}

TEST_F(WidgetsTest, AudioSourceAndAnimatorKeepTheirState) {
    GameObject* o = box("Fx", nullptr, 0, 0, 10, 10);
    auto* audio = o->addComponent<AudioSource>();
    audio->play();  // no clip: nothing
    EXPECT_FALSE(audio->isPlaying());
    audio->setClip(std::make_shared<AudioClip>(AudioClip{"Audio/click", {}}));
    audio->setVolume(1.5f);
    EXPECT_EQ(audio->volume(), 1.0f);
    audio->play();
    EXPECT_TRUE(audio->isPlaying());
    engine.runFrame(0.02);
    EXPECT_FALSE(audio->isPlaying());  // a one-shot clip is over by the next frame
    audio->setLoop(true);
    audio->play();
    engine.runFrame(0.02);
    engine.runFrame(0.02);
    EXPECT_TRUE(audio->isPlaying());
    o->setActive(false);
    EXPECT_FALSE(audio->isPlaying());
    audio->play();
    // Four calls to play() were made, but the one without a clip and the one on the inactive
    // object don't count.
    EXPECT_EQ(audio->playCount(), 2);

    const TemplatePtr tmpl = Template::parse(
        R"({"name": "Popup", "components": [{"type": "Animator", "defaultState": "Idle",
                                               "transitions": {"Show": "Show"}}]})",
        "popup");
    auto* anim = engine.instantiate(*tmpl)->getComponent<Animator>();
    EXPECT_EQ(anim->currentState(), "Idle");
    // An unmatched trigger stays set, while one that causes a transition is used up. The count
    // still records both "Show" calls, although the second leaves the state unchanged.
    anim->SetTrigger("attack");  // no transition: recorded, state kept
    anim->SetTrigger("Show");
    anim->SetTrigger("Show");
    EXPECT_EQ(anim->currentState(), "Show");
    EXPECT_EQ(anim->triggerCount("Show"), 2);
    EXPECT_TRUE(anim->isTriggerSet("attack"));
    EXPECT_FALSE(anim->isTriggerSet("Show"));
}

TEST_F(WidgetsTest, GridPlacesLiveActiveChildrenInOrder) {
    GameObject* grid = box("Grid", nullptr, 100, 200, 500, 600);
    auto* g = grid->addComponent<GridLayoutGroup>();
    g->cellSize = {200, 100};
    g->spacing = {10, 20};
    g->padding = {5, 0, 7, 0};
    g->constraint = GridConstraint::FixedColumnCount;
    g->setConstraintCount(2);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 6; ++i) cells.push_back(box("Cell" + std::to_string(i), grid, 0, 0, 1, 1));
    cells[1]->setActive(false);
    // The cell is freed by the next frame, so cells[4] must not be used after it. It is left out
    // of placed for that reason as well.
    cells[4]->destroy();
    engine.runFrame(0.02);

    // Grid top-left is (100, 800); cells go left to right, then down.
    const std::vector<GameObject*> placed = {cells[0], cells[2], cells[3], cells[5]};
    // The first cell starts at x = 100 + 5 and y = 800 - 7 - 100 = 693. The second column adds 200
    // + 10 to give 315, and the second row drops by 100 + 20 to give 573. The inactive and
    // destroyed cells leave no gaps.
    const std::vector<Rect> expected = {{105, 693, 200, 100}, {315, 693, 200, 100}, {105, 573, 200, 100},
                                        {315, 573, 200, 100}};
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i]->transform().worldRect(), expected[i]) << i;
    }

    // Filling columns first from the lower-right corner.
    g->startAxis = GridAxis::Vertical;
    g->startCorner = GridCorner::LowerRight;
    g->constraint = GridConstraint::FixedRowCount;
    g->padding = {};
    g->spacing = {};
    engine.runFrame(0.02);
    // The 2 x 2 block stays at the upper left (child alignment); the first cell is its lower right.
    EXPECT_EQ(cells[0]->transform().worldRect(), (Rect{300, 600, 200, 100}));
    EXPECT_EQ(cells[2]->transform().worldRect(), (Rect{300, 700, 200, 100}));
    EXPECT_EQ(cells[3]->transform().worldRect(), (Rect{100, 600, 200, 100}));
    g->childAlignment = TextAnchor::LowerRight;
    engine.runFrame(0.02);
    // The block now ends at the grid's lower-right corner (600, 200), so it begins at x = 200 and
    // its right column at x = 400.
    EXPECT_EQ(cells[0]->transform().worldRect(), (Rect{400, 200, 200, 100}));
}

TEST_F(WidgetsTest, DestroyedObjectsReceiveNothing) {
    GameObject* normal = layer("NormalLayer");
    ProbeButton* under = button("Under", normal, 100, 100, 100, 100);
    ProbeButton* a = button("A", normal, 100, 100, 100, 100);
    a->gameObject().destroy();  // deferred, but out of input at once
    Input::click(150, 150);
    EXPECT_EQ(a->downs + a->ups + a->clicks, 0);
    // A was on top as the later sibling. Once it is marked destroyed, the same click reaches the
    // button beneath.
    EXPECT_EQ(under->clicks, 1);
    EXPECT_EQ(Input::clickObject(a->gameObject()), ClickResult::Inactive);
    EXPECT_EQ(a->downs, 0);

    // Destroyed between press and release: no up, no click.
    Input::pointerDown(150, 150);
    EXPECT_EQ(under->downs, 2);
    under->gameObject().destroy();
    Input::pointerUp(150, 150);
    // The count stays at 1 from the first click. These reads are still valid because the object
    // isn't freed until the frame below runs, after which under must not be touched.
    EXPECT_EQ(under->ups, 1);
    EXPECT_EQ(under->clicks, 1);
    engine.runFrame(0.02);
    Input::click(150, 150);  // freed: nothing left to hit
    EXPECT_EQ(Input::raycast(150, 150), nullptr);
}

TEST_F(WidgetsTest, DraggingAListMovesItWithinBoundsAndClicksNoCell) {
    GameObject* view = box("List", layer("NormalLayer"), 100, 100, 400, 400);
    view->addComponent<Image>();
    GameObject* content = engine.createObject("Content", view, true);
    Transform& ct = content->transform();
    ct.isRect = true;
    // The content hangs from the viewport's top edge, as wide as the viewport and 1000 high. The
    // list covers y 100 to 500, so the content reaches from -500 to 500 and the row at 900 is at
    // the top, 400 to 500.
    ct.anchorMin = {0, 1};
    ct.anchorMax = {1, 1};
    ct.pivot = {0.5f, 1};
    ct.sizeDelta = {0, 1000};
    auto* scroll = view->addComponent<ScrollRect>();
    scroll->setContentPath("Content");
    scroll->setHorizontal(false);
    ProbeButton* cell = button("Cell", content, 0, 900, 400, 100);  // the top row
    ProbeButton* hidden = button("Hidden", content, 0, 0, 400, 100);  // bottom row, below the viewport
    engine.runFrame(0.02);
    EXPECT_EQ(scroll->normalizedPosition().y, 1.0f);
    EXPECT_EQ(Input::raycast(300, 50), nullptr);  // clipped by the viewport

    Input::drag(300, 450, 300, 550, 4);
    // The press lands on the cell, which gets its down and up, but the movement turns the gesture
    // into a drag and the click is dropped.
    EXPECT_EQ(cell->downs, 1);
    EXPECT_EQ(cell->ups, 1);
    EXPECT_EQ(cell->clicks, 0);
    EXPECT_FLOAT_EQ(ct.anchoredPosition.y, 100.0f);

    Input::drag(300, 450, 300, 5000);  // far past the end: stops at the bottom row
    // The furthest scroll is content height less viewport height, 1000 - 400 = 600. That lifts the
    // bottom row from -500 to 100, so the click at y = 150 below hits it.
    EXPECT_FLOAT_EQ(ct.anchoredPosition.y, 600.0f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.0f);
    Input::click(300, 150);
    EXPECT_EQ(hidden->clicks, 1);
    scroll->setVerticalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(ct.anchoredPosition.y, 0.0f);
}

}  // namespace
