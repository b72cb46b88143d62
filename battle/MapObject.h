#pragma once
// Battle maps: which monsters come, when, where and with which stats, and the win report to the player
// record. One wave a second through the director; after the last wave the main map brings its boss (when
// the player asks for bosses) and the other kinds one last monster.

#include <cstdint>

#include "battle/MonsterObject.h"
#include "player/modules/MapInfo.h"

class MapObject {
public:
    virtual ~MapObject() = default;

    MapInfo mapInfo;
    bool refresh_all = false;
    MonsterProperty monsterProperty;
    bool hasRefreshBoss = false;
    MonsterProperty monsterProperty_boss;
    // Seconds since everything was out (our addition: the kinds without a boss are lost 60 s after it).
    float allOutTime = 0;

    virtual void onUpdate(float delta);
    virtual void sendWinReward();
    virtual int getMapRemainMonsterCount() const;
    // x -7.00 .. 7.00 and y 12.00 .. 13.00, the top of the map: x drawn first.
    engine::Vec3 randomMonsterPos() const;

    int32_t mapId = 0;
    int32_t mapLevel = 0;
    int total_waves = 20;
    int now_wave = 0;
    int wave_monster_count = 3;
    float refreshMonsterTimer = 0;
    float wave_refresh_interval = 1;

protected:
    MapObject(int32_t mapType, int32_t mapId, int32_t mapLevel);
    // The template id of the next wave monster (drawn where the kind draws it).
    virtual int32_t waveMonsterId() = 0;
    // What comes after the last wave.
    virtual void finalStep() = 0;
};

class MapDaily : public MapObject {
public:
    MapDaily(int32_t mapId, int32_t mapLevel);

protected:
    int32_t waveMonsterId() override;
    void finalStep() override;
};

class MapChallenge : public MapObject {
public:
    int32_t monsterPrefabId = 1001;

    MapChallenge(int32_t mapId, int32_t mapLevel);

protected:
    int32_t waveMonsterId() override { return monsterPrefabId; }
    void finalStep() override;
};

class MapEquip : public MapObject {
public:
    MapEquip(int32_t mapId, int32_t mapLevel);

protected:
    int32_t waveMonsterId() override { return 1008; }
    void finalStep() override;
};

class MapTower : public MapObject {
public:
    MapTower(int32_t mapId, int32_t mapLevel);

protected:
    int32_t waveMonsterId() override { return 1007; }
    void finalStep() override;
};

class MapForm : public MapObject {
public:
    MapForm(int32_t mapId, int32_t mapLevel);

protected:
    int32_t waveMonsterId() override;
    void finalStep() override;
};
