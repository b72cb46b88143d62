// Start-up cost of the configuration: all tables of the real data, read from disk and parsed.
// Registers nothing (and says so) while resources/Config is incomplete.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "masterdata/MasterManager.h"
#include "platform/engine/Resources.h"

namespace {

// Must stay above kRegistered: both are set during static initialisation in the order they appear,
// and registering reads the tables through this path.
const std::filesystem::path kResources = std::filesystem::path(VORNAKEL_SOURCE_DIR) / "resources";

std::map<std::string, std::string> readAllTables() {
    std::map<std::string, std::string> texts;
    for (const std::string& path : MasterManager::tablePaths()) {
        std::ifstream in(kResources / (path + ".json"), std::ios::binary);
        // One table that can't be opened discards all the others, so an empty map tells the caller
        // that the set is incomplete.
        if (!in) return {};
        std::ostringstream text;
        text << in.rdbuf();
        texts[path] = text.str();
    }
    return texts;
}

size_t totalRows(const MasterManager& mm) {
    // The sum is written out by hand, so a dictionary added to MasterManager counts towards the
    // rows figure only once it is added here as well.
    return mm.uiConfigDict.size() + mm.MstItemDict.size() + mm.MstLevelDict.size() +
           mm.MstAccumulativeAdvertiseDict.size() + mm.MstArtifactDict.size() + mm.MstChallengeDict.size() +
           mm.MstGoldFingerDict.size() + mm.MstLotteryDict.size() + mm.MstMapDict.size() +
           mm.MstMonsterRecordDict.size() + mm.MstOnlineRewardDict.size() + mm.MstParamDict.size() +
           mm.MstRoleFormDict.size() + mm.MstRoleStarDict.size() + mm.MstRoleTalentDict.size() + mm.MstShopDict.size() +
           mm.MstSignDict.size() + mm.MstSkillDict.size() + mm.MstSkillUpgradeDict.size() + mm.MstSkillStarDict.size() +
           mm.MstSwordStarDict.size() + mm.MstTalentDict.size() + mm.MstTaskDict.size() + mm.MstHonorDict.size() +
           mm.MstTowerDict.size() + mm.MstEquipDropDict.size() + mm.MstEquipBaseDict.size() +
           mm.MstEquipFirstNameDict.size() + mm.MstEquipModelDict.size() + mm.MstEquipWordDict.size() +
           mm.MstEquipPropertyDict.size() + mm.MstEquipUpgradeDict.size() + mm.MstLevelNameDict.size() +
           mm.MstEquipLevelDict.size() + mm.MstSwordAdvanceDict.size() + mm.MstRolePropertyDict.size() +
           mm.MstLotteryLevelDict.size() + mm.MstChipUpgradeDict.size() + mm.MstAncientWeaponDict.size() +
           mm.MstAncientClothDict.size() + mm.MstSpiritTalentDict.size() + mm.MstSpiritTalentPointDict.size() +
           mm.MstBulletDict.size() + mm.MstSuperEquipDict.size() + mm.MstSuperEquipWashDict.size() +
           mm.MstGodLevelDict.size();
}

// The start-up path: every table through the resource loader.
void BM_InitFromResources(benchmark::State& state) {
    // Has to come before Init, which loads through the resource root.
    engine::Resources::setRoot(kResources);
    MasterManager mm;
    for (auto _ : state) {
        // The same manager is initialised again on every pass, and rows is counted from what the
        // last pass leaves. Registration has already read these files once, so the system may
        // serve them from its cache and not from the disk.
        mm.Init();
        benchmark::DoNotOptimize(mm.MstItemDict.size());
    }
    state.counters["rows"] = static_cast<double>(totalRows(mm));
}

// Parsing and record building alone, the texts already in memory.
void BM_InitFromMemory(benchmark::State& state, std::map<std::string, std::string> texts) {
    size_t bytes = 0;
    for (const auto& [path, text] : texts) bytes += text.size();
    MasterManager mm;
    // Stands in for the resource loader. It returns a copy of the text, so each pass also pays for
    // copying every table it asks for, and a path not in the map gives nullopt. The map is
    // searched with std::string keys, hence the conversion from string_view. Capturing texts by
    // reference is fine because the parameter outlives the loop.
    auto source = [&texts](std::string_view path) -> std::optional<std::string> {
        auto it = texts.find(std::string(path));
        if (it == texts.end()) return std::nullopt;
        return it->second;
    };
    for (auto _ : state) {
        mm.InitFrom(source);
        benchmark::DoNotOptimize(mm.MstItemDict.size());
    }
    state.counters["rows"] = static_cast<double>(totalRows(mm));
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

// The initialiser runs before main, so the benchmarks are registered by the time the library looks
// for them. A macro would register them unconditionally; here that depends on the tables being
// present. The bool exists to give the lambda a place to run.
const bool kRegistered = [] {
    std::map<std::string, std::string> texts = readAllTables();
    if (texts.empty()) {
        std::fprintf(stderr, "bench_masterdata: resources/Config is incomplete, nothing to measure\n");
        return false;
    }
    benchmark::RegisterBenchmark("BM_InitFromResources", BM_InitFromResources)->Unit(benchmark::kMillisecond);
    // The library keeps its own copy of texts for the later calls, since the local map is gone
    // once this lambda returns.
    benchmark::RegisterBenchmark("BM_InitFromMemory", BM_InitFromMemory, texts)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
