/*
 * Hands the player rules' requests on to the code that carries them out: progress goes to the task
 * rules with DataManager's player, the rank report to HttpModule, adverts to ChannelManager.
 */
#include "app/AppOutlets.h"

#include "online/ChannelManager.h"
#include "online/HttpModule.h"
#include "player/DataManager.h"
#include "player/gear/SuperEquipRules.h"
#include "player/modules/PlayerModule.h"
#include "player/progression/AdvertRewards.h"
#include "player/progression/TaskRules.h"

// The last argument is unnamed and dropped; only type and amount reach the rule.
void AppOutlets::taskProgress(int32_t type, const BigInteger& amount, int32_t) {
    applyTaskProgress(DataManager::Instance().player, type, amount);
}

void AppOutlets::honorProgress(int32_t type, const BigInteger& amount, int32_t) {
    applyHonorProgress(DataManager::Instance().player, type, amount);
}

void AppOutlets::reportRank() {
    // Neither callback captures anything; each looks PlayerModule up when it is called.
    HttpModule::rankReport([](const std::string& text) { PlayerModule::Instance().onRankReportSuccess(text); },
                           [](const std::string& error) { PlayerModule::Instance().onRankReportFail(error); });
}

void AppOutlets::playAd(int32_t adType) { ChannelManager::Instance().PlayAd(adType); }

void AppOutlets::playTapAd(int32_t adType) { ChannelManager::Instance().PlayTapAD(adType); }

// The leading :: picks the free function; without it this method would call itself without end.
void AppOutlets::unlockSuperEquip(PlyPlayer& player, int32_t superEquipId) { ::unlockSuperEquip(player, superEquipId); }

void AppAdvertGrant::watched(bool isFree, const std::string& adExtraInfo, int32_t adType) {
    WatchAdSuccess(PlayerModule::Instance(), isFree, adExtraInfo, adType);
}
