#include "windows/WindowViews.h"

#include "windows/info/InfoWindows.h"
#include "windows/lobby/LobbyWindows.h"
#include "windows/map/MapWindows.h"
#include "windows/rewards/RewardWindows.h"
#include "windows/social/SocialWindows.h"
#include "windows/start/StartWindows.h"

// Families still being written register themselves once their header exists.
#if __has_include("windows/role/RoleWindows.h")
#include "windows/role/RoleWindows.h"
#define VK_HAS_ROLE_WINDOWS 1
#endif
#if __has_include("windows/talent/TalentWindows.h")
#include "windows/talent/TalentWindows.h"
#define VK_HAS_TALENT_WINDOWS 1
#endif
#if __has_include("windows/skill/SkillWindows.h")
#include "windows/skill/SkillWindows.h"
#define VK_HAS_SKILL_WINDOWS 1
#endif
#if __has_include("windows/equip/EquipWindows.h")
#include "windows/equip/EquipWindows.h"
#define VK_HAS_EQUIP_WINDOWS 1
#endif
#if __has_include("windows/ancient/AncientWindows.h")
#include "windows/ancient/AncientWindows.h"
#define VK_HAS_ANCIENT_WINDOWS 1
#endif
#if __has_include("windows/challenge/ChallengeWindows.h")
#include "windows/challenge/ChallengeWindows.h"
#define VK_HAS_CHALLENGE_WINDOWS 1
#endif
#if __has_include("windows/shop/ShopWindows.h")
#include "windows/shop/ShopWindows.h"
#define VK_HAS_SHOP_WINDOWS 1
#endif

void registerWindowViews() {
    registerStartWindows();
    registerLobbyWindows();
    registerSocialWindows();
    registerMapWindows();
    registerRewardWindows();
    registerInfoWindows();
#ifdef VK_HAS_ROLE_WINDOWS
    registerRoleWindows();
#endif
#ifdef VK_HAS_TALENT_WINDOWS
    registerTalentWindows();
#endif
#ifdef VK_HAS_SKILL_WINDOWS
    registerSkillWindows();
#endif
#ifdef VK_HAS_EQUIP_WINDOWS
    registerEquipWindows();
#endif
#ifdef VK_HAS_ANCIENT_WINDOWS
    registerAncientWindows();
#endif
#ifdef VK_HAS_CHALLENGE_WINDOWS
    registerChallengeWindows();
#endif
#ifdef VK_HAS_SHOP_WINDOWS
    registerShopWindows();
#endif
}
