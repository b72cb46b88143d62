/*
 * Prepares everything the game needs without starting it, so a test can still change the server's
 * switches or controls before boot() loads the first scene. From then on the game moves only as
 * frames run: each one polls the web client and then steps the engine, and pump() repeats this
 * until a condition holds. Tests judge the result by the requests the server received, the log and
 * the open windows. Settings, folders, store, services and singletons are shared by the whole
 * process, so SetUp points them at this test's own data and TearDown takes its part back.
 */
#pragma once
// The whole game side booting from scene 0 the way the executable does (real tables, templates, player,
// online services and windows) against the real companion server on a loopback port.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AppOutlets.h"
#include "app/AppServices.h"
#include "core/CoreComponents.h"
#include "core/GameConst.h"
#include "core/GameLaunch.h"
#include "core/GameManager.h"
#include "core/GameModule.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "online/ChannelManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/folders/Folders.h"
#include "platform/http/WebRequest.h"
#include "platform/settings/Settings.h"
#include "platform/store/Store.h"
#include "platform/widgets/Widgets.h"
#include "player/DataManager.h"
#include "player/modules/PlayerModule.h"
#include "server/GameServer.h"
#include "windows/WindowViews.h"

namespace windowstest {

class StartFixture : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::unique_ptr<server::GameServer> srv;
    // The game's services on a world without the battle's components; the fatal-data checks need the
    // whole game wired and have tests of their own.
    struct StartServices : AppServices {
        void checkFatalData() override {}
    } services;
    AppOutlets outlets;
    std::unique_ptr<engine::Engine> eng;
    // Plain log lines go here and every other level, warnings included, goes to errors, so an
    // empty errors list means that nothing but plain lines was logged.
    std::vector<std::string> logs;
    std::vector<std::string> errors;
    engine::LogListenerId listener = 0;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vk-windows-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // No desktop credential store in tests: nothing may reach one.
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        // Folders and the store are pointed into the temporary folder before any game code runs,
        // so a test neither reads nor changes the user's own data.
        platform::Folders::configure(dir / "data");
        platform::Store::openInstance(dir / "store.db");
        engine::Resources::setRoot(VORNAKEL_RESOURCE_DIR);
        platform::Settings& settings = platform::Settings::instance();
        // The second file does not exist, so settings of the person running the tests have no
        // effect.
        settings.load(platform::Settings::defaultsFile(), dir / "no-user-settings.json");
        server::ServerOptions options;
        options.dataDir = dir / "server";
        options.loginKeyPrefix = settings.getString("GameEncryptoKey");
        srv = std::make_unique<server::GameServer>(options);
        std::string error;
        ASSERT_TRUE(srv->start(&error)) << error;
        // The game finds the server through this setting, so it has to be in place before boot().
        settings.setString("CenterUrl", srv->baseUrl());
        listener = engine::Debug::addLogListener([this](const std::string& m, const std::string&, engine::LogType t) {
            (t == engine::LogType::Log ? logs : errors).push_back(m);
        });
        GameConst::Release();
        DataManager::Release();
        GameModule::Release();
        ChannelManager::Release();
        // Clears what an earlier boot in the same process left behind, so that this one starts as
        // a first launch.
        GameLaunch::ResetStartGame();
        eng = std::make_unique<engine::Engine>();
        // Widgets, components and views are registered before any scene is loaded, so that they
        // are known when boot() needs them.
        engine::registerWidgets();
        registerCoreComponents();
        // This and the next call hand over pointers to members of this fixture, which is why
        // TearDown installs null before they are destroyed.
        GameServices::install(&services);
        PlayerOutlets::install(&outlets);
        registerWindowViews();
    }

    void TearDown() override {
        // There may be no server if SetUp stopped early, and a test may have stopped it itself; in
        // both cases no connection is left to close.
        if (srv && srv->running()) closeIdleConnection();
        // The engine goes while the server, the services and the outlets are still there, in case
        // its objects use them on the way out.
        eng.reset();
        srv.reset();
        engine::Debug::removeLogListener(listener);
        PlayerOutlets::install(nullptr);
        GameServices::install(nullptr);
        GameLaunch::ResetStartGame();
        GameConst::Release();
        DataManager::Release();
        GameModule::Release();
        ChannelManager::Release();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // The web client keeps its connection open, which holds the server's stop back; a last request that
    // asks for the close ends it.
    void closeIdleConnection() {
        platform::WebRequest request;
        request.url = srv->baseUrl() + "gameapi/app2/vornakel/api/statistic/gettime/?token=x&";
        request.headers.emplace_back("Connection", "close");
        bool done = false;
        // An endpoint that the test left failing would otherwise spoil this last request as well.
        srv->clearControls();
        platform::WebClient::shared().start(request, [&](const platform::WebResult&) { done = true; });
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Bounded, so an answer that never comes delays the teardown by five seconds at most.
        while (!done && std::chrono::steady_clock::now() < giveUp) {
            platform::WebClient::shared().poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void boot() { eng->loadScene(0); }

    void frame() {
        // Polling first means that what an answer changes is already in place when the engine runs
        // the frame.
        platform::WebClient::shared().poll();
        eng->runFrame(1.0 / 60.0);
    }

    // Frames until done() holds; false when it never does (a hang guard, not a speed check).
    bool pump(const std::function<bool()>& done, int guardSeconds = 20) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(guardSeconds);
        // A condition that already holds returns true without a frame; after that it is tested
        // again after each frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Without the sleep that pump() has: 60 frames are one second of game time, however little
    // real time they take. It suits checks that something does not happen.
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // Keeps the order of arrival and any repeats, so a test can compare the whole sequence.
    std::vector<std::string> endpoints() const {
        std::vector<std::string> out;
        for (const server::ReceivedRequest& r : srv->received()) out.push_back(r.endpoint);
        return out;
    }

    // Matches the start of a line only, and only in logs; a message of a higher level is not found
    // here.
    bool logged(const std::string& prefix) const {
        for (const std::string& l : logs)
            if (l.rfind(prefix, 0) == 0) return true;
        return false;
    }

    UIBaseView* window(const std::string& name) const {
        // Asking for the instance or null keeps a test that looks early from creating the manager
        // itself; until there is one, no window is open.
        UIManager* ui = UIManager::InstanceOrNull();
        return ui ? ui->getUIView(name) : nullptr;
    }
};

}  // namespace windowstest
