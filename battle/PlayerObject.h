#pragma once
// The hero of the scene battle: stands near the bottom of the map, shoots energy bullets at the nearest
// monster (fanned out by the energy bullet upgrades), runs its six weapon slots and the flying sword, and
// fires its active skills when their cooldowns have passed. Every stat is read from the player record at
// the moment it is used, so upgrades count from the next hit; every hit it lands also pays coins.

#include <array>
#include <memory>
#include <vector>

#include "battle/BattleObject.h"
#include "platform/widgets/SpriteRenderer.h"

class WeaponObject;
class SwordObject;
class PlyPlayer;

class SkillInfo {
public:
    int32_t skill_id = 0;  // 1 the basic attack, 11001..11004 wind, fire, ice, thunder
    float skill_cd = 0;
    float use_timer = 0;

    SkillInfo() = default;
    SkillInfo(int32_t id, float cd) : skill_id(id), skill_cd(cd) {}
};

class PlayerObject : public BattleObject {
public:
    static constexpr const char* kTemplate = "Prefabs/Game/Player";

    engine::Handle<engine::SpriteRenderer> renderer;
    float attackTimer = 0;
    float moveSpeed = 6;
    int imgIndex = 1;
    std::vector<SkillInfo> skillArray;
    engine::Vec3 cameraOffset;
    std::unique_ptr<WeaponObject> weaponObj1, weaponObj2, weaponObj3, weaponObj4, weaponObj5, weaponObj6;
    engine::Handle<engine::GameObject> weaponPos1, weaponPos2, weaponPos3, weaponPos4, weaponPos5, weaponPos6;
    // The flying sword, when the host gives the hero one; it moves right after the weapons.
    std::unique_ptr<SwordObject> swordObj;

    PlayerObject(engine::Transform* parent, std::string path);
    ~PlayerObject() override;

    void initGameObject(engine::Transform* parent);
    void OnCreateComplete();
    void reset();
    void syncSkill();
    void Clear() override;
    void onUpdate(float delta) override;
    void attack();
    float getSkillCd(int32_t skillId);
    void useSkill(int32_t skillId);
    bool canDoubleSkill();
    void afterMove();

    BigInteger getAttackPoint() override;
    BigInteger getArmorPoint() override;
    BigInteger getCriticalRate() override;
    float getCriticalDamage() override;
    float getFinalDamage() override;
    float getAttackSpeed() override;
    BigInteger getDodgePoint() override;
    float getVampirePoint() override;
    float getHealRate() override;
    float getSkillFeng() override;
    float getSkillHuo() override;
    float getSkillBing() override;
    float getSkillLei() override;
    float getSkillFengSpeed() override;
    float getSkillHuoSpeed() override;
    float getSkillBingSpeed() override;
    float getSkillLeiSpeed() override;
    int64_t getSkillFengCount() override;
    int64_t getSkillHuoCount() override;
    int64_t getSkillBingCount() override;
    int64_t getSkillLeiCount() override;
    int64_t getAttackCount();
    int64_t getSwordCount();
    void onHealthChange() override;
    void onRewardCoin(const BigInteger& damageValue) override;

    // Slot n (1..6) and its rest point.
    std::unique_ptr<WeaponObject>& weaponSlot(int n);
    engine::GameObject* weaponPos(int n) const;

private:
    static const PlyPlayer& player();
    static BigInteger p(int32_t id);
    // The energy bullets of one attack after the first: n of them, fanned out.
    void fireBullet(engine::Vec3 muzzle, engine::Vec3 dir, float damageRate, float speedRate, bool area, bool triple);
};
