/*
 * Gives each test the same starting state and captures what the rules emit. SetUp loads the tables
 * once, pins the time and puts a new player into the DataManager singleton, which the rules and
 * the helpers here both reach. The recorders belong to the fixture object, so they start empty
 * with every test, while the singletons outlive it and must be released in TearDown.
 */
#pragma once
// The real tables, a fixed clock, a fresh player in the data manager, and what the rules send out:
// toasts, gain toasts, events, task progress and skill reloads.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/GameEvent.h"
#include "core/TimeUtils.h"
#include "masterdata/MasterManager.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Resources.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "player/DataManager.h"
#include "player/gear/GearRules.h"
#include "player/modules/PlayerModule.h"
#include "player/modules/PlyPlayerRules.h"
#include "tests/support/Recorders.h"

class GearFixture : public ::testing::Test {
protected:
    static constexpr int64_t kStart = 1767225600 + 12 * 3600;  // 2026-01-01 12:00:00 UTC

    static void loadRealTables() {
        engine::Resources::setRoot(std::filesystem::path(VORNAKEL_SOURCE_DIR) / "resources");
        MasterManager::Release();
        MasterManager::Instance().Init();
    }

    void SetUp() override {
        // The tables stay loaded for the whole process, so a test that changed a row would affect
        // the ones after it.
        static bool loaded = false;
        if (!loaded) {
            loadRealTables();
            loaded = true;
        }
        platform::setLogToStderr(false);
        clock_.setUtcSeconds(kStart);
        GameClockState::reset();
        // Set after reset(), so that the reset can't overwrite it.
        GameClockState::serverTime = kStart;
        DataManager::Release();
        PlayerModule::Release();
        DataManager::Instance().player = PlyPlayer::Create();
        // Drops events raised while the player was being set up, so saves() counts only the test's
        // own.
        events.clear();
    }

    void TearDown() override {
        DataManager::Release();
        PlayerModule::Release();
        GameClockState::reset();
    }

    PlyPlayer& player() { return DataManager::Instance().player; }
    BigInteger held(int32_t id) { return getItemCount(player(), id); }
    int saves() const {
        int n = 0;
        for (const std::string& e : events) n += e == GameEvent::OnSavePlayerData;
        return n;
    }
    // The toasts shown since the last call.
    std::vector<std::string> takeTips() { return std::exchange(tips, {}); }

    RecordingOutlets outlets;
    RecordingBattleLink battle;
    // These references bind to the recorders, which must therefore be declared above them.
    std::vector<std::string>& tips = outlets.tips;
    std::vector<std::pair<int32_t, BigInteger>>& gains = outlets.gains;
    std::vector<std::string>& events = outlets.events;
    std::vector<std::pair<int32_t, BigInteger>>& progress = outlets.tasks;
    int& syncs = battle.syncs;
    platform::FakeClock clock_;
    // Declared after clock_, so it is destroyed first and never outlives the clock it installs.
    platform::ScopedClock scoped_{clock_};
};

using Tips = std::vector<std::string>;
using Draw = platform::ScriptedRandom::Draw;
