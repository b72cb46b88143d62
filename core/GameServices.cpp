#include "core/GameServices.h"

namespace {

class NoServices final : public GameServices {
public:
    bool initMasterData() override { return false; }
    void checkFatalData() override {}
    bool initDataManager() override { return false; }
    bool checkGameVersion(TextCallback, TextCallback) override { return false; }
    void setStoreIds(const std::string&, const std::string&) override {}
    void setToken(const std::string&) override {}
    void login(const std::string&, const std::string&) override {}
    int platformNumber() override { return 1; }
    void initChannel() override {}
    void initPlayerModule() override {}
    void updatePlayerModule(float) override {}
    void updateSecondPlayerModule() override {}
    void getServerTime(TextCallback, TextCallback) override {}
    // False means not handed over, so GameManager::saveNow sets its flag again and the save stays
    // pending.
    bool requestSave() override { return false; }
    bool takeSaveFailure() override { return false; }
    void waitForSaves() override {}
    const UIConfig* uiConfig(const std::string&) override { return nullptr; }
    std::optional<std::string> itemName(int32_t) override { return std::nullopt; }
    std::string levelName(int32_t) override { return {}; }
};

}  // namespace

GameServices& GameServices::get() {
    static NoServices none;
    return installed() ? *installed() : none;
}
