/*
 * Sets up a running game for layout checks and brings its windows into a given state. The
 * constructor fixes the clock, loads the tables, installs the fixture player and creates the
 * engine with its window root. open() first undoes the previous state, then runs setup, opens the
 * window, draws it and runs prepare. Windows, player and clock are shared singletons, so the order
 * of these steps matters throughout.
 */
#include "WindowStates.h"

#include "tests/windows/WindowWorld.h"

#include <filesystem>

#include "core/CoreComponents.h"
#include "core/NoticeManager.h"
#include "core/TimeUtils.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "platform/clock/Clock.h"
#include "platform/log/Log.h"
#include "platform/widgets/Widgets.h"
#include "player/DataManager.h"
#include "player/modules/PlayerModule.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/WindowViews.h"

namespace layoutcheck {

namespace {

// Noon UTC: 1767225600 is exactly 20454 days of 86400 seconds, and twelve hours are added. A fixed
// time keeps time-dependent texts the same in every run.
constexpr int64_t kStart = 1767225600 + 12 * 3600;

engine::GameObject* windowObject(const std::string& name) {
    UIBaseView* view = UIManager::Instance().getUIView(name);
    return view ? &view->gameObject() : nullptr;
}

template <class F>
void forEachObject(engine::GameObject& o, const F& f) {
    f(o);
    for (engine::GameObject* child : o.liveChildren()) forEachObject(*child, f);
}

}  // namespace

// The clock must be declared before the scope that refers to it, so that it is built earlier and
// destroyed later.
struct WindowHarness::Saved {
    platform::FakeClock clock;
    platform::ScopedClock scoped{clock};
    windowtest::TableWindows services;
    RecordingOutlets outlets;  // toasts of the rules would lie over the windows: only the toast state shows one
};

WindowHarness::WindowHarness() : saved_(std::make_unique<Saved>()) {
    windowtest::loadGame();
    saved_->clock.setUtcSeconds(kStart);
    GameClockState::reset();
    GameClockState::serverTime = kStart;
    // Dropping both singletons first makes the game start from new ones, not from what an earlier
    // harness left.
    DataManager::Release();
    PlayerModule::Release();
    DataManager::Instance().player = fixturePlayer();
    saved_->outlets.specialsToGame = false;
    engine_ = std::make_unique<engine::Engine>();
    windowtest::createWindowRoot(*engine_);
    NoticeManager::Instance();
}

WindowHarness::~WindowHarness() {
    // The engine goes first, so that its windows are gone before the player data they read.
    engine_.reset();
    DataManager::Release();
    PlayerModule::Release();
    GameClockState::reset();
}

void WindowHarness::frame(double seconds) { engine_->runFrame(seconds); }

engine::GameObject* WindowHarness::open(const WindowState& state) {
    // Every state starts from the same player and no window but the toasts.
    UIManager& ui = UIManager::Instance();
    // The names are gathered first, so that closing a window cannot disturb the walk through
    // uiList.
    std::vector<std::string> open;
    for (const auto& [name, view] : ui.uiList)
        if (name != "UINotice") open.push_back(name);
    for (const std::string& name : open) ui.CloseUI(name);
    if (NoticeManager* notices = NoticeManager::InstanceOrNull()) {
        notices->clearAll();
        notices->noticeArray.clear();
    }
    DataManager::Instance().player = fixturePlayer();
    frame();
    if (state.overLobby) {
        ui.OpenUI("UILobby");
        frame();
        ui.CloseUI("UIOffline");  // the lobby hands out the offline reward at its first frame
        frame();
    }
    if (state.setup) state.setup(*this);
    if (!ui.getUIView(state.window)) ui.OpenUI(state.window);
    engine::GameObject* window = windowObject(state.window);
    if (!window) return nullptr;
    frame();
    frame(1.0);  // the one-second and tenth-of-a-second redraws run once
    if (state.prepare) {
        state.prepare(*this, *window);
        frame();
    }
    // Looked up again, because prepare may have closed or reopened the window and left the earlier
    // pointer stale.
    return windowObject(state.window);
}

void WindowHarness::forEachScroll(engine::GameObject& window,
                                  const std::function<void(const std::string& position)>& look) {
    std::vector<engine::ScrollRect*> lists;
    forEachObject(window, [&](engine::GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (engine::ScrollRect* s : o.getComponents<engine::ScrollRect>())
            if (s->isActiveAndEnabled()) lists.push_back(s);
    });
    if (lists.empty()) {
        look("");
        return;
    }
    // All lists move together, first to their start and then to their end. The frame of zero
    // seconds applies the new position without advancing any animation.
    for (const bool top : {true, false}) {
        for (engine::ScrollRect* s : lists) s->setNormalizedPosition(top ? engine::Vec2{0.0f, 1.0f} : engine::Vec2{1.0f, 0.0f});
        frame(0.0);
        look(top ? "lists at the top" : "lists at the bottom");
    }
}

void WindowHarness::setTextsShown(bool shown) {
    for (engine::GameObject* root : engine_->roots())
        forEachObject(*root, [&](engine::GameObject& o) {
            for (engine::Text* t : o.getComponents<engine::Text>()) t->setEnabled(shown);
        });
}

std::string stateName(const WindowState& state, const std::string& position) {
    std::string name = state.window;
    std::string detail = state.state;
    // The position joins the state's own text: "tab 2" and "lists at the top" give "UIShop [tab 2,
    // lists at the top]".
    if (!position.empty()) detail += detail.empty() ? position : ", " + position;
    if (!detail.empty()) name += " [" + detail + "]";
    return name;
}

}  // namespace layoutcheck
