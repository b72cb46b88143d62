/*
 * Builds a complete small game around each window test and takes it apart afterwards. SetUp goes
 * from the data folder, settings, store and tables to the clock and a new player, and creates the
 * engine and window root last, when all they may read is in place. The tests then change the
 * player or game info directly, open windows through the manager, run frames by hand and read
 * texts back. Hooks and singletons are global to the process, so TearDown clears them, and a
 * derived fixture must call both base methods.
 */
#pragma once
// The real tables and templates, the real settings and a save store in a fresh folder, a window root with
// its layers, a fresh player on a fixed clock, and the toasts captured. Window views without a real class
// yet are stood in for by an empty view, so that "did this press open the window" can be seen.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "WindowWorld.h"
#include "core/AudioManager.h"
#include "core/CoreComponents.h"
#include "core/TimeUtils.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "core/UIConfig.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/settings/Settings.h"
#include "platform/store/Store.h"
#include "platform/widgets/Widgets.h"
#include "player/DataManager.h"
#include "player/modules/PlayerModule.h"
#include "player/modules/PlayerNotice.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/WindowViews.h"
#include "windows/lobby/UILobbyView.h"
#include "windows/lobby/UIOfflineView.h"

namespace lobbytest {

class StandInView : public UIBaseView {};

class LobbyFixture : public ::testing::Test {
protected:
    // Noon UTC: 1767225600 is a whole number of days, and 12 hours are added. A test that runs a
    // few seconds stays far from midnight.
    static constexpr int64_t kStart = 1767225600 + 12 * 3600;

    std::unique_ptr<engine::Engine> eng;
    std::vector<std::string> tips;
    std::map<std::string, UIConfig> standIns;  // rows of windows whose view is not written yet
    platform::FakeClock clock_;
    // Declared after clock_, so it is constructed after that clock and destroyed before it.
    platform::ScopedClock scoped_{clock_};
    std::filesystem::path dataDir_;

    void SetUp() override {
        // The process id and test name keep test processes running side by side out of each
        // other's folders.
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("vk-lobby-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id and test name may have left behind.
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        const std::filesystem::path resources = std::filesystem::path(VORNAKEL_SOURCE_DIR) / "resources";
        // The user file is named inside the folder just emptied, so it does not exist and no user
        // settings of the machine come in.
        platform::Settings::instance().load(resources / "settings.json", dataDir_ / "no-user.json");
        platform::Store::openInstance(dataDir_ / "vornakel.db");
        windowtest::loadGame();
        UIManager::registerView<StandInView>("LobbyTestStandInView");
        standIns.clear();
        for (const char* name : {"UIGm", "UIMapReward", "UIMap"}) {
            const UIConfig* real = MasterManager::Instance().GetUIConfig(name);
            if (real && UIManager::hasView(real->view)) continue;
            UIConfig row;
            row.name = name;
            row.layer = "NormalLayer";
            row.view = "LobbyTestStandInView";
            row.prefab_path = "Prefabs/UI/UINotice";
            standIns[name] = row;
        }
        UIManager::configLookup() = [this](const std::string& name) -> const UIConfig* {
            auto it = standIns.find(name);
            return it != standIns.end() ? &it->second : MasterManager::Instance().GetUIConfig(name);
        };
        clock_.setUtcSeconds(kStart);
        GameClockState::reset();
        // Set after the reset and to the same second as the fake clock, so both time sources start
        // out equal.
        GameClockState::serverTime = kStart;
        DataManager::Release();
        PlayerModule::Release();
        // Both modules were released just before, so the new player goes into a fresh DataManager.
        DataManager::Instance().player = PlyPlayer::Create();
        PlayerNotice::showTips = [this](const std::string& t) { tips.push_back(t); };
        PlayerNotice::addGainItemMessage = [](int32_t, const BigInteger&) {};
        eng = std::make_unique<engine::Engine>();
        windowtest::createWindowRoot(*eng);
    }

    void TearDown() override {
        // The engine goes first, while the hooks and player data that its windows may use are
        // still there.
        eng.reset();
        PlayerNotice::showTips = nullptr;
        PlayerNotice::addGainItemMessage = nullptr;
        UIManager::configLookup() = {};
        DataManager::Release();
        PlayerModule::Release();
        GameClockState::reset();
        // Pending writes must finish before the folder that holds the database is deleted.
        platform::Store::instance().waitForWrites();
        std::filesystem::remove_all(dataDir_);
    }

    PlyPlayer& player() { return DataManager::Instance().player; }
    GameInfo& info() { return DataManager::Instance().gameInfo; }
    UIManager& ui() { return UIManager::Instance(); }
    // Open means that the manager holds a view under this name.
    bool isOpen(const std::string& name) { return ui().getUIView(name) != nullptr; }

    // Opens the lobby and runs its first frame (which hands out the offline reward).
    UILobbyView& openLobby() {
        ui().OpenUI("UILobby");
        auto* lobby = dynamic_cast<UILobbyView*>(ui().getUIView("UILobby"));
        EXPECT_NE(lobby, nullptr);
        eng->runFrame(0.01);
        return *lobby;
    }

    // A null component counts as not shown, so an unbound handle needs no check by the caller.
    static bool shown(const engine::Component* c) { return c && c->gameObject().activeSelf(); }
    template <class T>
    static bool shown(const engine::Handle<T>& c) {
        return shown(c.get());
    }
    // An unbound handle gives "<missing>", which keeps it apart from a bound text that is empty.
    static std::string text(const engine::Handle<engine::Text>& t) { return t ? t->text() : "<missing>"; }
};

}  // namespace lobbytest
