/*
 * Drives UIManager in a small engine scene to check how windows are opened, closed, refused,
 * placed in layers and ticked. A window row names a layer, a view class and a template; OpenUI
 * turns the row into an object under that layer, and the frames run afterwards call its hooks. The
 * view used here records into shared counters, from which the tests read which hooks ran and how
 * often.
 */
#include "CoreFixture.h"

#include "core/UIBaseView.h"

namespace {

struct ViewCounts {
    int awake = 0, start = 0, second = 0, frame100 = 0, destroyed = 0;
    // Starts as a text that no window has, so an empty name seen in Awake can be told from Awake
    // never having run.
    std::string nameAtAwake = "unset";
};
// Shared by all views because the manager creates them itself from a registered class name, and a
// closed window leaves no object to ask. SetUp clears it, so counts do not carry over between
// tests.
ViewCounts counts;

class TestView : public UIBaseView {
public:
    void onUpdateSecond() override { ++counts.second; }
    void onUpdateFrame100() override { ++counts.frame100; }
    void onDestroy() override { ++counts.destroyed; }

protected:
    void Awake() override {
        UIBaseView::Awake();
        ++counts.awake;
        counts.nameAtAwake = viewName;
    }
    void Start() override {
        UIBaseView::Start();
        ++counts.start;
    }
};

class UIManagerTest : public CoreFixture {
protected:
    UIManager* ui = nullptr;
    void SetUp() override {
        CoreFixture::SetUp();
        counts = {};
        // The class, template and row refer to each other by text, so all three must be in place
        // before a test opens the window.
        UIManager::registerView<TestView>("TestView");
        writeTemplate("Prefabs/UI/UITest", R"({"name": "UITest", "rect": {}, "children": [{"name": "ContentRoot", "rect": {}}]})");
        addRow("UITest", "NormalLayer", "TestView", "Prefabs/UI/UITest");
        makeUIRoot();
        ui = &UIManager::Instance();
    }
    // The found object is used at once, so the layer must exist under UIRoot.
    std::size_t windowsUnder(std::string_view layer) { return eng->find("UIRoot/" + std::string(layer))->liveChildren().size(); }
};

TEST_F(UIManagerTest, OpenTwiceGivesOneWindow) {
    ui->OpenUI("UITest");
    ui->OpenUI("UITest");
    // Start runs with the window's first frame, not inside OpenUI, so a frame must pass before the
    // counts are read.
    eng->runFrame(0.02);
    EXPECT_EQ(windowsUnder("NormalLayer"), 1u);
    EXPECT_EQ(countLogs("already open ui UITest"), 1);
    EXPECT_EQ(counts.awake, 1);
    EXPECT_EQ(counts.start, 1);
    EXPECT_EQ(counts.nameAtAwake, "");  // the name is stored after the creation hook
    ASSERT_NE(ui->getUIView("UITest"), nullptr);
    EXPECT_EQ(ui->getUIView("UITest")->viewName, "UITest");
    const engine::Transform& t = ui->getUIView("UITest")->transform();
    EXPECT_EQ(t.localScale, (engine::Vec3{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(t.anchorMax.x, 1.0f);
}

TEST_F(UIManagerTest, OpenedAndClosedInOneFrameNeverRunsItsFirstFrameHook) {
    ui->OpenUI("UITest");
    // Closing before any frame still calls onDestroy once, so that hook cannot rely on Start
    // having run.
    ui->CloseUI("UITest");
    frames(3, 0.02);
    EXPECT_EQ(counts.start, 0);
    EXPECT_EQ(counts.destroyed, 1);
    EXPECT_EQ(ui->getUIView("UITest"), nullptr);
    EXPECT_EQ(windowsUnder("NormalLayer"), 0u);
    ui->OpenUI("UITest");  // can be opened again
    eng->runFrame(0.02);
    EXPECT_EQ(counts.start, 1);
}

TEST_F(UIManagerTest, RefusalsLeaveNothingBehind) {
    // Each row breaks one thing: an unregistered view class, a template path with no file, and two
    // layer names that no layer has. UIUnknown, added in the loop, has no row at all.
    addRow("UIBadView", "NormalLayer", "NoSuchView", "Prefabs/UI/UITest");
    addRow("UINoTemplate", "NormalLayer", "TestView", "Prefabs/UI/Missing");
    addRow("UIBadLayer1", "Backgroud", "TestView", "Prefabs/UI/UITest");
    addRow("UIBadLayer2", "backgroudLayer", "TestView", "Prefabs/UI/UITest");
    for (const char* name : {"UIBadView", "UINoTemplate", "UIBadLayer1", "UIBadLayer2", "UIUnknown"}) {
        ui->OpenUI(name);
        EXPECT_EQ(ui->getUIView(name), nullptr) << name;
    }
    eng->runFrame(0.02);
    for (std::string_view layer : engine::kUILayerNames) EXPECT_EQ(windowsUnder(layer), 0u) << layer;
    EXPECT_EQ(errors.size(), 2u);  // unknown view and missing template are errors, the rest normal lines
    EXPECT_EQ(countLogs("InnerOpenUI uiName layer is nil UIBadLayer1 layer:Backgroud"), 1);
    EXPECT_EQ(countLogs("GetUIPrefabPath uiName nil UIUnknown"), 1);
    ui->CloseUI("UIUnknown");
    EXPECT_EQ(countLogs("no  ui UIUnknown"), 1);
}

TEST_F(UIManagerTest, LayersByExactName) {
    for (std::string_view layer : engine::kUILayerNames) EXPECT_NE(ui->GetLayer(std::string(layer)), nullptr) << layer;
    // Case and spelling must match, and there is no fallback layer: a near miss gives null, which
    // OpenUI answers with a refusal.
    for (const char* layer : {"Backgroud", "backgroudLayer", "BackgroundLayer", "toplayer", ""})
        EXPECT_EQ(ui->GetLayer(layer), nullptr) << layer;
    EXPECT_EQ(ui->GetLayer("TipLayer"), ui->tipLayer);
}

TEST_F(UIManagerTest, TimersFireOncePerFrameAndDropTheRemainder) {
    ui->OpenUI("UITest");
    // One frame of 2.5 s passes both limits many times over, yet each hook runs once and the timer
    // returns to 0. Were the spare 1.5 s kept, the next short frame would fire again; instead nine
    // frames of 0.1 s reach only 0.9 s and stay silent.
    eng->runFrame(2.5);
    EXPECT_EQ(counts.second, 1);
    EXPECT_EQ(counts.frame100, 1);
    EXPECT_EQ(ui->getUIView("UITest")->secondTimer.seconds(), 0.0);
    frames(9, 0.1);
    EXPECT_EQ(counts.second, 1);
    // Two frames rather than one bring the total to 1.1 s, so the check does not hang on how ten
    // steps of 0.1 add up.
    frames(2, 0.1);
    EXPECT_EQ(counts.second, 2);
}

TEST_F(UIManagerTest, TimersCountFramesOfCommonRatesExactly) {
    ui->OpenUI("UITest");
    for (int rate : {60, 30, 144}) {
        SCOPED_TRACE(std::to_string(rate) + " frames a second");
        UIBaseView* view = ui->getUIView("UITest");
        // The same window serves every rate, so time left over from the previous one would shift
        // the first tick.
        view->secondTimer.reset();
        view->frame100Timer.reset();
        counts.second = counts.frame100 = 0;
        // One frame short of a second must give nothing, and the next must fire. Sixty additions
        // of 1/60 in floating point can end a hair below 1, and a tick that slipped by a frame
        // each second would leave the count short of 60 after the last frames.
        frames(rate - 1, 1.0 / rate);
        EXPECT_EQ(counts.second, 0);
        eng->runFrame(1.0 / rate);
        EXPECT_EQ(counts.second, 1);
        frames(59 * rate, 1.0 / rate);
        EXPECT_EQ(counts.second, 60);
    }
    // A tenth of a second: 6 frames of 1/60 s, 3 of 1/30 s; 14.4 frames of 1/144 s, so 15 a tick.
    struct Case {
        int rate, framesPerTick;
    };
    for (const Case c : {Case{60, 6}, Case{30, 3}, Case{144, 15}}) {
        SCOPED_TRACE(std::to_string(c.rate) + " frames a second");
        ui->getUIView("UITest")->frame100Timer.reset();
        counts.frame100 = 0;
        frames(c.framesPerTick - 1, 1.0 / c.rate);
        EXPECT_EQ(counts.frame100, 0);
        frames(1, 1.0 / c.rate);
        EXPECT_EQ(counts.frame100, 1);
        // At 144 frames a second, 100 ticks take 1500 frames. Carrying the spare 0.6 of a frame
        // over would give 1500 / 14.4, about 104 ticks.
        frames(99 * c.framesPerTick, 1.0 / c.rate);
        EXPECT_EQ(counts.frame100, 100);
    }
}

}  // namespace
