// The lobby's two redraws against the real template and tables, with a duel running and popups to show.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/CoreComponents.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/widgets/Widgets.h"
#include "player/DataManager.h"
#include "player/modules/PlyPlayerRules.h"
#include "tests/windows/WindowWorld.h"
#include "windows/WindowViews.h"
#include "windows/lobby/UILobbyView.h"

namespace {

// Builds the world both benchmarks draw in: tables, registered types, engine, layers, the opened
// lobby, then a player in mid-duel. The members above eng are constructed before it and outlive
// it. The lobby pointer is not owned here.
struct Setup {
    windowtest::TableWindows services;
    QuietOutlets outlets;  // the offline window is not measured here
    std::unique_ptr<engine::Engine> eng;
    UILobbyView* lobby = nullptr;

    Setup() {
        platform::setLogToStderr(false);
        engine::Resources::setRoot(std::filesystem::path(VORNAKEL_SOURCE_DIR) / "resources");
        // The benchmark library may call a benchmark function several times, each with a new
        // Setup; the static flag keeps the tables to one load per process.
        static bool loaded = false;
        if (!loaded) {
            MasterManager::Instance().Init();
            loaded = true;
        }
        // Types are registered before the engine is made and the lobby opened.
        engine::registerWidgets();
        registerCoreComponents();
        registerWindowViews();
        // Drops the player data an earlier Setup changed, so each run starts from a newly created
        // player.
        DataManager::Release();
        DataManager::Instance().player = PlyPlayer::Create();
        engine::Debug::addLogListener([](const std::string&, const std::string&, engine::LogType) {});
        eng = std::make_unique<engine::Engine>();
        auto root = eng->createObject("UIRoot", nullptr, true);
        // The layers are put under UIRoot before OpenUI is called.
        for (const char* layer : {"SceneLayer", "BackgroudLayer", "NormalLayer", "BattleLayer", "InfoLayer", "TipLayer", "TopLayer"})
            eng->createObject(layer, root, true);
        UIManager::Instance().OpenUI("UILobby");
        lobby = dynamic_cast<UILobbyView*>(UIManager::Instance().getUIView("UILobby"));
        // Runs one frame here so that its work stays out of the timed loops.
        eng->runFrame(0.01);

        // The duel is written straight into the player instead of being fought: the monster stands
        // at 400000 of 1000000 health. The coin amount has 30 digits, too many for a 64-bit
        // integer, so it is parsed from text.
        PlyPlayer& p = DataManager::Instance().player;
        p.coin = BigInteger::parse("123456789012345678901234567890");
        p.diamond = BigInteger(987654321);
        p.map_battle_state = 1;
        p.map_info_type = 1;
        p.map_monster_health = BigInteger(1000000);
        p.map_monster_cur_health = BigInteger(400000);
        p.map_monster_attack = BigInteger(5000);
        p.map_monster_armor = BigInteger(300);
        p.map_monster_critical = BigInteger(1500);
        p.map_monster_vampire = BigInteger(200);
        p.map_battle_damage_show_pa = BigInteger(123456);
        p.map_battle_damage_show_ma = BigInteger(7890);
        p.map_battle_damage_show_pv = BigInteger(321);
        p.map_battle_damage_show_mv = BigInteger(12);
    }
    ~Setup() {
        eng.reset();
    }
};

// Every draw shows a freshly settled second: the dearer case.
void BM_LobbyDuelDraw(benchmark::State& state) {
    Setup s;
    PlyPlayer& p = DataManager::Instance().player;
    for (auto _ : state) {
        // Set again before each draw, so the result does not depend on what the previous draw left
        // in this field.
        p.map_battle_damage_show_state = 1;
        s.lobby->onUpdateFrame100();
    }
}
BENCHMARK(BM_LobbyDuelDraw)->Unit(benchmark::kMicrosecond);

// Nothing is changed between calls, so this measures the refresh on the state Setup left, plus
// whatever the refresh itself alters.
void BM_LobbySecondRefresh(benchmark::State& state) {
    Setup s;
    for (auto _ : state) s.lobby->onUpdateSecond();
}
BENCHMARK(BM_LobbySecondRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
