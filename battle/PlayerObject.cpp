/*
 * Runs the hero: his scene object, attack and skill timers, the shots and skills they start, and
 * the camera that follows him. Nearly every combat number is read from the player record by
 * property id when it is asked for, so changes there count at once; maximum health and the stored
 * attack interval are copied in reset. An update first moves weapons and sword, then finds a
 * target, and only with a target do the timers run. Bullets and skills are handed to the director,
 * which owns them from then on.
 */
#include "battle/PlayerObject.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleModule.h"
#include "battle/BattleUtils.h"
#include "battle/SwordObject.h"
#include "battle/WeaponObject.h"
#include "core/CommonUtil.h"
#include "masterdata/MasterManager.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/Camera.h"
#include "player/DataManager.h"
#include "player/modules/DropModule.h"

namespace {

constexpr int32_t kCoin = 6001;
constexpr int32_t kBloodlineSecondAttack = 7;
constexpr float kTargetSearchRadius = 100.0f;
const char* const kBulletTemplate = "Prefabs/Game/Bullets/BulletPlayer";

// Values beyond 64 bits become the nearest limit, so a huge property cannot wrap to a wrong sign.
int64_t saturatedLong(const BigInteger& v) {
    if (v.fitsLong()) return v.toLong();
    return v.sign() < 0 ? INT64_MIN : INT64_MAX;
}

// Own and shared rates add up, and the bonus multiplies the sum: 2000, 1000 and 5000 give 1.3 *
// 1.5 = 1.95.
float elementRate(const BigInteger& own, const BigInteger& shared, const BigInteger& bonus) {
    return (own + shared + BigInteger(10000)).toFloat() / 10000.0f * (1.0f + bonus.toFloat() / 10000.0f);
}

// Extra bullet i of one attack: +-10, +-20 .. +-80 degrees, then +-10, +-15, +-20 ...
float fanAngle(int i) {
    // Even i turns one way and odd i the other: i = 5 gives k = 2 and -30, while i = 18 starts
    // over with k = 1 and +15.
    const int k = i < 16 ? i / 2 : (i - 16) / 2;
    const int magnitude = i < 16 ? 10 + 10 * k : 10 + 5 * k;
    return static_cast<float>(i % 2 == 0 ? magnitude : -magnitude);
}

}  // namespace

PlayerObject::PlayerObject(engine::Transform* parent, std::string path) {
    type = creature;
    team = 1;
    prefabPath = std::move(path);
    initGameObject(parent);
}

// Defined here because destroying the unique_ptr weapon slots needs the complete type from
// WeaponObject.h.
PlayerObject::~PlayerObject() = default;

const PlyPlayer& PlayerObject::player() { return DataManager::Instance().player; }
BigInteger PlayerObject::p(int32_t id) { return player().getPropertyValue(id); }

void PlayerObject::initGameObject(engine::Transform* parent) {
    if (!instantiateDirectly(parent)) return;
    if (engine::GameObject* img = gameObject->find("Img")) renderer = img->getComponent<engine::SpriteRenderer>();
    OnCreateComplete();
}

void PlayerObject::OnCreateComplete() {
    setPosition({0.0f, -1.3f, 0.0f});
    healthBarTransform = gameObject->find("HealthBar/Health");
    weaponPos1 = gameObject->find("WeaponPos1");
    weaponPos2 = gameObject->find("WeaponPos2");
    weaponPos3 = gameObject->find("WeaponPos3");
    weaponPos4 = gameObject->find("WeaponPos4");
    weaponPos5 = gameObject->find("WeaponPos5");
    weaponPos6 = gameObject->find("WeaponPos6");
    const engine::Vec3 camera = BattleUtils::CameraPosition();
    const engine::Vec3 here = position();
    // Taken after the hero is placed, since afterMove adds this offset to his position. With the
    // camera at y 0 and the hero at -1.3, the y offset is 1.3.
    cameraOffset = {camera.x - here.x, camera.y - here.y, -10.0f};
    // Needs the health bar found above, because it redraws the bar.
    reset();
    isInit = true;
}

// Restores full health and drops the target, but leaves the attack and skill timers running from
// where they were.
void PlayerObject::reset() {
    health_point = p(3);
    max_health_point = health_point;
    isDead = false;
    target.reset();
    attack_interval = player().getAttackInterval();
    onHealthChange();
    syncSkill();
}

void PlayerObject::syncSkill() { moveSpeed = 6; }

std::unique_ptr<WeaponObject>& PlayerObject::weaponSlot(int n) {
    std::unique_ptr<WeaponObject>* slots[] = {&weaponObj1, &weaponObj2, &weaponObj3, &weaponObj4, &weaponObj5, &weaponObj6};
    // Numbers outside 1 to 6 are clamped: 0 gives slot 1 and 9 gives slot 6. The result is a
    // reference to the slot itself, so a caller can fill or replace it.
    return *slots[std::clamp(n, 1, 6) - 1];
}

engine::GameObject* PlayerObject::weaponPos(int n) const {
    const engine::Handle<engine::GameObject>* points[] = {&weaponPos1, &weaponPos2, &weaponPos3,
                                                          &weaponPos4, &weaponPos5, &weaponPos6};
    // Same clamping as weaponSlot; the result is null when the template has no such point.
    return points[std::clamp(n, 1, 6) - 1]->get();
}

void PlayerObject::Clear() {
    returnToPool();
    renderer.reset();
    for (int n = 1; n <= 6; ++n)
        if (auto& weapon = weaponSlot(n)) weapon->Clear();
    if (swordObj) swordObj->Clear();
}

void PlayerObject::onUpdate(float delta) {
    if (!isInit) return;
    // Weapons and sword come before the target check, so they keep moving when no enemy is near.
    for (int n = 1; n <= 6; ++n)
        if (auto& weapon = weaponSlot(n)) weapon->onUpdate(delta);
    if (swordObj) swordObj->onUpdate(delta);
    if (BattleObject* t = target.get(); t && (t->isDead || !t->hasSceneObject())) target.reset();
    BattleModule& director = BattleModule::Instance();
    if (!target) target = director.getNearestEnemyByRadius(position(), 1, kTargetSearchRadius);
    // The timers below pause without a target and go on from their old values when one is found.
    if (!target) return;

    attackTimer += delta;
    if (attackTimer >= getAttackInterval()) {
        // The surplus is dropped, so a long frame gives one timed attack.
        attackTimer = 0;
        attack();
        if (const PlyBlood* blood = player().blood_array.find(kBloodlineSecondAttack); blood && blood->level > 0) {
            // Each star adds one percent to the chance of 25 per level: level 4 with star 25 gives
            // 100 * 1.25 = 125, and the draw must not exceed it. The second attack draws its own
            // area and triple chances.
            const float star = 1.0f + static_cast<float>(blood->star) * 100.0f / 10000.0f;
            const float chance = std::ceil(star * static_cast<float>(blood->level * 25));
            if (static_cast<float>(CommonUtil::Random()) <= chance) attack();
        }
    }
    for (SkillInfo& info : skillArray) {
        info.use_timer += delta;
        if (info.use_timer >= getSkillCd(info.skill_id)) {
            useSkill(info.skill_id);
            // For skill 1 the test stops before the random draw. Others that fall due may be used
            // twice on one cooldown.
            if (info.skill_id != 1 && canDoubleSkill()) useSkill(info.skill_id);
            info.use_timer = 0;
        }
    }
}

void PlayerObject::attack() {
    BattleObject* t = target.get();
    if (!t || !t->hasSceneObject()) return;
    engine::GameObject* muzzle = nullptr;
    // Shots alternate between the first two weapon points, so a second attack in the same update
    // leaves from the other one.
    if (imgIndex == 1) {
        muzzle = weaponPos2.get();
        imgIndex = 2;
    } else {
        muzzle = weaponPos1.get();
        imgIndex = 1;
    }
    // When the point is missing the shot starts at the hero's own position.
    const engine::Vec3 spawn = muzzle ? muzzle->transform().position() : position();
    const PlyPlayer& record = player();
    const int32_t e1 = record.getBulletValue(11001);
    const int32_t e2 = record.getBulletValue(11002);
    int32_t e3 = record.getBulletValue(11003);
    // The draw order is fixed: area, then triple, for the main bullet and for each extra one.
    // Changing it would change the results of a given random sequence.
    const int r1 = CommonUtil::Random();
    int32_t e4 = record.getBulletValue(11004);
    const int r2 = CommonUtil::Random();
    const int32_t n = record.getBulletValue(11005);
    // Aimed from the hero's centre even though the bullet starts at the weapon point.
    const engine::Vec3 d = engine::normalized(t->position() - position());
    const float damageRate = 1.0f + static_cast<float>(e1) / 10000.0f;
    const float speedRate = 1.0f + static_cast<float>(e2) / 10000.0f;
    fireBullet(spawn, d, damageRate, speedRate, r1 < e3, r2 < e4);
    // With n = 2 three bullets leave: straight, +10 and -10 degrees. Extras share the damage and
    // speed rates but draw their own area and triple; 0 or less adds none.
    for (int32_t i = 0; i < n; ++i) {
        e3 = record.getBulletValue(11003);
        const int area = CommonUtil::Random();
        e4 = record.getBulletValue(11004);
        const int triple = CommonUtil::Random();
        fireBullet(spawn, engine::rotatedAboutZ(d, fanAngle(i)), damageRate, speedRate, area < e3, triple < e4);
    }
}

void PlayerObject::fireBullet(engine::Vec3 muzzle, engine::Vec3 dir, float damageRate, float speedRate, bool area,
                              bool triple) {
    BattleModule& director = BattleModule::Instance();
    director.addBullet(std::make_unique<BulletPlayer>(director.getMapTransform(), this, muzzle, dir, damageRate,
                                                      speedRate, area ? 1 : 0, triple ? 1 : 0, kBulletTemplate));
}

float PlayerObject::getSkillCd(int32_t skillId) {
    if (skillId == 1) return getAttackInterval();
    const MstSkill* row = MasterManager::Instance().getSkill(skillId);
    // The table holds milliseconds. A cd of 8000 with a speed of 1500 gives 8 - 1.5 = 6.5 seconds,
    // and an id without a row counts as 1 second.
    const float base = row ? static_cast<float>(row->cd) / 1000.0f : 1.0f;
    float reduction = 0.0f;
    switch (skillId) {
    case 11001: reduction = getSkillFengSpeed() / 1000.0f; break;
    case 11002: reduction = getSkillHuoSpeed() / 1000.0f; break;
    case 11003: reduction = getSkillBingSpeed() / 1000.0f; break;
    case 11004: reduction = getSkillLeiSpeed() / 1000.0f; break;
    default: break;
    }
    // The floor keeps the cooldown above 0 however large the reduction grows.
    return std::max(base - reduction, 0.01f);
}

void PlayerObject::useSkill(int32_t skillId) {
    BattleModule& director = BattleModule::Instance();
    int64_t count = 0;
    switch (skillId) {
    case 11001: count = getSkillFengCount(); break;
    case 11002: count = getSkillHuoCount(); break;
    case 11003: count = getSkillBingCount(); break;
    case 11004: count = getSkillLeiCount(); break;
    // Ids outside the four elements, skill 1 among them, end here without effect.
    default: return;
    }
    for (int64_t i = 0; i < count; ++i) {
        // Each cast draws its own enemy, so several may land on the same one.
        BattleObject* monster = director.getRandomEnemy(1);
        if (!monster) break;  // nothing changes within the loop: the rest would find none either
        engine::Transform* root = director.getMapTransform();
        std::unique_ptr<SkillObject> made;
        switch (skillId) {
        case 11001: made = std::make_unique<SkillFeng>(root, this, monster); break;
        case 11002: made = std::make_unique<SkillFireBall>(root, this, monster); break;
        case 11003: made = std::make_unique<SkillIce>(root, this, monster); break;
        // Can only be 11004, since the first switch has returned for every other id.
        default: made = std::make_unique<SkillThor>(root, this, monster); break;
        }
        director.addSkill(std::move(made));
    }
}

bool PlayerObject::canDoubleSkill() {
    const int r = CommonUtil::Random();
    return p(17) >= BigInteger(r);
}

// To be called after the hero's position has changed: it first holds him inside the field, then
// lets the camera follow.
void PlayerObject::afterMove() {
    engine::Vec3 here = position();
    here.x = std::clamp(here.x, -12.9f, 12.9f);
    here.y = std::clamp(here.y, -15.1f, 15.1f);
    setPosition(here);
    const engine::Camera* camera = engine::Camera::main();
    const float pixelWidth = camera ? camera->pixelWidth() : engine::kCanvasWidth;
    const float pixelHeight = camera ? camera->pixelHeight() : engine::kCanvasHeight;
    // Half the view in world units at 100 pixels per unit: 1080 pixels give 5.4.
    const float hw = pixelWidth / 200.0f;
    const float hh = pixelHeight / 200.0f;
    // Views wider than 10.8 units get a larger margin: at 1280 pixels hw is 6.4 and mx is 6.4 + 10
    // - 5.4 + 0.6 = 11.6.
    const float mx = hw > 5.4f ? hw + 10.0f - 5.4f + 0.6f : 10.0f;
    const float my = hh > 9.6f ? hh + 10.0f - 9.6f : 10.0f;
    engine::Vec3 cam = BattleUtils::CameraPosition();
    const float cx = here.x + cameraOffset.x;
    // The axes are judged apart: if the view would pass the limit on x, the camera keeps its old x
    // while y may still follow.
    if (!(cx - hw < -12.9f - mx || hw + cx > 12.9f + mx)) cam.x = cx;
    const float cy = here.y + cameraOffset.y;
    if (!(hh + cy > 15.1f + my || cy - hh < -15.1f - my)) cam.y = cy;
    cam.z = cameraOffset.z;
    BattleUtils::SetCameraPosition(cam);
}

BigInteger PlayerObject::getAttackPoint() { return p(1); }
BigInteger PlayerObject::getArmorPoint() { return p(2); }
BigInteger PlayerObject::getCriticalRate() { return p(5); }
float PlayerObject::getCriticalDamage() { return p(6).toFloat(); }
float PlayerObject::getFinalDamage() { return p(9).toFloat(); }
float PlayerObject::getAttackSpeed() { return p(4).toFloat(); }
BigInteger PlayerObject::getDodgePoint() { return p(10); }
float PlayerObject::getVampirePoint() { return p(11).toFloat(); }
float PlayerObject::getHealRate() { return p(12).toFloat(); }
// Each element has its own rate and bonus, while property 35 is shared by all four.
float PlayerObject::getSkillFeng() { return elementRate(p(22), p(35), p(13)); }
float PlayerObject::getSkillHuo() { return elementRate(p(25), p(35), p(14)); }
float PlayerObject::getSkillBing() { return elementRate(p(28), p(35), p(15)); }
float PlayerObject::getSkillLei() { return elementRate(p(31), p(35), p(16)); }
// Own and shared reductions in milliseconds; getSkillCd turns them into seconds.
float PlayerObject::getSkillFengSpeed() { return p(23).toFloat() + p(36).toFloat(); }
float PlayerObject::getSkillHuoSpeed() { return p(26).toFloat() + p(36).toFloat(); }
float PlayerObject::getSkillBingSpeed() { return p(29).toFloat() + p(36).toFloat(); }
float PlayerObject::getSkillLeiSpeed() { return p(32).toFloat() + p(36).toFloat(); }
// The added 1 is the basic cast, so with both properties at 0 a skill still fires once.
int64_t PlayerObject::getSkillFengCount() { return saturatedLong(p(24) + p(37) + BigInteger(1)); }
int64_t PlayerObject::getSkillHuoCount() { return saturatedLong(p(27) + p(37) + BigInteger(1)); }
int64_t PlayerObject::getSkillBingCount() { return saturatedLong(p(30) + p(37) + BigInteger(1)); }
int64_t PlayerObject::getSkillLeiCount() { return saturatedLong(p(33) + p(37) + BigInteger(1)); }
int64_t PlayerObject::getAttackCount() { return saturatedLong(p(34)); }
int64_t PlayerObject::getSwordCount() { return saturatedLong(p(21) + BigInteger(1)); }

void PlayerObject::onHealthChange() { applyHealthBar(); }

void PlayerObject::onRewardCoin(const BigInteger& damageValue) {
    // The record collects the raw amount and only the drop is scaled: 1000 with property 8 at 2500
    // adds 1000 here and drops 1250.
    DataManager::Instance().player.perCoin += damageValue;
    DropModule::dropOne(1, kCoin, CommonUtil::EnhanceMult(damageValue, 1.0f + p(8).toFloat() / 10000.0f));
}
