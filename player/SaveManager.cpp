#include "player/SaveManager.h"

#include "platform/device/Device.h"

platform::LoadResult SaveManager::LoadData(std::string_view key) { return platform::Store::instance().load(key); }

platform::WriteResult SaveManager::SaveData(std::string_view key, std::string_view value) {
    return platform::Store::instance().save(key, value);
}

void SaveManager::QuitGame() { platform::quit(); }
