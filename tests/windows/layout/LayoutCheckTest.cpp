// Every window state drawn by the front end on a private X server and checked by geometry: ink inside its
// mask and cell, no overlapping texts, readable contrast, nothing off the canvas. Copies of templates
// that were not readable show that the check catches them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LayoutRules.h"
#include "Rendering.h"
#include "StateFiles.h"
#include "WindowStates.h"
#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "core/UINoticeView.h"
#include "platform/frontend/DrawnPlacement.h"
#include "masterdata/MasterManager.h"
#include "platform/engine/Resources.h"
#include "tests/platform/frontend/XvfbDisplay.h"

namespace layoutcheck {
namespace {

// Checks the open window at each scroll position; one line per failure.
std::vector<std::string> checkState(WindowHarness& harness, Renderer& renderer, const WindowState& state,
                                    engine::GameObject& window) {
    std::vector<std::string> out;
    harness.forEachScroll(window, [&](const std::string& position) {
        Backdrop backdrop;
        std::string error;
        if (!renderer.backdrop(harness, backdrop, &error)) {
            out.push_back(stateName(state, position) + ": no backdrop: " + error);
            return;
        }
        for (const Failure& f : checkWindow(harness.engine(), window, renderer.measurer(), &backdrop))
            out.push_back(describe(state.window, (state.state.empty() ? "" : state.state + ", ") + position, f));
    });
    return out;
}

// The front end on a private X server, for one test.
class OnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display_.ok()) GTEST_SKIP() << display_.reason();
        std::string error;
        ASSERT_TRUE(renderer.open(&error)) << error;
    }

    testing_support::XvfbDisplay display_;
    Renderer renderer;
};

class WindowLayoutTest : public OnScreen, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(WindowLayoutTest, IsReadable) {
    WindowHarness harness;
    const WindowState& state = windowStates()[GetParam()];
    engine::GameObject* window = harness.open(state);
    ASSERT_NE(window, nullptr) << state.window << " did not open";
    for (const std::string& failure : checkState(harness, renderer, state, *window)) ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(EveryWindowState, WindowLayoutTest, ::testing::Range<std::size_t>(0, windowStates().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return fileName(stateName(windowStates()[info.param]));
                         });

// A toast's whole path over the lobby, from where it appears to where it leaves, lies on the canvas below
// the lobby's top panel and stays readable; so does a special toast for its second.
using ToastPathTest = OnScreen;

TEST_F(ToastPathTest, StaysOnScreenBelowTheTopPanelAndReadable) {
    WindowHarness harness;
    ASSERT_NE(harness.open(WindowState{"UILobby"}), nullptr);
    auto* toasts = dynamic_cast<UINoticeView*>(UIManager::Instance().getUIView("UINotice"));
    auto* lobby = UIManager::Instance().getUIView("UILobby");
    ASSERT_TRUE(toasts && lobby);
    engine::GameObject* top = lobby->gameObject().find("ContentRoot/TopPanel");
    ASSERT_NE(top, nullptr);
    const engine::Rect topPanel = top->transform().worldRect();

    std::string gains = "获得 ";
    for (int quality = 1; quality <= 5; ++quality)
        gains += CommonUtil::GetColorString("神剑", CommonUtil::getColorByQuality(quality));
    toasts->AddNotice(gains + "x12");
    toasts->AddSpecialNotice("战力提升 <color=#00FF00>+1.23万</color>");
    int frames = 0, looked = 0;
    for (; toasts->getNoticeCount() > 0 && frames < 400; ++frames) {
        for (engine::Text* text : toasts->gameObject().getComponentsInChildren<engine::Text>()) {
            engine::MeasuredText m;
            if (!engine::measureDrawnText(*text, renderer.measurer(), m)) continue;
            for (const engine::TextInk::Glyph& g : m.ink) {
                const engine::Rect& b = g.box;
                EXPECT_TRUE(b.x >= 0 && b.x + b.width <= engine::kCanvasWidth && b.y >= 0)
                    << text->text() << " leaves the canvas at frame " << frames;
                EXPECT_LE(b.y + b.height, topPanel.y + 0.5f)
                    << text->text() << " reaches into the lobby's top panel (below y " << topPanel.y << ") at frame "
                    << frames << ": ink y " << b.y << ".." << b.y + b.height;
            }
        }
        if (frames % 8 == 0) {
            Backdrop backdrop;
            std::string error;
            ASSERT_TRUE(renderer.backdrop(harness, backdrop, &error)) << error;
            for (const Failure& f : checkWindow(harness.engine(), toasts->gameObject(), renderer.measurer(), &backdrop))
                ADD_FAILURE() << describe("UINotice", "frame " + std::to_string(frames), f);
            ++looked;
        }
        harness.frame(1.0 / 30.0);
    }
    EXPECT_LT(frames, 400) << "the toast never left";
    EXPECT_GT(looked, 3);
}

// A resource root that is the real one but for one window template, taken from the fixtures.
class FixtureRoot {
public:
    FixtureRoot(const std::string& window, const std::filesystem::path& fixture) {
        namespace fs = std::filesystem;
        const fs::path real = fs::path(VORNAKEL_SOURCE_DIR) / "resources";
        dir_ = fs::temp_directory_path() / ("vk-layout-fixture-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Prefabs" / "UI");
        for (const fs::directory_entry& e : fs::directory_iterator(real))
            if (e.path().filename() != "Prefabs") fs::create_directory_symlink(e.path(), dir_ / e.path().filename());
        for (const fs::directory_entry& e : fs::directory_iterator(real / "Prefabs" / "UI")) {
            const fs::path to = dir_ / "Prefabs" / "UI" / e.path().filename();
            if (e.path().stem() == window) continue;
            if (e.is_directory())
                fs::create_directory_symlink(e.path(), to);
            else
                fs::create_symlink(e.path(), to);
        }
        fs::copy_file(fixture, dir_ / "Prefabs" / "UI" / (window + ".json"));
        engine::Resources::setRoot(dir_);
    }
    ~FixtureRoot() {
        engine::Resources::setRoot(std::filesystem::path(VORNAKEL_SOURCE_DIR) / "resources");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::filesystem::path dir_;
};

struct FaultyTemplate {
    std::string window;
    std::string fixture;   // under fixtures/
    std::string rule;      // a failure of this rule ...
    std::string pathPart;  // ... at a path containing this
};

using WindowLayoutFixtureTest = OnScreen;

TEST_F(WindowLayoutFixtureTest, UnreadableTemplatesFail) {
    const std::vector<FaultyTemplate> faults = {
        // List content centred: the cells spill to the left of the list.
        {"UIPlayer", "UIPlayer.json", ": mask: ", "RolePropertyListContent/RolePropertyCell/PropertyName"},
        // The name sits half outside its row (the fixture keeps the first of the seven rows).
        {"UIBlood", "UIBlood.json", ": mask: ", "Blood1/Name"},
        // The list reaches below the window's panel, over the lobby's bottom bar.
        {"UIArtifact", "UIArtifact.json", ": overlap: ", "UILobby/ContentRoot/BottomPanel"},
    };
    const std::filesystem::path fixtures = std::filesystem::path(VORNAKEL_SOURCE_DIR) / "tests/windows/layout/fixtures";
    for (const FaultyTemplate& fault : faults) {
        SCOPED_TRACE(fault.window);
        WindowHarness harness;
        FixtureRoot root(fault.window, fixtures / fault.fixture);
        const WindowState state{fault.window};
        engine::GameObject* window = harness.open(state);
        ASSERT_NE(window, nullptr);
        const std::vector<std::string> failures = checkState(harness, renderer, state, *window);
        const bool caught = std::any_of(failures.begin(), failures.end(), [&](const std::string& f) {
            return f.find(fault.rule) != std::string::npos && f.find(fault.pathPart) != std::string::npos;
        });
        std::string found;
        for (const std::string& f : failures) found += "\n  " + f;
        EXPECT_TRUE(caught) << "no" << fault.rule << "failure at " << fault.pathPart << "; found:" << found;
    }
}

}  // namespace
}  // namespace layoutcheck
