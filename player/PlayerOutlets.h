#pragma once
// The player rules' ways out to the rest of the game: toasts, windows and events, the task, honour and
// ranking reports, adverts, and the gear rules' unlock that a won challenge grants. app/ installs the one
// implementation at start-up. Toasts, windows and events reach the game's own toast queue, window manager
// and event bus (when those exist) unless an implementation takes them; the ways out to layers above the
// player record are its own to give. Until one is installed those do nothing.

#include <cstdint>
#include <string>

#include "core/Installable.h"
#include "platform/bigint/BigInteger.h"

class PlyPlayer;

class PlayerOutlets : public Installable<PlayerOutlets> {
public:
    virtual ~PlayerOutlets() = default;

    // The installed instance, or one that only reaches the toast queue, window manager and event bus.
    static PlayerOutlets& get();

    // ---- Toasts and windows
    // A refusal or information toast.
    virtual void tip(const std::string& text);
    // The gain toast of one granted item.
    virtual void gained(int32_t itemId, const BigInteger& count);
    // The battle-point toast (rich text).
    virtual void battlePointTip(const std::string& text);
    virtual void openWindow(const std::string& name);

    // ---- Events, to the running engine's event bus.
    virtual void broadcast(const std::string& event);
    // Asks for the player record to be written: broadcasts "OnSavePlayerData".
    void requestSave();

    // ---- Task, honour and ranking progress
    virtual void taskProgress(int32_t type, const BigInteger& amount, int32_t param) = 0;
    virtual void honorProgress(int32_t type, const BigInteger& amount, int32_t param) = 0;
    virtual void reportRank() = 0;

    // ---- Adverts: plays one through the advert mediation, or through the store's own adverts.
    virtual void playAd(int32_t adType) = 0;
    virtual void playTapAd(int32_t adType) = 0;

    // ---- The gear rules' unlock of a super equipment piece, which a won challenge of type 1 grants.
    virtual void unlockSuperEquip(PlyPlayer& player, int32_t superEquipId) = 0;
};

// Task progress then honour progress with the same finish type and amount.
void reportProgress(int32_t type, const BigInteger& amount);
