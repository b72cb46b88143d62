#pragma once
// The scene battle as the player rules see it. The scene battle sits above the player folder and lives
// and dies with its director, so the director installs its own link when it is made and takes it away
// when it goes; until then (and after) the battle reads as never started and a change has nothing to tell.

#include <cstdint>

#include "core/Installable.h"

class BattleLink : public Installable<BattleLink> {
public:
    virtual ~BattleLink() = default;

    // The installed link, or one that reads as never started.
    static BattleLink& get();

    // Seconds of the running scene battle; 0 while none runs.
    virtual float battleTime() = 0;
    // Whether a scene battle runs (only a running one can fight an equipment tier).
    virtual bool isRunning() = 0;
    // Asks the scene battle to move to a map.
    virtual void changeMap(int32_t mapType, int32_t id, int32_t level) = 0;
    // The player chose another main map: a running scene battle restarts on it.
    virtual void mapChosen() = 0;
    // Skill and spirit-talent changes: the hero reloads its skills.
    virtual void syncSkill() = 0;
};
