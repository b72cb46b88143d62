#pragma once
// The device's save store under the game's keys.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "platform/store/Store.h"

class SaveManager : public Singleton<SaveManager> {
public:
    // Absent when the store has no such key; an Error when it could not be read. Writes of the key still
    // under way are waited for.
    platform::LoadResult LoadData(std::string_view key);
    // Replaces any earlier value in one committed write, after everything handed over before; the result
    // says whether it was stored.
    platform::WriteResult SaveData(std::string_view key, std::string_view value);
    // Hands a write to the store's writer thread, which builds the value with `build` and commits it; a
    // waiting write of the same key is replaced. Its outcome comes through TakeOutcomes.
    void SaveDataLater(std::string key, std::function<std::string()> build);
    std::vector<platform::WriteOutcome> TakeOutcomes();
    void WaitForWrites();
    // Asks the application to close.
    void QuitGame();
};
