#pragma once
// What core asks of the layers above it: the start-up steps of master data, the player record, the online
// services and the channel; the player module's ticks and the server clock; the writes of the player
// record; and the names and window rows that live in master data. app/ installs the one implementation at
// start-up; until one is installed every step reads as not there (start-up stops before master data,
// nothing is saved, every lookup finds nothing).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Installable.h"

class UIConfig;

// One answer of one request.
using TextCallback = std::function<void(const std::string&)>;

class GameServices : public Installable<GameServices> {
public:
    virtual ~GameServices() = default;

    // The installed instance, or one that does nothing and finds nothing.
    static GameServices& get();

    // ---- Start-up. The three required steps return false when their subsystem is not there: start-up stops.
    virtual bool initMasterData() = 0;  // loads every table, the window table among them
    // Data the game cannot run with throws (a StartupCheckError naming file and row, key or node, or the
    // setting); runs once the tables are loaded and before anything reads the save.
    virtual void checkFatalData() = 0;
    virtual bool initDataManager() = 0;  // the player record from the save or a new player
    virtual bool checkGameVersion(TextCallback onSuccess, TextCallback onFail) = 0;
    virtual void setStoreIds(const std::string& tapGameId, const std::string& tapGameUrl) = 0;
    virtual void setToken(const std::string& token) = 0;
    virtual void login(const std::string& account, const std::string& password) = 0;  // answer not awaited
    virtual int platformNumber() = 0;
    virtual void initChannel() = 0;

    // ---- The lobby's ticks of the player module, and the server clock.
    virtual void initPlayerModule() = 0;
    virtual void updatePlayerModule(float delta) = 0;
    virtual void updateSecondPlayerModule() = 0;
    virtual void getServerTime(TextCallback onSuccess, TextCallback onFail) = 0;

    // ---- Saves. requestSave hands the player over to be written off the frame, false when nothing was
    // handed over; takeSaveFailure tells, once, that a save handed over failed; waitForSaves returns when
    // every save handed over is committed.
    virtual bool requestSave() = 0;
    virtual bool takeSaveFailure() = 0;
    virtual void waitForSaves() = 0;

    // ---- Master data.
    virtual const UIConfig* uiConfig(const std::string& uiName) = 0;
    // The item's name in its quality colour, or nothing when the item is not in the table.
    virtual std::optional<std::string> itemName(int32_t itemId) = 0;
    // The name piece of a stage title by level-name row id, "" when there is no such row.
    virtual std::string levelName(int32_t rowId) = 0;
};
