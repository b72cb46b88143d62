#pragma once
// The talent book (points from the hero level, studied per talent) and the six role talent slots.

#include <cstdint>
#include <map>

#include "player/PlyPlayer.h"

int32_t getMaxTalentPoint(const PlyPlayer& player);
int32_t getRemainTalentPoint(const PlyPlayer& player);
int32_t getTalentStudyPointByGroup(const PlyPlayer& player, int32_t group);
// Floor to studied levels within the group; floors without studied talents are absent.
std::map<int32_t, int32_t> getTalentStudyPointByGroupAndFloor(const PlyPlayer& player, int32_t group);
bool studyTalent(PlyPlayer& player, int32_t id);
bool resetTalent(PlyPlayer& player);

// Number of role talent slots.
inline constexpr int32_t kRoleTalentSlots = 6;
bool refreshRoleTalent(PlyPlayer& player);
bool refreshRoleTalentByPos(PlyPlayer& player, int32_t pos, int32_t type);
bool replaceRoleTalentByPos(PlyPlayer& player, int32_t pos);
bool removeRoleTalentByPos(PlyPlayer& player, int32_t pos);
