#pragma once
// The game's answers to what core asks (GameServices): master data, the data manager, the game server and
// the channel, and the player module's ticks.

#include "core/GameServices.h"

class AppServices : public GameServices {
public:
    bool initMasterData() override;
    void checkFatalData() override;
    bool initDataManager() override;
    bool checkGameVersion(TextCallback onSuccess, TextCallback onFail) override;
    void setStoreIds(const std::string& tapGameId, const std::string& tapGameUrl) override;
    void setToken(const std::string& token) override;
    void login(const std::string& account, const std::string& password) override;
    int platformNumber() override;
    void initChannel() override;

    void initPlayerModule() override;
    void updatePlayerModule(float delta) override;
    void updateSecondPlayerModule() override;
    void getServerTime(TextCallback onSuccess, TextCallback onFail) override;

    bool requestSave() override;
    bool takeSaveFailure() override;
    void waitForSaves() override;

    const UIConfig* uiConfig(const std::string& uiName) override;
    std::optional<std::string> itemName(int32_t itemId) override;
    std::string levelName(int32_t rowId) override;
};
