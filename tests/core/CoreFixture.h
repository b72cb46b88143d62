/*
 * Gives each test its own resource folder and engine and puts shared static state back to a known
 * start. SetUp prepares the folder, log listener, component registrations and hooks before it
 * creates the engine; TearDown destroys the engine first and then undoes the rest. In between, a
 * test adds window rows and templates, builds the window root if it needs one, and advances time
 * with frames.
 */
#pragma once
// A fresh engine with the window root of the boot scene, a window table of test rows, a resource folder
// holding copies of the real scenes and templates plus test templates, and the engine's log captured.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreComponents.h"
#include "core/GameLaunch.h"
#include "core/GameModule.h"
#include "core/GameManager.h"
#include "core/NoticeManager.h"
#include "core/TimeUtils.h"
#include "core/UIManager.h"
#include "core/UIConfig.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Widgets.h"

class CoreFixture : public ::testing::Test {
protected:
    std::filesystem::path root;
    std::unique_ptr<engine::Engine> eng;
    // The window lookup hands out pointers into this map. Adding other rows leaves them valid,
    // since map elements don't move, but writing a name again changes the row behind a pointer
    // already given out.
    std::map<std::string, UIConfig> rows;
    std::vector<std::string> logs;
    // Receives every message whose type isn't plain Log, not only errors.
    std::vector<std::string> errors;
    engine::LogListenerId listener = 0;

    void SetUp() override {
        // The process id and test name keep test processes that run side by side out of each
        // other's folders. A folder left under the same name is removed first, so the copies start
        // from nothing.
        root = std::filesystem::temp_directory_path() /
               ("vk-core-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        const std::filesystem::path real = std::filesystem::path(VORNAKEL_SOURCE_DIR) / "resources";
        std::filesystem::create_directories(root);
        std::filesystem::copy(real / "Scenes", root / "Scenes", std::filesystem::copy_options::recursive);
        std::filesystem::copy(real / "Prefabs", root / "Prefabs", std::filesystem::copy_options::recursive);
        engine::Resources::setRoot(root);
        // The listener captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        listener = engine::Debug::addLogListener([this](const std::string& m, const std::string&, engine::LogType t) {
            (t == engine::LogType::Log ? logs : errors).push_back(m);
        });
        engine::registerWidgets();
        registerCoreComponents();
        // The hooks are reached through static functions and outlive a single test. Emptying them
        // keeps a callback set by an earlier test, and whatever it captured, from being called
        // here.
        GameLaunch::hooks() = {};
        GameModule::hooks() = {};
        GameManager::saveHook() = {};
        GameManager::saveFailedHook() = {};
        GameManager::saveWaitHook() = {};
        NoticeManager::itemNameLookup() = {};
        GameLaunch::ResetStartGame();
        GameModule::Release();
        GameClockState::reset();
        eng = std::make_unique<engine::Engine>();
        UIManager::configLookup() = [this](const std::string& name) -> const UIConfig* {
            auto it = rows.find(name);
            return it == rows.end() ? nullptr : &it->second;
        };
        addRow("UINotice", "TopLayer", "UINoticeView", "Prefabs/UI/UINotice");
    }

    void TearDown() override {
        // The engine goes first, while the listener, window lookup and resource folder are still
        // in place for anything its destruction touches. The resource root is moved away before
        // the folder is deleted.
        eng.reset();
        engine::Debug::removeLogListener(listener);
        UIManager::configLookup() = {};
        engine::Resources::setRoot(VORNAKEL_RESOURCE_DIR);
        std::filesystem::remove_all(root);
    }

    void addRow(const std::string& name, const std::string& layer, const std::string& view, const std::string& path) {
        UIConfig row;
        row.name = name;
        row.layer = layer;
        row.view = view;
        row.prefab_path = path;
        rows[name] = row;
    }

    // The path is relative to the root and has no extension; missing folders are created. The
    // stream is a temporary, so the text is written and closed by the end of its statement.
    // Clearing the cache makes a template rewritten under the same path take effect.
    void writeTemplate(const std::string& path, const std::string& json) {
        const std::filesystem::path file = root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
        engine::Resources::clearCache();
    }

    // The boot scene's window root and input dispatcher, without its launcher.
    void makeUIRoot() {
        // Anchors from 0 to 1 with size 0 stretch a layer over its whole parent. The layer names
        // are the values that addRow takes as layer, such as TopLayer for UINotice.
        auto t = engine::Template::parse(R"({"name": "UIRoot", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
          "children": [{"name": "UICamera"},
            {"name": "SceneLayer", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
            {"name": "BackgroudLayer", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
            {"name": "NormalLayer", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
            {"name": "BattleLayer", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
            {"name": "InfoLayer", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
            {"name": "TipLayer", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
            {"name": "TopLayer", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}}]})",
                                         "test UIRoot");
        eng->instantiate(*t);
        eng->createObject("EventSystem");
    }

    void frames(int count, double dt) {
        for (int i = 0; i < count; ++i) eng->runFrame(dt);
    }

    // Counts exact matches of the whole message among plain logs; text that only contains the
    // wanted string doesn't count.
    int countLogs(const std::string& text) const {
        int n = 0;
        for (const auto& l : logs)
            if (l == text) ++n;
        return n;
    }
};
