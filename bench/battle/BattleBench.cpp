// One frame of the scene battle with the real tables, templates, pool and reward path.
//   BM_BattleFrame/N: N monsters, 2.5 N hero bullets in flight, N / 2 floating texts (target: 1 ms at N = 200).
//   BM_LateGameFrame: ten waves out, the boss, six weapons, the flying sword, area skills and 300
//   projectiles (target: 0.5 ms).
//   BM_DrawLobbyWithLateGameBattle: the real lobby template drawn with that battle behind it, at the
//   default window size on a private X server without vsync (target: 5 ms a frame).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "battle/BattleComponents.h"
#include "battle/BattleHost.h"
#include "battle/BattleModule.h"
#include "battle/BattleTemplates.h"
#include "battle/WeaponObject.h"
#include "core/CoreComponents.h"
#include "masterdata/MasterManager.h"
#include "platform/engine/Engine.h"
#include "platform/frontend/Frontend.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/widgets/Widgets.h"
#include "player/DataManager.h"
#include "tests/platform/frontend/XvfbDisplay.h"
#include "tests/support/Recorders.h"

namespace {

// Each benchmark builds a World, which boots an engine with a bare lobby, a fresh player record
// and the battle module, then puts monsters in place and steps the director by a fixed 1/64 s.
// Bullets, and in the plain frame benchmark texts too, are refilled while the clock is paused, so
// the load stays level without being measured. The battle module and the player data are
// process-wide singletons, so only one World may exist at a time; its destructor releases them for
// the next.
constexpr float kStep = 1.0f / 64.0f;

struct World {
    QuietOutlets outlets;
    std::unique_ptr<engine::Engine> eng;
    // The fixed seed gives each World the same draws. It must stay declared before the member
    // below, which is built on it and is destroyed first.
    platform::SeededRandom random{5};
    platform::ScopedRandom scoped{random};

    World() {
        platform::setLogToStderr(false);
        engine::Resources::setRoot(std::filesystem::path(VORNAKEL_SOURCE_DIR) / "resources");
        static bool loaded = false;
        // A benchmark function is run several times while its iteration count is being found, with
        // a new World each time; the static flag keeps the tables to one load per process.
        if (!loaded) {
            MasterManager::Instance().Init();
            loaded = true;
        }
        engine::registerWidgets();
        registerCoreComponents();
        registerBattleComponents();
        engine::Debug::addLogListener([](const std::string&, const std::string&, engine::LogType) {});
        eng = std::make_unique<engine::Engine>();
        eng->createObject("Boot");
        eng->createObject("Main Camera")->addComponent<engine::Camera>();
        engine::GameObject* lobby = eng->createObject("UILobby", nullptr, true);
        UIBaseView* view = lobby->addComponent<UIBaseView>();
        // This small tree of view, ContentRoot and DamagePanel gives the floating texts a parent
        // without loading the real lobby template.
        engine::GameObject* content = eng->createObject("ContentRoot", lobby, true);
        content->transform().stretch();
        eng->createObject("DamagePanel", content, true)->transform().stretch();
        DataManager::Release();
        BattleModule::Release();
        DataManager::Instance().player = PlyPlayer::Create();
        PlyPlayer& p = player();
        // The record is filled before the battle module's Init, so whatever Init takes from it
        // already has this value.
        p.property_array.set(3, PlyProperty::Create(3, BigInteger::pow(10, 30)));  // the hero lasts
        BattleModule::Instance().Init();
        BattleModule::Instance().battleView = view;
    }
    ~World() {
        // The battle goes first, while the engine holding its scene objects still exists, and the
        // player record goes last.
        BattleModule::Release();
        eng.reset();
        DataManager::Release();
    }
    static PlyPlayer& player() { return DataManager::Instance().player; }
    static BattleModule& director() { return BattleModule::Instance(); }

    MonsterObject& monster(int i, bool boss = false) {
        // Places lie 15 to a row, x from -7 to 7, with rows 0.7 apart from y = 2 upward. Index 50
        // is column 5 of row 3, so it stands at (-2, 4.1).
        const engine::Vec3 at{static_cast<float>(i % 15) - 7.0f, 2.0f + static_cast<float>(i / 15) * 0.7f, 0.0f};
        MonsterObject* m = boss ? director().createBoss(2001, at) : director().createMonster(1001 + i % 5, at);
        m->health_point = m->max_health_point = BigInteger::pow(10, 18);  // struck all the time, never dies
        // Standing still, the monsters keep this spacing however many frames are run.
        m->moveSpeed = 0;
        return *m;
    }
    // Adds only the shortfall, and ends only because addBullet lengthens bulletArray at once.
    void topUpBullets(std::size_t count) {
        PlayerObject& hero = *director().battlePlayer;
        int i = 0;
        while (director().bulletArray.size() < count) {
            // Steps of 37 degrees share no factor with 360, so 360 bullets of one call get
            // different directions: -180, -143, -106 and so on. The increment happens here, so the
            // test for every third bullet below sees 1 for the first one and picks the third,
            // sixth and ninth.
            const float angle = static_cast<float>(i++ * 37 % 360);
            director().addBullet(std::make_unique<BulletPlayer>(
                director().getMapTransform(), &hero, hero.position(),
                engine::rotatedAboutZ({0.0f, 1.0f, 0.0f}, angle - 180.0f), 1.0f, 0.3f, i % 3 == 0 ? 1 : 0, 0,
                "Prefabs/Game/Bullets/BulletPlayer"));
        }
    }
    void topUpTexts(std::size_t count) {
        engine::Transform* panel = director().getBattlePanelTransform();
        while (director().textArray.size() < count)
            director().addText(std::make_unique<DamageTextObject>(panel, engine::Vec3{360, 640, 0}, BigInteger(123456), false));
    }
};

void BM_BattleFrame(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    World world;
    world.director().map.reset();  // the bench keeps its own counts
    for (int i = 0; i < monsters; ++i) world.monster(i);
    // Multiplying before dividing keeps the half: 200 monsters give 500 bullets, and an odd count
    // rounds down.
    const std::size_t bullets = static_cast<std::size_t>(monsters) * 5 / 2;
    const std::size_t texts = static_cast<std::size_t>(monsters) / 2;
    for (auto _ : state) {
        state.PauseTiming();
        world.topUpBullets(bullets);
        world.topUpTexts(texts);
        state.ResumeTiming();
        world.director().onUpdate(kStep);
    }
    // The counters are read after the last frame, so bullets and texts that ended in it are
    // already missing from the totals.
    state.counters["monsters"] = static_cast<double>(world.director().monsterArray.size());
    state.counters["bullets"] = static_cast<double>(world.director().bulletArray.size());
    state.counters["texts"] = static_cast<double>(world.director().textArray.size());
}
BENCHMARK(BM_BattleFrame)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

// Ten waves, the boss, six weapons, the sword, a worn skill and the four area skills.
void lateGame(World& world) {
    PlyPlayer& p = World::player();
    // The groups match WeaponObject::group(), from 1 for the sword to 6 for the circle; group 3,
    // the arrow, gets 305003.
    for (int group = 1; group <= 6; ++group) p.role_skill_array.set(group, 305000 + group);  // the fifth tier of each group
    p.sword_level = 10;
    p.skill_wear_array.set(1, IdValuePair{1, 305001});
    BattleModule& d = World::director();
    d.map.reset();
    for (int i = 0; i < 50; ++i) world.monster(i);
    // Index 50 is the first grid place left free by the loop above.
    world.monster(50, true);
    BattleHost& host = BattleHost::Instance();
    // The skills, sword level and worn skill must be in the record by now, since this call builds
    // the hero's equipment from them.
    host.resync();  // six weapons, the sword, the worn skill
    PlayerObject& hero = *d.battlePlayer;
    // The area skills are not in the record, so they are appended to the hero directly, after the
    // resync.
    hero.skillArray.emplace_back(11001, 0.0f);
    hero.skillArray.emplace_back(11002, 0.0f);
    hero.skillArray.emplace_back(11003, 0.0f);
    hero.skillArray.emplace_back(11004, 0.0f);
}

// Texts are not topped up here; those counted at the end come from the hits of the battle itself.
void BM_LateGameFrame(benchmark::State& state) {
    World world;
    lateGame(world);
    BattleModule& d = World::director();
    for (auto _ : state) {
        state.PauseTiming();
        world.topUpBullets(300);
        state.ResumeTiming();
        d.onUpdate(kStep);
    }
    state.counters["monsters"] = static_cast<double>(d.monsterArray.size());
    state.counters["bullets"] = static_cast<double>(d.bulletArray.size());
    state.counters["skills"] = static_cast<double>(d.skillArray.size());
    state.counters["texts"] = static_cast<double>(d.textArray.size());
}
BENCHMARK(BM_LateGameFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawLobbyWithLateGameBattle(benchmark::State& state) {
    // Static, so repeated calls of this function share one X server instead of starting another
    // each time.
    static testing_support::XvfbDisplay display;
    if (!display.ok()) {
        state.SkipWithError(("skipped: " + display.reason()).c_str());
        return;
    }
    engine::Frontend frontend;
    std::string error;
    if (!frontend.open(540, 960, &error, false)) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    // Declared after the frontend and so destroyed before it: the scene goes while the window is
    // still there.
    World world;
    engine::GameObject* root = world.eng->createObject("UIRoot", nullptr, true);
    root->transform().stretch();
    engine::GameObject* layer = world.eng->createObject("BackgroudLayer", root, true);
    layer->transform().stretch();
    engine::GameObject* lobby = world.eng->instantiate("Prefabs/UI/UILobby", layer);
    if (!lobby) {
        state.SkipWithError("no lobby template");
        return;
    }
    World::director().battleView = lobby->addComponent<UIBaseView>();  // its damage panel holds the texts
    // The battle is filled only after battleView points at the real lobby, so its texts go to that
    // lobby's panel and are drawn with it.
    lateGame(world);
    for (int i = 0; i < 64; ++i) {  // a second of battle: everything out and moving
        world.topUpBullets(300);
        World::director().onUpdate(kStep);
    }
    world.eng->runFrame(0.0);
    frontend.draw(*world.eng);  // fills the glyph and texture caches
    for (auto _ : state) {
        // The battle step and the engine frame run off the clock; only event handling and drawing
        // are measured, on a scene that changes every time.
        state.PauseTiming();
        world.topUpBullets(300);
        World::director().onUpdate(kStep);
        world.eng->runFrame(kStep);
        state.ResumeTiming();
        frontend.pumpEvents(*world.eng);
        frontend.draw(*world.eng);
    }
    state.counters["sprites"] = static_cast<double>(engine::spriteDrawList(*world.eng).size());
    state.counters["texts"] = static_cast<double>(World::director().textArray.size());
}
BENCHMARK(BM_DrawLobbyWithLateGameBattle)->Unit(benchmark::kMillisecond);

}  // namespace
