#pragma once
// The scene battle's director, as far as the rest of the game reaches it before any scene battle runs:
// its clock, the map request and the restart. Every member is safe on a director that was never
// initialised; then only battleTime changes.

#include <cstdint>

#include "core/Singleton.h"

class PlayerObject;

class BattleModule : public Singleton<BattleModule> {
public:
    // The hero; absent until a scene battle is initialised.
    PlayerObject* battlePlayer = nullptr;
    // Seconds since the current scene-battle map began.
    float battleTime = 0;
    int32_t choose_map_type = 0;
    int32_t choose_map_id = 0;
    int32_t choose_map_level = 0;

    // Installs the clock and the map request where the player rules read them.
    BattleModule();
    ~BattleModule() override;

    // Records the map the next scene battle should fight, then restarts the battle.
    void changeMap(int32_t mapType, int32_t id, int32_t level);
    // Ends the current scene battle; without an initialised battle only the clock returns to 0.
    void gameOver(bool usePass);

    bool isInitialised() const { return initialised_; }

private:
    bool initialised_ = false;
};
