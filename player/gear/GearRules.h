#pragma once
// Every gear, growth and reward rule of this folder, for callers that use several.

#include "player/gear/AncientGearRules.h"
#include "player/gear/ArtifactRules.h"
#include "player/gear/BloodlineRules.h"
#include "player/gear/BulletRules.h"
#include "player/gear/DiamondGamble.h"
#include "player/gear/GearCommon.h"
#include "player/gear/GoldFinger.h"
#include "player/gear/HaloGamble.h"
#include "player/gear/LotteryRules.h"
#include "player/gear/OnlineRewardRules.h"
#include "player/gear/OreMineRules.h"
#include "player/gear/ShopRules.h"
#include "player/gear/SignInRules.h"
#include "player/gear/SkillRules.h"
#include "player/gear/SpiritTalentRules.h"
#include "player/gear/SuperEquipRules.h"
