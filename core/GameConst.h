#pragma once
// Build constants. The addresses, keys and store identifiers are settings (resources/settings.json), read
// when the instance is made; a setting that is absent leaves its constant empty.

#include <string>

#include "core/Singleton.h"

class GameConst : public Singleton<GameConst> {
public:
    std::string CenterUrl;
    std::string CenterAppPath;
    std::string GameEncryptoKey;
    std::string SavePath;
    std::string GameUrlKey1;
    std::string tap_client_key;
    std::string tap_game_id;
    std::string tap_game_url;
    float FullRate = 10000.0f;
    float HookNeedLevel = 10.0f;

    GameConst();

    // Logs "GameConst init" and keeps the save event's listeners across scene loads.
    void Init() override;
};
