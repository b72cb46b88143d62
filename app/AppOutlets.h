#pragma once
// The game's ways out of the player rules (PlayerOutlets) and the grant of a watched advert (AdvertGrant):
// the task rules, the ranking report, the advert channel and the gear rules. Toasts, windows and events
// keep PlayerOutlets' own way to the toast queue, window manager and event bus.

#include "online/AdvertGrant.h"
#include "player/PlayerOutlets.h"

class AppOutlets final : public PlayerOutlets {
public:
    void taskProgress(int32_t type, const BigInteger& amount, int32_t param) override;
    void honorProgress(int32_t type, const BigInteger& amount, int32_t param) override;
    void reportRank() override;
    void playAd(int32_t adType) override;
    void playTapAd(int32_t adType) override;
    void unlockSuperEquip(PlyPlayer& player, int32_t superEquipId) override;
};

class AppAdvertGrant final : public AdvertGrant {
public:
    void watched(bool isFree, const std::string& adExtraInfo, int32_t adType) override;
};
