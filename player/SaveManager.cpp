/*
 * Forwards every call to the single platform::Store instance and keeps no state of its own, so the
 * ordering between immediate and later writes is entirely the store's.
 */
#include "player/SaveManager.h"

#include <utility>

#include "platform/device/Device.h"

platform::LoadResult SaveManager::LoadData(std::string_view key) { return platform::Store::instance().load(key); }

platform::WriteResult SaveManager::SaveData(std::string_view key, std::string_view value) {
    return platform::Store::instance().save(key, value);
}

// Key and builder are moved on, so the store owns them afterwards; whatever `build` captures must
// still be valid when it runs on the writer thread.
void SaveManager::SaveDataLater(std::string key, std::function<std::string()> build) {
    platform::Store::instance().saveLater(std::move(key), std::move(build));
}

std::vector<platform::WriteOutcome> SaveManager::TakeOutcomes() { return platform::Store::instance().takeOutcomes(); }

void SaveManager::WaitForWrites() { platform::Store::instance().waitForWrites(); }

void SaveManager::QuitGame() { platform::quit(); }
