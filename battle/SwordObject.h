#pragma once
// The flying sword: rests beside the hero, then hunts random monsters (up to sword_attack_count + 1
// strikes a hunt, at most 10 s) and flies back. It does nothing while hidden.

#include <string>

#include "battle/BattleObject.h"

class SwordObject : public BattleObject {
public:
    bool isHide = true;
    BattleHandle owner;
    engine::Vec3 leftBornPos{-0.486f, 3.493f, 0.0f};
    engine::Vec3 rightBornPos{0.486f, 3.493f, 0.0f};
    float attackTimer = 0;
    int swordState = 0;  // 0 resting, 1 hunting, 2 returning
    int attackCount = 0;
    engine::Vec3 backPos;
    engine::Vec3 backDir;
    float moveSpeed = 50;
    float backSpeed = 15;
    engine::Vec3 idleDir{0.0f, -1.0f, 0.0f};
    float move_interval = 10;
    float moveTimer = 0;
    float attack_trigger_dis = 0.5f;

    SwordObject(engine::Transform* parent, BattleObject* owner, engine::Vec3 bornPos, std::string path);

    void hide();
    void show();
    // Seconds of rest: 1.2 - sword_speed / 1000 (a negative result becomes 0.01).
    float getAttackInterval() override;
    float getAttackRate();
    void backToPlayer();
    void onUpdate(float delta) override;
    void Clear() override { returnToPool(); }

private:
    int ownerTeam() const { return owner ? owner->team : team; }
    void pointAlong(engine::Vec3 dir);
};
