#pragma once
// Names of the events on the event bus. Events carry no arguments.

#include <string>

struct GameEvent {
    static inline const std::string OnSavePlayerData = "OnSavePlayerData";  // permanent on the bus
    static inline const std::string OnUILobbyRefresh = "OnUILobbyRefresh";
    static inline const std::string OnUILobbyRefreshBattleLog = "OnUILobbyRefreshBattleLog";
    static inline const std::string OnUILobbyRefreshTalent = "OnUILobbyRefreshTalent";
    static inline const std::string OnUIAdvertiseRefresh = "OnUIAdvertiseRefresh";
    static inline const std::string OnUIShopRefresh = "OnUIShopRefresh";
    static inline const std::string OnUIBagRefresh = "OnUIBagRefresh";
};
