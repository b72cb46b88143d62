/*
 * Keeps the battle clock and the last requested map, and offers the clock and the map request
 * through two BattleLink callbacks that the constructor sets and the destructor clears.
 */
#include "battle/BattleDirector.h"

#include "player/modules/PlayerNotice.h"

BattleModule::BattleModule() {
    // The singleton is looked up on each call, so nothing is captured.
    BattleLink::battleTime = [] { return BattleModule::Instance().battleTime; };
    BattleLink::changeMap = [](int32_t mapType, int32_t id, int32_t level) {
        BattleModule::Instance().changeMap(mapType, id, level);
    };
}

BattleModule::~BattleModule() {
    BattleLink::battleTime = nullptr;
    BattleLink::changeMap = nullptr;
}

void BattleModule::changeMap(int32_t mapType, int32_t id, int32_t level) {
    choose_map_type = mapType;
    choose_map_id = id;
    choose_map_level = level;
    gameOver(false);
}

void BattleModule::gameOver(bool usePass) {
    (void)usePass;  // read when the map is rebuilt, which needs an initialised battle
    battleTime = 0;
}
