#pragma once
// The per-frame and per-second driver of the player record.

#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "platform/bigint/BigInteger.h"

class PlyPlayer;

class PlayerModule : public Singleton<PlayerModule> {
public:
    float thirtySecondTimer = 0;
    float autoSaveTimer = 0;
    float specialTipsTimer = 0;
    float specialTipsInterval = 0.1f;
    bool specialTipsState = false;
    BigInteger lastBattlePoint;
    // The game-clock second of the last one-second tick, to see an energy buff end between two ticks.
    int32_t lastSecondTime = 0;

    PlayerModule() = default;

    void Init() override;
    void onUpdate(float delta);
    void onUpdateSecond();
    void onThirtySecondUpdate();
    void onRankReportSuccess(const std::string& answer);
    void onRankReportFail(const std::string& error);
    void battlePointChange();
    // The buff counts only when properties are derived, so its end takes one recalculation of its own.
    void checkEnergyBuffEnd(PlyPlayer& player);

    // Task and honour progress, to the task rules through the player's outlets.
    void doTask(int32_t type, const BigInteger& amount, int32_t param);
    void doHonor(int32_t type, const BigInteger& amount, int32_t param);
};
