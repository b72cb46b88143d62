#pragma once
// The real companion server on a loopback port, a live engine, and the settings pointed at that server.
// pump() drives the game side the way the host loop does: poll the web client, run a frame.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AppServices.h"
#include "core/GameConst.h"
#include "platform/engine/Engine.h"
#include "platform/http/WebRequest.h"
#include "platform/settings/Settings.h"
#include "platform/store/Store.h"
#include "player/DataManager.h"
#include "server/GameServer.h"

namespace onlinetest {

inline std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vk-online-test-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    return pattern;
}

// Every engine log line, for checks on what reaches the log.
// The game's start-up steps of the online layer, on a player and tables the test sets up itself: master
// data and the data manager are taken as there, their data is not checked, and no window row is found.
class OnlineSteps : public AppServices {
public:
    bool initMasterData() override { return true; }
    void checkFatalData() override {}
    bool initDataManager() override { return true; }
    const UIConfig* uiConfig(const std::string&) override { return nullptr; }
};

class EngineLog {
public:
    EngineLog() {
        id_ = engine::Debug::addLogListener(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                lines.push_back({message, type});
            });
    }
    ~EngineLog() { engine::Debug::removeLogListener(id_); }
    struct Line {
        std::string text;
        engine::LogType type;
    };
    int count(const std::string& part) const {
        int n = 0;
        for (const Line& l : lines) n += l.text.find(part) != std::string::npos;
        return n;
    }
    bool anyContains(const std::string& part) const { return count(part) > 0; }
    std::vector<Line> lines;

private:
    engine::LogListenerId id_ = 0;
};

class OnlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = freshFolder();
        platform::Store::openInstance(dir / "store.db");
        platform::Settings& settings = platform::Settings::instance();
        settings.load(platform::Settings::defaultsFile(), dir / "no-user-settings.json");
        server::ServerOptions options;
        options.dataDir = dir / "server";
        options.loginKeyPrefix = settings.getString("GameEncryptoKey");
        srv = std::make_unique<server::GameServer>(options);
        std::string error;
        ASSERT_TRUE(srv->start(&error)) << error;
        settings.setString("CenterUrl", srv->baseUrl());
        GameConst::Release();
        DataManager::Release();
        eng = std::make_unique<engine::Engine>();
    }

    void TearDown() override {
        closeIdleConnection();
        eng.reset();
        srv.reset();
        GameConst::Release();
        DataManager::Release();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // The web client keeps its connection to the server open, which holds the server's stop back for its
    // keep-alive wait; one last request that asks for the close ends it.
    void closeIdleConnection() {
        platform::WebRequest request;
        request.url = srv->baseUrl() + "gameapi/app2/vornakel/api/statistic/gettime/?token=x&";
        request.headers.emplace_back("Connection", "close");
        bool done = false;
        srv->clearControls();
        platform::WebClient::shared().start(request, [&](const platform::WebResult&) { done = true; });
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

    // Runs frames until done() holds; false when it never does (a hang guard, not a speed check).
    bool pump(const std::function<bool()>& done, int guardSeconds = 20) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(guardSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::string endpointUrl(const std::string& path) const { return GameConst::Instance().CenterAppPath + path; }

    std::filesystem::path dir;
    std::unique_ptr<server::GameServer> srv;
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace onlinetest
