#pragma once
// The device's save store under the game's keys.

#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "platform/store/Store.h"

class SaveManager : public Singleton<SaveManager> {
public:
    // Absent when the store has no such key; an Error when it could not be read.
    platform::LoadResult LoadData(std::string_view key);
    // Replaces any earlier value in one committed write; the result says whether it was stored.
    platform::WriteResult SaveData(std::string_view key, std::string_view value);
    // Asks the application to close.
    void QuitGame();
};
