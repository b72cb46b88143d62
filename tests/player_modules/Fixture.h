/*
 * Gives each test a new player and two clocks that start at the same fixed second, with recording
 * outlets in place of the real receivers. SetUp builds this state and TearDown drops the
 * singletons, so no test inherits another's player. Time stands still until a test moves it:
 * advance shifts the game clock and leaves the device clock behind, so the two can differ on
 * purpose.
 */
#pragma once
// The real tables, a fixed device clock and game clock, a fresh player, and the toasts and events the
// rules send, captured.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/TimeUtils.h"
#include "masterdata/MasterManager.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Resources.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "player/DataManager.h"
#include "player/modules/PlayerModule.h"
#include "player/modules/PlyPlayerRules.h"
#include "tests/support/Recorders.h"

class RulesFixture : public ::testing::Test {
protected:
    static constexpr int64_t kStart = 1767225600 + 12 * 3600;  // 2026-01-01 12:00:00 UTC

    void SetUp() override {
        static bool tablesLoaded = false;
        // The tables stay loaded for the whole process, so a test that edits a row must put it
        // back.
        if (!tablesLoaded) {
            engine::Resources::setRoot(std::filesystem::path(VORNAKEL_SOURCE_DIR) / "resources");
            MasterManager::Instance().Init();
            tablesLoaded = true;
        }
        platform::setLogToStderr(false);
        clock_.setUtcSeconds(kStart);
        GameClockState::reset();
        GameClockState::serverTime = kStart;
        DataManager::Release();
        PlayerModule::Release();
        DataManager::Instance().player = PlyPlayer::Create();
    }

    void TearDown() override {
        DataManager::Release();
        PlayerModule::Release();
        GameClockState::reset();
    }

    PlyPlayer& player() { return DataManager::Instance().player; }
    void advance(int seconds) { GameClockState::systemDeltaTime += seconds; }
    int count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events) n += e == event;
        return n;
    }
    static void setProperty(PlyPlayer& p, int32_t id, const BigInteger& value) {
        p.property_array.set(id, PlyProperty::Create(id, value));
    }

    RecordingOutlets outlets;
    std::vector<std::string>& tips = outlets.tips;
    std::vector<std::pair<int32_t, BigInteger>>& gains = outlets.gains;
    std::vector<std::string>& events = outlets.events;
    platform::FakeClock clock_;
    // Declared after clock_, so it is built once that clock exists and is gone before the clock is
    // destroyed.
    platform::ScopedClock scoped_{clock_};
};
