/*
 * Answers core's requests by passing each one to the singleton or free function that does the
 * work. The object has no state of its own: the token, store ids and save state live in
 * DataManager, and the rows in MasterManager. The server requests give their results through the
 * two callbacks, while the lookups answer at once.
 */
#include "app/AppServices.h"

#include <stdexcept>
#include <string>

#include "battle/BattleTemplates.h"
#include "core/SettingsCheck.h"
#include "core/StartupChecks.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RequiredRows.h"
#include "online/ChannelManager.h"
#include "online/HttpModule.h"
#include "online/OnlineStartup.h"
#include "platform/settings/Settings.h"
#include "player/DataManager.h"
#include "player/modules/PlayerModule.h"

bool AppServices::initMasterData() {
    MasterManager::Instance().Init();
    // The answer is true whenever Init returns, so only an exception could tell the caller of a
    // failure.
    return true;
}

void AppServices::checkFatalData() {
    namedCheck("settings", [] { checkSettings(platform::Settings::instance()); });
    // This check reads MasterManager, so initMasterData has to come before it.
    namedCheck("required rows", [] { checkRequiredRows(MasterManager::Instance()); });
    namedCheck("battle templates", [] {
        // An empty name means no template is missing; otherwise the exception carries the name.
        if (const std::string missing = BattleTemplates::firstMissing(); !missing.empty())
            throw std::runtime_error("the battle template \"" + missing + "\" does not load");
    });
}

bool AppServices::initDataManager() {
    DataManager::Instance().Init();
    return true;
}

bool AppServices::checkGameVersion(TextCallback onSuccess, TextCallback onFail) {
    HttpModule::checkGameVersion(std::move(onSuccess), std::move(onFail));
    // True says only that the request was handed on; the verdict on the version comes through the
    // callbacks.
    return true;
}

void AppServices::setStoreIds(const std::string& tapGameId, const std::string& tapGameUrl) {
    // A reference, so the two writes land in DataManager's own record and not in a copy.
    GameInfo& info = DataManager::Instance().gameInfo;
    info.tap_game_id = tapGameId;
    info.tap_game_url = tapGameUrl;
}

void AppServices::setToken(const std::string& token) { DataManager::Instance().token = token; }

void AppServices::login(const std::string& account, const std::string& password) { deviceLogin(account, password); }

int AppServices::platformNumber() { return DataManager::Instance().platform; }

void AppServices::initChannel() { ChannelManager::Instance().Init(); }

void AppServices::initPlayerModule() { PlayerModule::Instance().Init(); }

void AppServices::updatePlayerModule(float delta) { PlayerModule::Instance().onUpdate(delta); }

void AppServices::updateSecondPlayerModule() { PlayerModule::Instance().onUpdateSecond(); }

void AppServices::getServerTime(TextCallback onSuccess, TextCallback onFail) {
    HttpModule::getServerTime(std::move(onSuccess), std::move(onFail));
}

bool AppServices::requestSave() { return DataManager::Instance().requestSave(); }

bool AppServices::takeSaveFailure() { return DataManager::Instance().takeSaveFailure(); }

void AppServices::waitForSaves() { DataManager::Instance().waitForSaves(); }

const UIConfig* AppServices::uiConfig(const std::string& uiName) { return MasterManager::Instance().GetUIConfig(uiName); }

std::optional<std::string> AppServices::itemName(int32_t itemId) {
    // The row is tested first, so an unknown id gives nullopt and not a made-up name.
    if (!MasterManager::Instance().getItem(itemId)) return std::nullopt;
    return MasterManager::Instance().getItemNameWithColor(itemId);
}

std::string AppServices::levelName(int32_t rowId) {
    const MstLevelName* row = MasterManager::Instance().getLevelName(rowId);
    // An unknown row gives an empty string, which the caller can't tell from a row with an empty
    // name.
    return row ? row->name : std::string();
}
