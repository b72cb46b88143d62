/*
 * Drives the player's time-based rules. onUpdateSecond runs the checks and one second of battle,
 * counts online time, and from its own counters reports the rank every 30 calls and requests a
 * save every 10. battlePointChange and onUpdate work as a pair: the first remembers the battle
 * points and opens a short window, the second closes it and shows the net difference.
 */
#include "player/modules/PlayerModule.h"

#include "core/CommonUtil.h"
#include "platform/log/Log.h"
#include "player/DataManager.h"
#include "player/PlayerOutlets.h"
#include "player/modules/PlyPlayerRules.h"

void PlayerModule::Init() { platform::logInfo("PlayerModule init"); }

void PlayerModule::onUpdate(float delta) {
    if (!specialTipsState) return;
    specialTipsTimer += delta;
    if (specialTipsTimer < specialTipsInterval) return;
    specialTipsTimer = 0;
    specialTipsState = false;
    const BigInteger& now = DataManager::Instance().player.battle_point;
    if (now > lastBattlePoint)
        PlayerOutlets::get().battlePointTip("<color=#4EFF00>战力提高  " + CommonUtil::FormatNumber(now - lastBattlePoint) + "</color>");
    else if (now < lastBattlePoint)
        PlayerOutlets::get().battlePointTip("<color=#FF1100>战力降低  " + CommonUtil::FormatNumber(lastBattlePoint - now) + "</color>");
}

void PlayerModule::onUpdateSecond() {
    PlyPlayer& player = DataManager::Instance().player;
    checkOnCrossDay(player);
    checkTowerReward(player);
    checkAutoBoxReward(player);
    checkOreHome(player);
    checkHalo(player);
    checkEnergyBuffEnd(player);
    // Runs after checkEnergyBuffEnd, so this second's duel already uses the properties
    // recalculated for an ended buff.
    checkBattle(player, 1, nullptr, nullptr, false);
    player.daily_online_time += 1;
    player.history_online_time += 1;
    checkPerSecond(player);
    thirtySecondTimer += 1;
    if (thirtySecondTimer >= 30) {
        thirtySecondTimer = 0;
        onThirtySecondUpdate();
    }
    autoSaveTimer += 1;
    if (autoSaveTimer >= 10) {
        autoSaveTimer = 0;
        PlayerOutlets::get().requestSave();
    }
}

void PlayerModule::onThirtySecondUpdate() {
    PlayerOutlets::get().reportRank();
}

void PlayerModule::onRankReportSuccess(const std::string&) {}

void PlayerModule::onRankReportFail(const std::string&) {}

void PlayerModule::battlePointChange() {
    // Must be called before the new value is stored. Later calls inside the window keep the first
    // value, so 1000 to 1200 to 1150 shows one gain of 150.
    if (specialTipsState) return;
    specialTipsState = true;
    lastBattlePoint = DataManager::Instance().player.battle_point;
    specialTipsTimer = 0;
}

void PlayerModule::checkEnergyBuffEnd(PlyPlayer& player) {
    const int32_t now = CommonUtil::GetCurrentTime();
    const int32_t end = player.advertise_info.energy_buff_end_time;
    // Fires on the tick that crosses the end: with end 150, a step from 149 to 150 does, and so
    // does a jump from 100 to 300, but the tick after does not.
    if (lastSecondTime < end && end <= now) player.recalculate(true);
    lastSecondTime = now;
}

void PlayerModule::doTask(int32_t type, const BigInteger& amount, int32_t param) {
    PlayerOutlets::get().taskProgress(type, amount, param);
}

void PlayerModule::doHonor(int32_t type, const BigInteger& amount, int32_t param) {
    PlayerOutlets::get().honorProgress(type, amount, param);
}
