#pragma once
// The scene battle's director: owns the hero, the monsters and boss of the current map, the projectiles,
// area skills, floating texts and death effects; advances them once a frame in a fixed order, decides
// whether the map is won or lost, restarts it, and answers the target queries every unit asks.
//
// The numeric rules reach it before any scene battle runs (the clear time, the equipment tier request,
// the GM restart, the hero's skill re-sync): every member is safe on a director that was never
// initialised, and then only battleTime changes.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BulletObject.h"
#include "battle/DeathEffect.h"
#include "battle/IdDictionary.h"
#include "battle/MapObject.h"
#include "battle/MonsterObject.h"
#include "battle/PlayerObject.h"
#include "battle/SkillObject.h"
#include "battle/TextObject.h"
#include "core/Singleton.h"
#include "core/UIBaseView.h"

class BattleModule : public Singleton<BattleModule> {
public:
    engine::Handle<engine::GameObject> mapTransform;
    int64_t elementId = 1;
    std::unique_ptr<PlayerObject> battlePlayer;
    IdDictionary<MonsterObject> monsterArray;
    IdDictionary<BulletObject> bulletArray;
    IdDictionary<SkillObject> skillArray;
    std::vector<std::unique_ptr<TextObject>> textArray;
    std::vector<std::unique_ptr<DeathEffect>> deathEffectArray;
    std::vector<int64_t> removeIdArray;
    // The lobby window; its "ContentRoot/DamagePanel" parents every floating text.
    engine::Handle<UIBaseView> battleView;
    float battleTime = 0;
    std::unique_ptr<MapObject> map;
    int32_t choose_map_id = 0;
    int32_t choose_map_level = 0;
    int32_t choose_map_type = 0;

    BattleModule();
    ~BattleModule() override;

    void Init() override;
    void initMap(bool usePass);
    void changeMap(int32_t mapType, int32_t mapId, int32_t mapLevel);
    void gameOver(bool usePass);
    void checkMapOver(float delta);
    void onUpdate(float delta);
    void onUpdateSecond() {}

    int getMonsterCount() const;
    int getMapRemainMonsterCount() const;
    int64_t generateElementId() { return elementId++; }
    // The lobby's damage panel, or nullptr without a lobby window.
    engine::Transform* getBattlePanelTransform() const;
    engine::Transform* getMapTransform() const;
    BattleObject* getBattleObject(int64_t key, int type, int team) const;

    MonsterObject* createMonster(int32_t monsterId, engine::Vec3 bornPos);
    MonsterObject* createBoss(int32_t monsterId, engine::Vec3 bornPos);
    BulletObject* addBullet(std::unique_ptr<BulletObject> bullet) { return bulletArray.add(std::move(bullet)); }
    SkillObject* addSkill(std::unique_ptr<SkillObject> skill) { return skillArray.add(std::move(skill)); }
    void addText(std::unique_ptr<TextObject> text) { textArray.push_back(std::move(text)); }
    void addDeathEffect(std::unique_ptr<DeathEffect> effect) { deathEffectArray.push_back(std::move(effect)); }

    // Target queries. The hero's side (team 1) asks among the monsters that can be a target; any other
    // team gets the hero when it can be a target, and the radius is then not read.
    std::vector<BattleObject*> getEnemyArrayByRadius(engine::Vec3 pos, int team, float radius) const;
    BattleObject* getRandomEnemy(int team) const;
    BattleObject* getNearestEnemyByRadius(engine::Vec3 pos, int team, float radius) const;
    BattleObject* getFarthestEnemyByRadius(engine::Vec3 pos, int team, float radius) const;
    BattleObject* getRandomEnemyByRadius(engine::Vec3 pos, int team, float radius) const;

    bool isInitialised() const { return initialised_; }
    // A battle object moved: monster positions cached for the target queries are read again.
    void objectMoved() { candidatesValid_ = false; }

private:
    // Every monster with its position, in container order: the target queries scan this instead of
    // walking each monster's transform for every projectile. Whether one can be a target is asked live.
    struct Candidate {
        MonsterObject* monster;
        engine::Vec3 position;
    };
    const std::vector<Candidate>& candidates() const;

    BattleObject* theHeroIfTarget() const;
    // Among the monsters within radius that can be a target: the nearest, or the farthest; ties keep the
    // earlier one.
    BattleObject* pickByDistance(engine::Vec3 pos, float radius, bool farthest) const;
    void purgeDictionaries();
    void purgeLists();
    // Objects dropped while an update walks the containers wait here until the frame's end.
    template <class T>
    void retire(std::vector<std::unique_ptr<T>> objects);

    bool initialised_ = false;
    // A challenge, tower, equipment tier or form map asked for by changeMap, built by the next initMap.
    bool pendingSideMap_ = false;
    int updating_ = 0;
    mutable std::vector<Candidate> candidates_;
    mutable bool candidatesValid_ = false;
    std::vector<std::unique_ptr<BattleObject>> retiredObjects_;
    std::vector<std::unique_ptr<TextObject>> retiredTexts_;
    std::vector<std::unique_ptr<DeathEffect>> retiredEffects_;
    std::vector<std::unique_ptr<MapObject>> retiredMaps_;
    class SceneLink;
    std::unique_ptr<SceneLink> link_;
};
