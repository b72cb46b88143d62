// Cost of the player rules that run often or in bulk: one second of the player module for a late-game
// player, a 12-hour offline replay, and generating equipment pieces.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/TimeUtils.h"
#include "masterdata/MasterManager.h"
#include "platform/engine/Resources.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "player/DataManager.h"
#include "player/modules/PlayerModule.h"
#include "player/modules/PlyPlayerRules.h"

namespace {

void loadTables() {
    static bool loaded = false;
    if (loaded) return;
    platform::setLogToStderr(false);
    engine::Resources::setRoot(std::filesystem::path(VORNAKEL_SOURCE_DIR) / "resources");
    MasterManager::Instance().Init();
    GameClockState::serverTime = 1767268800;
    loaded = true;
}

// Deep in the map table, strong enough to win every few seconds, a full bag and running incomes.
PlyPlayer& lateGamePlayer() {
    PlyPlayer& p = DataManager::Instance().player;
    p = PlyPlayer::Create();
    p.choose_map_id = 25;
    p.choose_map_level = 60;
    p.pass_max_map_id = 25;
    p.pass_max_map_level = 60;
    p.tower_level = 40;
    // The top of the level ladder, so no level step recalculates the numbers set below.
    const auto& levels = MasterManager::Instance().getLevelArray();
    const MstLevel& top = levels.at(levels.size() - 1).second;
    p.choose_level_id = top.id;
    p.choose_level_level = top.level_range;
    p.level = top.total_level + top.level_range;
    p.halo_count = 24;
    p.ore_home_count = 3;
    auto set = [&](int32_t id, const BigInteger& v) { p.property_array.set(id, PlyProperty::Create(id, v)); };
    set(1, BigInteger::pow(10, 12));
    set(2, BigInteger::pow(10, 10));
    set(3, BigInteger::pow(10, 14));
    set(5, 3000);
    set(7, 5000);
    set(8, 5000);
    set(11, 1500);
    platform::SeededRandom seeded(1);
    platform::ScopedRandom scope(seeded);
    dropEquip(p, 1001, 500);
    return p;
}

// Offline replays from a fresh late-game player; the player's making is left out of the timing.
void replayTwelveHours(benchmark::State& state) {
    loadTables();
    platform::SeededRandom seeded(3);
    platform::ScopedRandom scope(seeded);
    for (auto _ : state) {
        state.PauseTiming();
        PlyPlayer& p = lateGamePlayer();
        p.offline_time = 20 * 3600;
        state.ResumeTiming();
        getOfflineReward(p);
    }
}

// What a player waits for: the first replay in a fresh process, so registered first. Only cold when it
// runs first: alone (--benchmark_filter=Cold), or with the whole file.
void BM_OfflineReplayTwelveHoursCold(benchmark::State& state) { replayTwelveHours(state); }
BENCHMARK(BM_OfflineReplayTwelveHoursCold)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PlayerModuleSecond(benchmark::State& state) {
    loadTables();
    PlyPlayer& p = lateGamePlayer();
    platform::SeededRandom seeded(2);
    platform::ScopedRandom scope(seeded);
    PlayerModule& module = PlayerModule::Instance();
    for (auto _ : state) {
        GameClockState::systemDeltaTime += 1;
        module.onUpdateSecond();
    }
    state.counters["kills"] = p.history_kill_monster;
    state.counters["bag"] = getEquipCount(p);
}
BENCHMARK(BM_PlayerModuleSecond)->Unit(benchmark::kMicrosecond);

void BM_OfflineReplayTwelveHours(benchmark::State& state) { replayTwelveHours(state); }
BENCHMARK(BM_OfflineReplayTwelveHours)->Unit(benchmark::kMillisecond);

void BM_RandomEquipTenThousand(benchmark::State& state) {
    loadTables();
    platform::SeededRandom seeded(4);
    platform::ScopedRandom scope(seeded);
    PlyPlayer p = PlyPlayer::Create();
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) benchmark::DoNotOptimize(randomEquip(p, 1001, kMaxEquipPerDrop));
    }
}
BENCHMARK(BM_RandomEquipTenThousand)->Unit(benchmark::kMillisecond);

}  // namespace
