/*
 * Builds the list of template paths and tries to load each in turn, so a missing asset is reported
 * by its path. The list is kept by hand: a template that is not added to it is not checked.
 */
#include "battle/BattleTemplates.h"

#include "battle/MonsterObject.h"
#include "battle/PlayerObject.h"
#include "battle/TextObject.h"
#include "battle/WeaponObject.h"
#include "platform/engine/Resources.h"

namespace BattleTemplates {

std::vector<std::string> all() {
    // Some paths are written out here and again where they are used; "Prefabs/Game/DeathEffect",
    // for one, is also DeathEffect's skillPath, so both must change together.
    std::vector<std::string> paths = {PlayerObject::kTemplate,
                                      "Prefabs/Game/Bullets/BulletPlayer",
                                      "Prefabs/Game/Bullets/BulletMonster",
                                      "Prefabs/Game/Bullets/MagicBullet",
                                      "Prefabs/Game/Bullets/LiuxingBullet",
                                      WeaponArmor::kEffectTemplate,
                                      "Prefabs/Game/Bullets/SkillFeng",
                                      "Prefabs/Game/Bullets/SkillFire",
                                      "Prefabs/Game/Bullets/SkillIce",
                                      "Prefabs/Game/Bullets/SkillThor",
                                      "Prefabs/Game/SkillForward",
                                      kTextTemplate,
                                      "Prefabs/Game/DeathEffect",
                                      kWeaponSword,
                                      kWeaponArmor,
                                      kWeaponArrow,
                                      kWeaponMagic,
                                      kWeaponLiuxing,
                                      kWeaponCircle,
                                      kWeaponBullet,
                                      kFlyingSword,
                                      kJoystick};
    // Both id ranges include their ends, adding 14 and 5 monster paths. Widening the range of
    // monster ids means widening these loops too.
    for (int32_t id = 1001; id <= 1014; ++id) paths.push_back(monsterTemplatePath(id));
    for (int32_t id = 2001; id <= 2005; ++id) paths.push_back(monsterTemplatePath(id));
    return paths;
}

std::string firstMissing() {
    // Stops at the first failure, so later missing paths show up only once the earlier one is
    // there.
    for (const std::string& path : all())
        if (!engine::Resources::loadTemplate(path)) return path;
    return {};
}

}  // namespace BattleTemplates
