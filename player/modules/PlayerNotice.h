#pragma once
// The player rules' ways out to the rest of the game: toasts, events, windows and the scene battle.
// Toasts and windows go to an installed receiver when one is set (tests, the headless run), else to the
// game's toast queue and window manager when those exist, else nowhere. The scene battle sits above the
// player folder, so it installs itself in BattleLink; until then it reads as never started.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/bigint/BigInteger.h"

struct PlayerNotice {
    // A refusal or information toast.
    static inline std::function<void(const std::string& text)> showTips;
    // The gain toast of one granted item.
    static inline std::function<void(int32_t itemId, const BigInteger& count)> addGainItemMessage;
    // The battle-point toast (rich text).
    static inline std::function<void(const std::string& text)> showSpecialTips;
    // Opens a window by its name.
    static inline std::function<void(const std::string& name)> openView;
    // Sees every event the rules broadcast, after the event bus (tests, the headless run).
    static inline std::function<void(const std::string& event)> broadcastObserver;

    static void tips(const std::string& text);
    static void gain(int32_t itemId, const BigInteger& count);
    static void special(const std::string& text);
    static void open(const std::string& name);
    // To the running engine's event bus, when one runs.
    static void broadcast(const std::string& event);
};

class PlyPlayer;

// The gear rules' unlock of a super equipment piece, which a won challenge of type 1 grants; installed by
// the gear rules, nothing happens until then.
struct GearLink {
    static inline std::function<void(PlyPlayer& player, int32_t superEquipId)> unlockSuperEquip;
};

// The scene battle as the numeric rules see it. BattleModule installs itself here when it is created.
struct BattleLink {
    // Seconds of the running scene battle; 0 while none runs.
    static inline std::function<float()> battleTime;
    // Asks the scene battle to move to a map.
    static inline std::function<void(int32_t mapType, int32_t id, int32_t level)> changeMap;
    // The player chose another main map: a running scene battle restarts on it.
    static inline std::function<void()> mapChosen;
    // Whether a scene battle runs (only a running one can fight an equipment tier).
    static inline std::function<bool()> isRunning;

    static float currentBattleTime() { return battleTime ? battleTime() : 0.0f; }
};
