/*
 * Gives each test its own server, engine and temporary folder, with helpers that carry requests
 * through. Requests move on as frame() polls the web client and then runs the engine, so a test
 * waits by running frames through pump() or settle(), never by sleeping alone. The game's
 * singletons outlive a test, so they are released both before it and after it. Teardown has an
 * order to keep: the idle connection is closed first, then the engine goes, then the server, then
 * the log listener.
 */
#pragma once
// The real tables, templates and window manager, a fresh player, and the real companion server on a
// loopback port with accounts logged in through the game's own requests.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "WindowWorld.h"
#include "core/CoreComponents.h"
#include "core/GameConst.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "online/HttpAnswers.h"
#include "online/HttpModule.h"
#include "online/SimpleHttp.h"
#include "platform/engine/Engine.h"
#include "platform/http/WebRequest.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/settings/Settings.h"
#include "platform/widgets/Widgets.h"
#include "player/DataManager.h"
#include "player/modules/PlayerModule.h"
#include "server/GameServer.h"
#include "windows/WindowViews.h"

namespace socialtest {

class SocialFixture : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::unique_ptr<server::GameServer> srv;
    windowtest::TableWindows services;
    RecordingOutlets outlets;
    std::unique_ptr<engine::Engine> eng;
    // This and the next are aliases of the lists in outlets, not copies: clearing one clears what
    // the outlets have recorded.
    std::vector<std::string>& tips = outlets.tips;
    std::vector<std::string>& events = outlets.events;
    std::vector<std::string> logs;
    engine::LogListenerId listener = 0;

    void SetUp() override {
        windowtest::loadGame();
        // mkdtemp writes the final name over the six X's, so it needs a mutable buffer, and each
        // test gets a folder of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "vk-social-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        platform::Settings& settings = platform::Settings::instance();
        // The second file does not exist in the new folder, so only the defaults apply.
        settings.load(platform::Settings::defaultsFile(), dir / "no-user-settings.json");
        server::ServerOptions options;
        options.dataDir = dir / "server";
        // Both sides take the prefix from the same setting, so that they agree on it at login.
        options.loginKeyPrefix = settings.getString("GameEncryptoKey");
        srv = std::make_unique<server::GameServer>(options);
        std::string error;
        ASSERT_TRUE(srv->start(&error)) << error;
        // The address comes from the running server, so this has to follow start().
        settings.setString("CenterUrl", srv->baseUrl());
        GameConst::Release();
        DataManager::Release();
        PlayerModule::Release();
        DataManager::Instance().player = PlyPlayer::Create();
        // The listener captures this fixture, so it must be removed before the fixture is
        // destroyed.
        listener = engine::Debug::addLogListener(
            [this](const std::string& m, const std::string&, engine::LogType) { logs.push_back(m); });
        eng = std::make_unique<engine::Engine>();
        windowtest::createWindowRoot(*eng);
    }

    void TearDown() override {
        // gtest runs TearDown even when an ASSERT ended SetUp early, so there may be no server
        // here.
        if (srv && srv->running()) closeIdleConnection();
        eng.reset();
        srv.reset();
        engine::Debug::removeLogListener(listener);
        GameConst::Release();
        DataManager::Release();
        PlayerModule::Release();
        std::error_code ec;
        // With an error code given, a folder that cannot be removed does not throw out of the
        // teardown.
        std::filesystem::remove_all(dir, ec);
    }

    // The web client keeps its connection open, which would hold the server's stop back.
    void closeIdleConnection() {
        platform::WebRequest request;
        request.url = srv->baseUrl() + "gameapi/app2/vornakel/api/statistic/gettime/?token=x&";
        request.headers.emplace_back("Connection", "close");
        bool done = false;
        // A failure or delay that the test left set would otherwise hit this request too.
        srv->clearControls();
        platform::WebClient::shared().start(request, [&](const platform::WebResult&) { done = true; });
        // The callback writes to a local variable, so the loop waits for it, but for five seconds
        // at most, so that a lost answer cannot hang the run.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done && std::chrono::steady_clock::now() < giveUp) {
            platform::WebClient::shared().poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void frame() {
        platform::WebClient::shared().poll();
        eng->runFrame(1.0 / 60.0);
    }

    // Frames until done() holds; false when it never does (a hang guard, not a speed check).
    bool pump(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The condition is tested before the first frame, so one that already holds costs no
        // frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Frames until every queued request has been answered and handled.
    bool settle() {
        return pump([] {
            SimpleHttp* http = SimpleHttp::InstanceOrNull();
            // m_info is the request under way and the queue holds those waiting, so both must be
            // empty. With nothing queued yet this holds at once, which is why a test runs a
            // frame() after opening a window that sends its request.
            return http == nullptr || (!http->m_info && http->_infoQueue.empty());
        });
    }

    // Logs an account in through the game's login request; its token becomes the game's token.
    void loginAs(const std::string& account) {
        std::string token;
        HttpModule::login(
            account, "secret-" + account,
            [&](const std::string& text) { token = HttpAnswers::readLogin(platform::parseJson(text)).token; },
            [](const std::string& error) { ADD_FAILURE() << "login failed: " << error; });
        // The token is filled in while these frames run; waiting here also keeps the reference
        // captured by the callback valid.
        ASSERT_TRUE(settle());
        ASSERT_FALSE(token.empty());
        DataManager::Instance().token = token;
    }

    int countSent(const std::string& endpoint) const {
        int n = 0;
        // The comparison adds 1 or 0. It counts what the server has received since its record was
        // last cleared.
        for (const server::ReceivedRequest& r : srv->received()) n += r.endpoint == endpoint;
        return n;
    }

    PlyPlayer& player() { return DataManager::Instance().player; }
    UIManager& ui() { return UIManager::Instance(); }
    // An empty handle gives a text that no label is expected to have, so the comparison fails
    // instead of the test crashing.
    static std::string text(const engine::Handle<engine::Text>& t) { return t ? t->text() : "<missing>"; }
};

}  // namespace socialtest
