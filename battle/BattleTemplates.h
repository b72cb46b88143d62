#pragma once
// Every template the scene battle instantiates. They ship with the game; one that does not resolve would
// leave objects that never initialise and never die, so start-up checks them all.

#include <string>
#include <vector>

namespace BattleTemplates {

inline constexpr const char* kWeaponSword = "Prefabs/Game/Weapons/WeaponSword";
inline constexpr const char* kWeaponArmor = "Prefabs/Game/Weapons/WeaponArmor";
inline constexpr const char* kWeaponArrow = "Prefabs/Game/Weapons/WeaponArrow";
inline constexpr const char* kWeaponMagic = "Prefabs/Game/Weapons/WeaponMagic";
inline constexpr const char* kWeaponLiuxing = "Prefabs/Game/Weapons/WeaponLiuxing";
inline constexpr const char* kWeaponCircle = "Prefabs/Game/Weapons/WeaponCircle";
inline constexpr const char* kWeaponBullet = "Prefabs/Game/Weapons/WeaponBullet";
inline constexpr const char* kFlyingSword = "Prefabs/Game/Weapons/FlyingSword";
inline constexpr const char* kJoystick = "Prefabs/Game/Joystick";

// Every path (the data validator keeps the challenge table's monsters among 1001-1014 and 2001-2005).
std::vector<std::string> all();
// The first path that does not load as a template, or empty when all do.
std::string firstMissing();

}  // namespace BattleTemplates
