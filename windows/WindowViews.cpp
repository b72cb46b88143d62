#include "windows/WindowViews.h"

#include "windows/info/InfoWindows.h"
#include "windows/lobby/LobbyWindows.h"
#include "windows/map/MapWindows.h"
#include "windows/rewards/RewardWindows.h"
#include "windows/social/SocialWindows.h"
#include "windows/start/StartWindows.h"

void registerWindowViews() {
    registerStartWindows();
    registerLobbyWindows();
    registerSocialWindows();
    registerMapWindows();
    registerRewardWindows();
    registerInfoWindows();
}
