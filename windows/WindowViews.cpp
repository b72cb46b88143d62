#include "windows/WindowViews.h"

#include "windows/lobby/LobbyWindows.h"
#include "windows/start/StartWindows.h"

// Families still being written register themselves once their header exists.
#if __has_include("windows/social/SocialWindows.h")
#include "windows/social/SocialWindows.h"
#define VK_HAS_SOCIAL_WINDOWS 1
#endif
#if __has_include("windows/map/MapWindows.h")
#include "windows/map/MapWindows.h"
#define VK_HAS_MAP_WINDOWS 1
#endif
#if __has_include("windows/rewards/RewardWindows.h")
#include "windows/rewards/RewardWindows.h"
#define VK_HAS_REWARD_WINDOWS 1
#endif
#if __has_include("windows/info/InfoWindows.h")
#include "windows/info/InfoWindows.h"
#define VK_HAS_INFO_WINDOWS 1
#endif

void registerWindowViews() {
    registerStartWindows();
    registerLobbyWindows();
#ifdef VK_HAS_SOCIAL_WINDOWS
    registerSocialWindows();
#endif
#ifdef VK_HAS_MAP_WINDOWS
    registerMapWindows();
#endif
#ifdef VK_HAS_REWARD_WINDOWS
    registerRewardWindows();
#endif
#ifdef VK_HAS_INFO_WINDOWS
    registerInfoWindows();
#endif
}
