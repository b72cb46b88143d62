/*
 * Makes the game's views known to the window manager by calling one registration function for each
 * window family. Each family keeps its own list of views, so a new view is added there, and only a
 * new family needs an include and a call here.
 */
#include "windows/WindowViews.h"

#include "windows/ancient/AncientWindows.h"
#include "windows/challenge/ChallengeWindows.h"
#include "windows/equip/EquipWindows.h"
#include "windows/info/InfoWindows.h"
#include "windows/lobby/LobbyWindows.h"
#include "windows/map/MapWindows.h"
#include "windows/rewards/RewardWindows.h"
#include "windows/role/RoleWindows.h"
#include "windows/shop/ShopWindows.h"
#include "windows/skill/SkillWindows.h"
#include "windows/social/SocialWindows.h"
#include "windows/start/StartWindows.h"
#include "windows/talent/TalentWindows.h"

void registerWindowViews() {
    registerStartWindows();
    registerLobbyWindows();
    registerSocialWindows();
    registerMapWindows();
    registerRewardWindows();
    registerInfoWindows();
    registerRoleWindows();
    registerTalentWindows();
    registerSkillWindows();
    registerEquipWindows();
    registerAncientWindows();
    registerChallengeWindows();
    registerShopWindows();
}
