/*
 * Drives the scene battle from the engine's frame loop. Update passes the frame time to advance,
 * which waits for the lobby window, initialises the director once, resyncs the hero if the player
 * record changed, and then runs whole fixed steps of the director. A save event only sets a flag,
 * so several changes between two frames cost one resync. The resync goes one way, from the player
 * record to the hero.
 */
#include "battle/BattleHost.h"

#include <algorithm>

#include "battle/BattleModule.h"
#include "battle/BattleTemplates.h"
#include "battle/SwordObject.h"
#include "battle/WeaponObject.h"
#include "core/GameEvent.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"

namespace {

const char* const kLobbyWindow = "UILobby";

// Weapon kind of role skill group n, spawned at the hero's rest point n under the map root.
std::unique_ptr<WeaponObject> makeWeapon(int group, engine::Transform* root, PlayerObject& hero) {
    // A hero without that rest point gets the weapon at his own position.
    engine::GameObject* rest = hero.weaponPos(group);
    const engine::Vec3 at = rest ? rest->transform().position() : hero.position();
    switch (group) {
    case 1: return std::make_unique<WeaponSword>(root, &hero, at, BattleTemplates::kWeaponSword);
    case 2: return std::make_unique<WeaponArmor>(root, &hero, at, BattleTemplates::kWeaponArmor);
    case 3: return std::make_unique<WeaponArrow>(root, &hero, at, BattleTemplates::kWeaponArrow);
    case 4: return std::make_unique<WeaponMagic>(root, &hero, at, BattleTemplates::kWeaponMagic);
    case 5: return std::make_unique<WeaponLiuxing>(root, &hero, at, BattleTemplates::kWeaponLiuxing);
    default: return std::make_unique<WeaponCircle>(root, &hero, at, BattleTemplates::kWeaponCircle);
    }
}

}  // namespace

// A 0.04 s frame gives 2 steps (0.03125 s) and leaves 0.00875 s for the next call; zero or
// negative time adds nothing.
int FixedSteps::take(double frameSeconds) {
    if (frameSeconds > 0.0) pending_ += frameSeconds;
    int steps = 0;
    while (pending_ >= kStep && steps < kMaxSteps) {
        pending_ -= kStep;
        ++steps;
    }
    // Only a backlog of a whole step or more is dropped: 0.5 s is 32 steps, so 16 run and the
    // other 0.25 s is discarded, while a smaller remainder is kept.
    if (steps == kMaxSteps && pending_ >= kStep) pending_ = 0.0;
    return steps;
}

void BattleHost::Init() {
    saveListener_ = engine().events().addListener(GameEvent::OnSavePlayerData, [this] { markDirty(); });
}

void BattleHost::Dispose() {
    // Zero means no listener is held, so a second call, such as the one from OnDestroy, does
    // nothing.
    if (saveListener_) engine().events().removeListener(saveListener_);
    saveListener_ = 0;
}

void BattleHost::OnDestroy() {
    Dispose();
    MonoSingleton<BattleHost>::OnDestroy();
}

void BattleHost::Update() { advance(engine().time().deltaTime); }

int BattleHost::advance(double frameSeconds) {
    BattleModule& director = BattleModule::Instance();
    if (!director.isInitialised()) {
        UIManager* ui = UIManager::InstanceOrNull();
        // Returning before take keeps the time spent waiting out of the backlog, so the battle
        // starts without catching up.
        if (!ui || !ui->getUIView(kLobbyWindow)) return 0;
        director.Init();
        dirty_ = true;
    }
    if (dirty_) resync();
    const int steps = steps_.take(frameSeconds);
    for (int i = 0; i < steps; ++i) {
        ++stepsRun_;
        director.onUpdate(static_cast<float>(FixedSteps::kStep));
    }
    return steps;
}

void BattleHost::resync() {
    dirty_ = false;
    if (!BattleModule::Instance().battlePlayer) return;
    syncSkills();
    syncWeapons();
    syncSword();
}

void BattleHost::syncSkills() {
    PlayerObject& hero = *BattleModule::Instance().battlePlayer;
    std::vector<SkillInfo> skills;
    for (const auto& [slot, worn] : DataManager::Instance().player.skill_wear_array) {
        if (worn.value <= 0) continue;
        const auto wornId = worn.value;  // a lambda cannot name a structured binding before clang 16
        auto kept = std::find_if(hero.skillArray.begin(), hero.skillArray.end(),
                                 [&](const SkillInfo& s) { return s.skill_id == wornId; });
        if (kept != hero.skillArray.end()) {
            skills.push_back(*kept);  // a skill that stays keeps its timer
            continue;
        }
        // The row's cd is divided by 1000, so 1500 becomes 1.5; a skill without a row gets 1.
        const MstSkill* row = MasterManager::Instance().getSkill(worn.value);
        skills.emplace_back(worn.value, row ? static_cast<float>(row->cd) / 1000.0f : 1.0f);
    }
    // The list is rebuilt from the worn slots, so a skill taken off drops out here.
    hero.skillArray = std::move(skills);
}

void BattleHost::syncWeapons() {
    BattleModule& director = BattleModule::Instance();
    PlayerObject& hero = *director.battlePlayer;
    const PlyPlayer& player = DataManager::Instance().player;
    for (int group = 1; group <= 6; ++group) {
        const int32_t* skill = player.role_skill_array.find(group);
        std::unique_ptr<WeaponObject>& slot = hero.weaponSlot(group);
        if (skill && *skill > 0 && !slot) slot = makeWeapon(group, director.getMapTransform(), hero);
        // An existing weapon is synced even when its group has lost its skill; the slot itself is
        // not emptied here.
        if (slot) slot->syncSkill();
    }
}

void BattleHost::syncSword() {
    BattleModule& director = BattleModule::Instance();
    PlayerObject& hero = *director.battlePlayer;
    if (!hero.swordObj) {
        const engine::Vec3 beside = hero.position() + engine::Vec3{-0.486f, 0.9f, 0.0f};
        hero.swordObj = std::make_unique<SwordObject>(director.getMapTransform(), &hero, beside, BattleTemplates::kFlyingSword);
        // Starts hidden so that the check below alone decides whether it shows.
        hero.swordObj->hide();
    }
    const bool wanted = DataManager::Instance().player.sword_level > 0;
    if (wanted && hero.swordObj->isHide)
        hero.swordObj->show();
    else if (!wanted && !hero.swordObj->isHide)
        hero.swordObj->hide();
}
