/*
 * Runs the scene battle: one onUpdate judges the map, removes the dead, advances the hero,
 * monsters, bullets, skills, texts, effects and map in that order, and then moves the clock. A
 * win, a loss or a map request goes through gameOver, which empties the containers and has initMap
 * build the next map. Since that can happen while an update is walking the containers, dropped
 * objects are parked in retired lists and freed after the walk. Target queries read a cache of
 * monster positions, which must be invalidated whenever a monster moves, joins or leaves. The
 * player rules reach the director through the BattleLink it installs.
 */
#include "battle/BattleModule.h"

#include <cmath>

#include "battle/BattleHost.h"
#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "player/BattleLink.h"
#include "player/DataManager.h"
#include "player/PlayerOutlets.h"

namespace {

const char* const kLobbyWindow = "UILobby";
const char* const kDamagePanelPath = "ContentRoot/DamagePanel";
const char* const kDeathToast = "您已死亡，请重新再来！";
constexpr float kBossTimeLimit = 60.0f;
// The kinds without a boss are lost this long after their last spawn while monsters still live.
constexpr float kLastSpawnTimeLimit = 60.0f;

// Type 1 is the main map, which initMap builds itself; the types from 2 to 5 have a case in
// makeSideMap.
bool isSideMapType(int32_t mapType) { return mapType >= 2 && mapType <= 5; }

std::unique_ptr<MapObject> makeSideMap(int32_t mapType, int32_t id, int32_t level) {
    switch (mapType) {
    case 2: return std::make_unique<MapChallenge>(id, level);
    case 3: return std::make_unique<MapTower>(id, level);
    case 4: return std::make_unique<MapEquip>(id, level);
    // Type 5 lands here, as changeMap lets only 2 to 5 set the pending flag.
    default: return std::make_unique<MapForm>(id, level);
    }
}

}  // namespace

// The scene battle as the player rules reach it, for as long as the director lives.
class BattleModule::SceneLink final : public BattleLink {
public:
    explicit SceneLink(BattleModule& director) : director_(director) {}

    float battleTime() override { return director_.battleTime; }
    bool isRunning() override { return director_.isInitialised(); }
    void changeMap(int32_t mapType, int32_t id, int32_t level) override { director_.changeMap(mapType, id, level); }
    // So the scene map always fights the current choice (winning an old one would raise the best map).
    void mapChosen() override {
        if (director_.isInitialised()) director_.gameOver(false);
    }
    // The hero, and the host's weapons and skills, when they exist.
    void syncSkill() override {
        // The hero is missing until Init has run, and the host may not exist; each is told only if
        // present. The host does its part at its next advance.
        if (PlayerObject* hero = director_.battlePlayer.get()) hero->syncSkill();
        if (BattleHost* host = BattleHost::InstanceOrNull()) host->markDirty();
    }

private:
    BattleModule& director_;
};

// Installed at construction, not in Init, so the link answers before a battle exists, with
// isRunning returning false.
BattleModule::BattleModule() : link_(std::make_unique<SceneLink>(*this)) { BattleLink::install(link_.get()); }

BattleModule::~BattleModule() {
    // Removes only its own link, so one that was installed later by someone else stays in place.
    if (BattleLink::installed() == link_.get()) BattleLink::install(nullptr);
}

void BattleModule::Init() {
    if (initialised_) return;  // one hero, one set of containers for the whole run
    engine::Debug::Log("BattleModule init");
    initialised_ = true;
    monsterArray.takeAll();
    bulletArray.takeAll();
    skillArray.takeAll();
    textArray.clear();
    deathEffectArray.clear();
    removeIdArray.clear();
    engine::Engine& engine = engine::Engine::current();
    mapTransform = engine.find("Map");
    // An object named "Map" that already exists is reused as the root of the battle objects;
    // otherwise one is made.
    if (!mapTransform) mapTransform = engine.createObject("Map");
    battlePlayer = std::make_unique<PlayerObject>(getMapTransform(), PlayerObject::kTemplate);
    UIManager* ui = UIManager::InstanceOrNull();
    battleView = ui ? ui->getUIView(kLobbyWindow) : nullptr;
    if (!getBattlePanelTransform())
        engine::Debug::Log("BattleModule: no lobby window, so no floating combat texts are shown");
    initMap(false);
}

void BattleModule::initMap(bool usePass) {
    PlyPlayer& p = DataManager::Instance().player;
    if (!battlePlayer) battlePlayer = std::make_unique<PlayerObject>(getMapTransform(), PlayerObject::kTemplate);
    battlePlayer->reset();
    // The old map may be the caller, somewhere inside its own onUpdate, so it is kept until the
    // frame ends. Outside an update the assignment below frees it at once.
    if (updating_ > 0 && map) retiredMaps_.push_back(std::move(map));
    if (pendingSideMap_) {
        // Cleared as it is used, so the next restart after a side map falls through to the main
        // map. usePass has no effect on this branch.
        pendingSideMap_ = false;
        map = makeSideMap(choose_map_type, choose_map_id, choose_map_level);
        battleTime = 0;
        return;
    }
    if (usePass) {
        // Writes to the player record itself: after a loss the player's choice becomes the best
        // map passed, and later restarts keep using it.
        p.choose_map_id = p.pass_max_map_id;
        p.choose_map_level = p.pass_max_map_level;
    }
    choose_map_type = 1;
    choose_map_id = p.choose_map_id;
    choose_map_level = p.choose_map_level;
    map = std::make_unique<MapDaily>(choose_map_id, choose_map_level);
    battleTime = 0;
}

void BattleModule::changeMap(int32_t mapType, int32_t mapId, int32_t mapLevel) {
    choose_map_type = mapType;
    choose_map_id = mapId;
    choose_map_level = mapLevel;
    // Challenge, tower, equipment tier and form maps are fought once, then the main map comes back.
    pendingSideMap_ = initialised_ && isSideMapType(mapType);
    // Must come last, because gameOver calls initMap, which reads the flag and the choice set
    // above. With type 1 on an initialised director, initMap then replaces the id and level with
    // those in the player record.
    gameOver(false);
}

// Clears each object now but delays its destruction during an update. Outside an update the
// objects are freed when the parameter goes out of scope.
template <class T>
void BattleModule::retire(std::vector<std::unique_ptr<T>> objects) {
    for (auto& o : objects) {
        if (!o) continue;
        o->Clear();
        if (updating_ > 0) {
            // A walk of the containers may still hold it: it is freed when the frame ends.
            if constexpr (std::is_base_of_v<BattleObject, T>)
                retiredObjects_.push_back(std::move(o));
            else if constexpr (std::is_same_v<T, TextObject>)
                retiredTexts_.push_back(std::move(o));
            else
                retiredEffects_.push_back(std::move(o));
        }
    }
}

void BattleModule::gameOver(bool usePass) {
    retire(monsterArray.takeAll());
    // The cache holds raw pointers to the monsters just taken out, so it must not be read again
    // before a rebuild.
    objectMoved();
    retire(bulletArray.takeAll());
    retire(skillArray.takeAll());
    // The member is already empty while Clear runs on the old texts, so they can no longer be
    // reached through it.
    retire(std::exchange(textArray, {}));
    retire(std::exchange(deathEffectArray, {}));
    battleTime = 0;
    if (initialised_) initMap(usePass);
}

void BattleModule::checkMapOver(float) {
    // Death is tested first, so a hero who falls together with the last monster loses. Each branch
    // returns after gameOver, because the checks below would otherwise judge the newly built map.
    if (battlePlayer && battlePlayer->isDead) {
        PlayerOutlets::get().tip(kDeathToast);
        gameOver(true);
        return;
    }
    if (!map) return;
    // An empty field alone is no win, since more monsters may still be due; refresh_all must be
    // set as well.
    if (map->refresh_all && getMonsterCount() == 0) {
        // The reward has to be sent before gameOver, which replaces this map.
        map->sendWinReward();
        gameOver(false);
        return;
    }
    // The boss limit counts from the start of the map, not from the boss's arrival: at 60 s of
    // battleTime the map is lost even if the boss came at 50 s.
    if (map->hasRefreshBoss && battleTime >= kBossTimeLimit) {
        gameOver(true);
        return;
    }
    // The main map has no such limit. A side map that times out restarts with usePass false, so
    // the player's chosen map is left as it was.
    if (map->mapInfo.mapType != 1 && map->refresh_all && map->allOutTime >= kLastSpawnTimeLimit) gameOver(false);
}

void BattleModule::purgeDictionaries() {
    auto purge = [this](auto& dictionary) {
        // Ids are collected first and removed after the loop, so the indexes do not shift while
        // the container is being walked.
        removeIdArray.clear();
        for (std::size_t i = 0; i < dictionary.size(); ++i) {
            auto* o = dictionary.at(i);
            if (!o->isDead) continue;
            o->Clear();
            removeIdArray.push_back(o->id);
        }
        dictionary.remove(removeIdArray);
    };
    purge(monsterArray);
    // Removed monsters may still be in the cache, so it is dropped before anything can query it.
    objectMoved();
    purge(bulletArray);
    purge(skillArray);
    removeIdArray.clear();
}

void BattleModule::purgeLists() {
    auto purge = [](auto& list) {
        // Walking from the back keeps erase harmless to the loop: removing index 1 of 3 shifts
        // only index 2, which has been handled.
        for (std::size_t i = list.size(); i-- > 0;) {
            if (!list[i]->isDead) continue;
            list[i]->Clear();
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    };
    purge(textArray);
    purge(deathEffectArray);
}

void BattleModule::onUpdate(float delta) {
    if (!battlePlayer) return;
    objectMoved();
    // The verdict and both purges run before updating_ is raised, so what they drop is freed at
    // once, with no walk of this update under way.
    checkMapOver(0);
    purgeDictionaries();
    purgeLists();
    // From here on a gameOver called by any object retires instead of freeing. It is a counter, so
    // a nested update would not free what the outer one still uses.
    ++updating_;
    battlePlayer->onUpdate(delta);
    // The size is read again on each pass, so a gameOver inside an update ends the loop instead of
    // running past an emptied container.
    for (std::size_t i = 0; i < monsterArray.size(); ++i) monsterArray.at(i)->onUpdate(delta);
    for (std::size_t i = 0; i < bulletArray.size(); ++i) bulletArray.at(i)->onUpdate(delta);
    for (std::size_t i = 0; i < skillArray.size(); ++i) skillArray.at(i)->onUpdate(delta);
    for (std::size_t i = 0; i < textArray.size(); ++i) textArray[i]->onUpdate(delta);
    for (std::size_t i = 0; i < deathEffectArray.size(); ++i) deathEffectArray[i]->onUpdate(delta);
    if (MapObject* m = map.get()) m->onUpdate(delta);
    --updating_;
    battleTime += delta;
    // The walks are over, so nothing on this call path still uses the retired objects.
    if (updating_ == 0) {
        retiredObjects_.clear();
        retiredTexts_.clear();
        retiredEffects_.clear();
        retiredMaps_.clear();
    }
}

int BattleModule::getMonsterCount() const {
    int count = 0;
    // Dead monsters stay in the container until the next purge, so they have to be skipped;
    // checkMapOver runs before that purge and relies on this.
    for (std::size_t i = 0; i < monsterArray.size(); ++i)
        if (!monsterArray.at(i)->isDead) ++count;
    return count;
}

int BattleModule::getMapRemainMonsterCount() const {
    if (!map) return 0;
    return map->getMapRemainMonsterCount() + getMonsterCount();
}

engine::Transform* BattleModule::getBattlePanelTransform() const {
    UIBaseView* view = battleView.get();
    if (!view) return nullptr;
    // Looked up on each call, so a missing window or panel gives nullptr rather than an outdated
    // pointer.
    engine::GameObject* panel = view->gameObject().find(kDamagePanelPath);
    return panel ? &panel->transform() : nullptr;
}

engine::Transform* BattleModule::getMapTransform() const {
    engine::GameObject* root = mapTransform.get();
    return root ? &root->transform() : nullptr;
}

BattleObject* BattleModule::getBattleObject(int64_t key, int type, int team) const {
    switch (type) {
    case skill: return skillArray.find(key);
    case bullet: return bulletArray.find(key);
    // Team 1 has a single creature, so the key is ignored for it; for other teams it is looked up
    // among the monsters.
    case creature: return team == 1 ? static_cast<BattleObject*>(battlePlayer.get()) : monsterArray.find(key);
    default: return nullptr;
    }
}

MonsterObject* BattleModule::createMonster(int32_t monsterId, engine::Vec3 bornPos) {
    objectMoved();
    return monsterArray.add(std::make_unique<MonsterObject>(getMapTransform(), bornPos, monsterId, false));
}

MonsterObject* BattleModule::createBoss(int32_t monsterId, engine::Vec3 bornPos) {
    objectMoved();
    // The boss goes into monsterArray too, so the target queries and the live count include it
    // without a special case.
    return monsterArray.add(std::make_unique<MonsterBoss2001>(getMapTransform(), bornPos, monsterId, true));
}

// ---- target queries ----

const std::vector<BattleModule::Candidate>& BattleModule::candidates() const {
    // Rebuilt on the first query after an invalidation and then shared. Dead monsters are listed
    // as well, so callers must ask canBeTarget themselves.
    if (!candidatesValid_) {
        candidates_.clear();
        for (std::size_t i = 0; i < monsterArray.size(); ++i) {
            MonsterObject* m = monsterArray.at(i);
            candidates_.push_back({m, m->position()});
        }
        candidatesValid_ = true;
    }
    return candidates_;
}

namespace {

// Whether `at` can lie within `radius` of `pos`: a cheap test on each axis that only ever says no when
// the exact distance is beyond the radius (the margin covers rounding).
bool mayBeWithin(engine::Vec3 pos, engine::Vec3 at, float radius) {
    // A radius of 5 gives a reach of 5.0006. An offset of (4, 4, 0) passes although it is about
    // 5.66 away, so callers still need the exact distance.
    const float reach = radius * 1.0001f + 1e-4f;
    return std::fabs(at.x - pos.x) <= reach && std::fabs(at.y - pos.y) <= reach && std::fabs(at.z - pos.z) <= reach;
}

}  // namespace

BattleObject* BattleModule::theHeroIfTarget() const {
    PlayerObject* hero = battlePlayer.get();
    return hero && hero->canBeTarget() ? hero : nullptr;
}

std::vector<BattleObject*> BattleModule::getEnemyArrayByRadius(engine::Vec3 pos, int team, float radius) const {
    std::vector<BattleObject*> found;
    if (team != 1) {
        // Here the radius does apply to the hero, unlike in the queries that return a single
        // target.
        if (BattleObject* hero = theHeroIfTarget(); hero && engine::distance(pos, hero->position()) <= radius)
            found.push_back(hero);
        return found;
    }
    for (const Candidate& c : candidates())
        if (mayBeWithin(pos, c.position, radius) && c.monster->canBeTarget() && engine::distance(pos, c.position) <= radius)
            found.push_back(c.monster);
    return found;
}

BattleObject* BattleModule::getRandomEnemy(int team) const {
    if (team != 1) return theHeroIfTarget();
    std::vector<BattleObject*> candidates;
    for (std::size_t i = 0; i < monsterArray.size(); ++i)
        if (monsterArray.at(i)->canBeTarget()) candidates.push_back(monsterArray.at(i));
    if (candidates.empty()) return nullptr;  // no draw without a candidate
    return candidates[static_cast<std::size_t>(CommonUtil::Random(0, static_cast<int>(candidates.size()) - 1))];
}

// With targets at distances 3, 7 and 5 and a radius of 6, the 7 is skipped; the nearest is 3 and
// the farthest 5.
BattleObject* BattleModule::pickByDistance(engine::Vec3 pos, float radius, bool farthest) const {
    BattleObject* best = nullptr;
    float bestDistance = 0;  // 0: nothing held yet, so a monster exactly on pos is replaced by any later one
    for (const Candidate& c : candidates()) {
        if (!mayBeWithin(pos, c.position, radius) || !c.monster->canBeTarget()) continue;
        const float d = engine::distance(pos, c.position);
        if (d > radius) continue;
        if (bestDistance == 0 || (farthest ? d > bestDistance : d < bestDistance)) {
            best = c.monster;
            bestDistance = d;
        }
    }
    return best;
}

BattleObject* BattleModule::getNearestEnemyByRadius(engine::Vec3 pos, int team, float radius) const {
    return team == 1 ? pickByDistance(pos, radius, false) : theHeroIfTarget();
}

BattleObject* BattleModule::getFarthestEnemyByRadius(engine::Vec3 pos, int team, float radius) const {
    return team == 1 ? pickByDistance(pos, radius, true) : theHeroIfTarget();
}

BattleObject* BattleModule::getRandomEnemyByRadius(engine::Vec3 pos, int team, float radius) const {
    if (team != 1) return theHeroIfTarget();
    const std::vector<BattleObject*> candidates = getEnemyArrayByRadius(pos, team, radius);
    // An empty list would make the upper bound of the draw -1, so it returns first.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(CommonUtil::Random(0, static_cast<int>(candidates.size()) - 1))];
}
