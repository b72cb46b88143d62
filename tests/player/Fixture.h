/*
 * Gives a test an empty data folder with a store opened in it, the settings, the master tables and
 * a device clock that stands still. SetUp releases the DataManager singleton last, so the first
 * Instance() call in a test starts from this state; TearDown releases it before the folder goes.
 * The game clock is reset on both sides, since its summed seconds are static and would reach the
 * next test.
 */
#pragma once
// A fresh data folder with the real store, the real settings and the real tables; a fixed device clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include <unistd.h>

#include "core/TimeUtils.h"
#include "masterdata/MasterManager.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Resources.h"
#include "platform/log/Log.h"
#include "platform/settings/Settings.h"
#include "platform/store/Store.h"
#include "player/DataManager.h"

// Readable big numbers in failure messages.
inline void PrintTo(const BigInteger& value, std::ostream* os) { *os << value.toString(); }

inline const std::filesystem::path kSourceDir = VORNAKEL_SOURCE_DIR;

class PlayerFixture : public ::testing::Test {
protected:
    static constexpr int64_t kStart = 1767225600;  // 2026-01-01 00:00:00 UTC

    void SetUp() override {
        // The tables stay loaded for the whole process, so a test that replaces them has to load
        // the real ones again.
        static bool tablesLoaded = false;
        if (!tablesLoaded) {
            engine::Resources::setRoot(kSourceDir / "resources");
            MasterManager::Instance().Init();
            tablesLoaded = true;
        }
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep test processes running side by side out of each other's
        // folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("vk-player-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // The user file does not exist in the emptied folder, so only the settings of the source
        // tree count.
        platform::Settings::instance().load(kSourceDir / "resources" / "settings.json", dir_ / "no-user.json");
        platform::Store::openInstance(dir_ / "vornakel.db");
        platform::setLogToStderr(false);
        clock_.setUtcSeconds(kStart);
        GameClockState::reset();
        DataManager::Release();
    }

    void TearDown() override {
        DataManager::Release();
        GameClockState::reset();
        std::filesystem::remove_all(dir_);
    }

    // Moves the game clock on by whole seconds.
    void advance(int seconds) { GameClockState::systemDeltaTime += seconds; }

    std::string saveKey() const { return platform::Settings::instance().getString("SavePath"); }
    std::string cipherKey() const { return platform::Settings::instance().getString("GameUrlKey1"); }
    std::string cipherIv() const { return platform::Settings::instance().getString("GameUrlIv"); }

    std::filesystem::path dir_;
    platform::FakeClock clock_;
    // Declared after clock_, which it refers to: members are built in this order and destroyed in
    // reverse.
    platform::ScopedClock scoped_{clock_};
};
