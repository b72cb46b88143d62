/*
 * Fills the constants from the settings once, at construction, so a setting changed later does not
 * reach an existing instance.
 */
#include "core/GameConst.h"

#include "core/GameEvent.h"
#include "platform/engine/Engine.h"
#include "platform/settings/Settings.h"

namespace {

std::string settingOrEmpty(const char* key) {
    const platform::Settings& s = platform::Settings::instance();
    return s.has(key) ? s.getString(key) : std::string();
}

}  // namespace

// Members are initialised in declaration order, so CenterUrl has to stay declared above
// CenterAppPath, which is built from it.
GameConst::GameConst()
    : CenterUrl(settingOrEmpty("CenterUrl")),
      CenterAppPath(CenterUrl + "gameapi/app2/vornakel/"),
      GameEncryptoKey(settingOrEmpty("GameEncryptoKey")),
      SavePath(settingOrEmpty("SavePath")),
      GameUrlKey1(settingOrEmpty("GameUrlKey1")),
      tap_client_key(settingOrEmpty("tap_client_key")),
      tap_game_id(settingOrEmpty("tap_game_id")),
      tap_game_url(settingOrEmpty("tap_game_url")) {
    // These two do not stay empty: an absent or blank setting gets a built-in value.
    if (SavePath.empty()) SavePath = "r4zi896i";
    if (tap_game_id.empty()) tap_game_id = "735102";
}

void GameConst::Init() {
    engine::Debug::Log("GameConst init");
    if (engine::Engine* eng = engine::Engine::currentOrNull()) eng->events().markAsPermanent(GameEvent::OnSavePlayerData);
}
