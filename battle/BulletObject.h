#pragma once
// Projectiles: the hero's energy bullets (piercing), the monsters' shots (gone after one strike), the
// magic bolt that jumps between up to attackLimit targets, and the meteor that rises and then waits.
// Each strikes through its owner's hit path, so the owner's stats deal the damage.

#include <string>
#include <unordered_map>
#include <vector>

#include "battle/BattleObject.h"

class BulletObject : public BattleObject {
public:
    engine::Vec3 born_pos;
    BattleHandle owner;
    std::unordered_map<int64_t, int> attackedEnemyDict;
    engine::Vec3 moveDir;
    float lifeTime = 3;
    float moveSpeed = 8;
    float deadTimer = 0;
    float checkAttackTimer = 0;
    int isRange = 0;

    void onUpdate(float delta) override;
    void Clear() override;
    void onDeath() override { isDead = true; }
    virtual void OnCreateComplete();
    virtual void afterAttack() {}
    virtual float getDamageRate() { return 1; }

protected:
    // The concrete kinds call initGameObject first in their constructors, then set their own values.
    BulletObject(BattleObject* owner, engine::Vec3 bornPos, engine::Vec3 moveDir, std::string path);
    void initGameObject(engine::Transform* parent);
    bool ownerGone() const { return !owner || owner->isDead; }
    int ownerTeam() const { return owner ? owner->team : team; }
    void strike(BattleObject& enemy);
};

class BulletPlayer : public BulletObject {
public:
    float forceDamageRate = 1;

    BulletPlayer(engine::Transform* parent, BattleObject* owner, engine::Vec3 bornPos, engine::Vec3 moveDir,
                 float extraDamageRate, float extraMoveSpeedRate, int isRange, int isThreeDamage, std::string path);
    float getDamageRate() override { return forceDamageRate; }

protected:
    BulletPlayer(BattleObject* owner, engine::Vec3 bornPos, engine::Vec3 moveDir, std::string path)
        : BulletObject(owner, bornPos, moveDir, std::move(path)) {}
};

class BulletMonster : public BulletObject {
public:
    BulletMonster(engine::Transform* parent, BattleObject* owner, engine::Vec3 bornPos, engine::Vec3 moveDir,
                  std::string path);
    void afterAttack() override { isDead = true; }
};

class BulletMagic : public BulletPlayer {
public:
    std::vector<BattleHandle> targetArray;
    int attackCount = 0;
    int attackLimit = 5;

    BulletMagic(engine::Transform* parent, BattleObject* owner, engine::Vec3 bornPos, engine::Vec3 moveDir,
                int attackLimit, std::string path);
    void onUpdate(float delta) override;
    void OnCreateComplete() override;
};

class BulletLiuxing : public BulletPlayer {
public:
    engine::Vec3 startDir;
    float startTime = 0.7f;
    int state = 0;
    float startSpeed = 50;

    BulletLiuxing(engine::Transform* parent, BattleObject* owner, engine::Vec3 bornPos, engine::Vec3 moveDir,
                  std::string path);
    void onUpdate(float delta) override;
    void OnCreateComplete() override;
};
