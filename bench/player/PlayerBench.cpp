// Cost of deriving, saving and loading a late-game player.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "masterdata/MasterManager.h"
#include "platform/engine/Resources.h"
#include "platform/log/Log.h"
#include "platform/settings/Settings.h"
#include "platform/store/Store.h"
#include "player/DataManager.h"

namespace {

const std::filesystem::path kSource = VORNAKEL_SOURCE_DIR;

void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    platform::setLogToStderr(false);
    engine::Resources::setRoot(kSource / "resources");
    MasterManager::Instance().Init();
    // Removed when the program ends.
    static struct TempDir {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("vk-player-bench-" + std::to_string(::getpid()));
        ~TempDir() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } temp;
    const std::filesystem::path& dir = temp.path;
    std::filesystem::create_directories(dir);
    platform::Settings::instance().load(kSource / "resources" / "settings.json", dir / "no-user.json");
    platform::Store::openInstance(dir / "vornakel.db");
}

// Every growth system levelled from the real tables, 500 equipment pieces and 300 item stacks.
PlyPlayer lateGamePlayer() {
    const MasterManager& mm = MasterManager::Instance();
    PlyPlayer p = PlyPlayer::Create();
    p.coin = BigInteger::pow(10, 40);
    p.diamond = BigInteger::pow(10, 12);
    p.level = 900;
    if (!mm.MstLevelDict.empty()) p.choose_level_id = mm.MstLevelDict.at(mm.MstLevelDict.size() - 1).first;
    p.choose_level_level = 50;
    const int32_t topRoleLevel = mm.MstRolePropertyDict.empty()
                                     ? 0
                                     : mm.MstRolePropertyDict.at(mm.MstRolePropertyDict.size() - 1).first;
    for (int k = 1; k <= 7; ++k) p.role_property_level_array.set(k, topRoleLevel);
    p.halo_property_level_1 = p.halo_property_level_2 = p.halo_property_level_3 = 50;
    p.halo_property_level_4 = p.halo_property_level_5 = p.halo_property_level_6 = p.halo_property_level_7 = 50;
    const int32_t topGod = mm.MstGodLevelDict.empty() ? 0 : mm.MstGodLevelDict.at(mm.MstGodLevelDict.size() - 1).first;
    p.god_level_1 = p.god_level_2 = p.god_level_3 = topGod;
    p.advertise_info.watch_count = 12;
    p.advertise_info.energy_buff_level = 20;
    p.advertise_info.energy_buff_end_time = 2000000000;
    for (const auto& [id, row] : mm.MstHonorDict) p.honor_array.set(id, PlyHonor::Create(id, row.finish_type, 100, 2));
    for (const auto& [id, row] : mm.MstTaskDict) p.task_array.set(id, PlyTask::Create(id, row.finish_type, 50, 1));
    for (const auto& [id, row] : mm.MstSuperEquipDict) {
        PlySuperEquip e = PlySuperEquip::Create(id, row.type, 6, row.base_property_type, row.base_property_id,
                                                row.base_property_value_max);
        e.wash_property_type_1 = e.wash_property_type_2 = e.wash_property_type_3 = e.wash_property_type_4 = 1;
        e.wash_property_id_1 = 1;
        e.wash_property_id_2 = 2;
        e.wash_property_id_3 = 3;
        e.wash_property_id_4 = 8;
        e.wash_property_value_1 = e.wash_property_value_2 = e.wash_property_value_3 = e.wash_property_value_4 = 900;
        p.super_equip_array.set(id, e);
    }
    for (int id = 1; id <= 6; ++id) p.blood_array.set(id, PlyBlood{id, 80, 10});
    for (const auto& [id, row] : mm.MstAncientWeaponDict) p.ancient_weapon_array.set(id, PlyAncientWeapon{id, 10});
    for (const auto& [id, row] : mm.MstAncientClothDict) p.ancient_cloth_array.set(id, PlyAncientCloth{id, 10});
    if (!p.ancient_cloth_array.empty()) p.ancient_cloth_wear_id = p.ancient_cloth_array.at(0).first;
    for (const auto& [id, row] : mm.MstSkillDict) p.skill_array.set(id, PlySkill{id, 30});
    for (const auto& [id, row] : mm.MstArtifactDict) p.artifact_array.set(id, PlyArtifact{id, 20});
    for (const auto& [id, row] : mm.MstTalentDict) p.talent_array.set(id, PlyTalent{id, 5});
    for (const auto& [id, row] : mm.MstRoleFormDict) p.role_form_array.set(id, PlyRoleForm{id, 5});
    for (int id = 11001; id <= 11005; ++id) p.bullet_array.set(id, PlyBullet{id, 10});
    for (int slot = 1; slot <= 6; ++slot) p.role_talent_array.set(slot, PlyRoleTalent{slot, 100 + slot, 0});
    for (int i = 0; i < 300; ++i)
        p.item_array.set(1000 + i, PlyItem::Create(1000 + i, BigInteger::pow(7, 30) + BigInteger(i)));
    for (int i = 0; i < 500; ++i) {
        const int64_t id = 1000000 + i;
        p.equip_array.set(id, PlyEquip::Create(id, i % 6 + 1, 80, 5, 10101 + i % 6, 3, 12, i % 2, 40, 101,
                                               123456789012LL + i, 1, 102, 98765432LL, 2, 103, 5555555LL, 3,
                                               {{201, 4000000000LL}, {202, 9000}, {203, 77}, {204, 123456}}));
    }
    for (int type = 1; type <= 6; ++type) p.wear_equip_array.set(type, *p.equip_array.find(1000000 + type - 1));
    p.recalculate(false);
    return p;
}

void BM_Recalculate(benchmark::State& state) {
    setUpOnce();
    PlyPlayer p = lateGamePlayer();
    for (auto _ : state) {
        p.recalculate(true);
        benchmark::DoNotOptimize(p.battle_point);
    }
}
BENCHMARK(BM_Recalculate)->Unit(benchmark::kMicrosecond);

// A copy of the late-game player, the snapshot a save request hands to the writer thread.
void BM_PlayerCopy(benchmark::State& state) {
    setUpOnce();
    const PlyPlayer p = lateGamePlayer();
    for (auto _ : state) {
        PlyPlayer copy = p;
        benchmark::DoNotOptimize(copy.coin);
    }
}
BENCHMARK(BM_PlayerCopy)->Unit(benchmark::kMicrosecond);

// The same assigned over an earlier copy, as a save request reuses the copy the writer is done with.
void BM_PlayerCopyIntoEarlierCopy(benchmark::State& state) {
    setUpOnce();
    PlyPlayer p = lateGamePlayer();
    PlyPlayer copy = p;
    int64_t step = 0;
    for (auto _ : state) {
        p.coin += BigInteger(++step);
        copy = p;
        benchmark::DoNotOptimize(copy.coin);
    }
}
BENCHMARK(BM_PlayerCopyIntoEarlierCopy)->Unit(benchmark::kMicrosecond);

// A busy disk: a thread that writes four megabytes and syncs them, over and over, beside the store.
class SlowDisk {
public:
    explicit SlowDisk(bool on) {
        if (on) thread_ = std::thread([this] { run(); });
    }
    ~SlowDisk() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }

private:
    void run() {
        const std::filesystem::path file = platform::Store::instance().file().parent_path() / "slow-disk.bin";
        const std::string block(4 << 20, 'x');
        while (!stop_) {
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0) return;
            if (::write(fd, block.data(), block.size()) < 0) stop_ = true;
            ::fsync(fd);
            ::close(fd);
        }
        std::filesystem::remove(file);
    }
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Every save differs from the one before, as in play: the coins and one item count move.
void changeRecord(PlyPlayer& p, int64_t step) {
    p.coin += BigInteger(step);
    p.item_array.set(1000 + static_cast<int32_t>(step % 300), PlyItem::Create(1000 + static_cast<int32_t>(step % 300),
                                                                              BigInteger(step)));
}

// Saves of a late-game player whose record changes before each one, on a quiet or a busy disk.
// Waited for, each iteration is a whole save: the copy, the text and the committed write, which is what
// the frame paid before the writer thread. Not waited for, each iteration is what a frame that asks for a
// save pays on the main thread now: the copy handed over, while the writer thread builds and commits (a
// waiting copy is replaced by the next one). The game asks at most once a second; here the requests are
// five milliseconds apart, so the writer is often still at work or waiting for the disk.
void runSaves(benchmark::State& state, bool waitForEach) {
    setUpOnce();
    SlowDisk slow(state.range(0) != 0);
    DataManager& dm = DataManager::Instance();
    dm.player = lateGamePlayer();
    int64_t step = 0;
    std::vector<double> requestMicroseconds;  // each request alone: a frame feels the worst, not the mean
    for (auto _ : state) {
        changeRecord(dm.player, ++step);
        if (waitForEach) {
            if (!dm.save()) state.SkipWithError("save failed");
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        if (!dm.requestSave()) state.SkipWithError("save not handed over");
        requestMicroseconds.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        state.ResumeTiming();
    }
    dm.waitForSaves();
    if (dm.takeSaveFailure()) state.SkipWithError("a save failed");
    state.counters["save_bytes"] = static_cast<double>(dm.getSaveContent().size());
    if (!requestMicroseconds.empty()) {
        std::sort(requestMicroseconds.begin(), requestMicroseconds.end());
        state.counters["p99_us"] = requestMicroseconds[requestMicroseconds.size() * 99 / 100];
        state.counters["max_us"] = requestMicroseconds.back();
    }
}

void BM_FullSave(benchmark::State& state) { runSaves(state, true); }
BENCHMARK(BM_FullSave)->ArgName("slow_disk")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveRequestInAFrame(benchmark::State& state) { runSaves(state, false); }
BENCHMARK(BM_SaveRequestInAFrame)
    ->ArgName("slow_disk")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(400)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The same without the store write: JSON, cipher and Base64 only.
void BM_SaveContent(benchmark::State& state) {
    setUpOnce();
    DataManager& dm = DataManager::Instance();
    dm.player = lateGamePlayer();
    for (auto _ : state) benchmark::DoNotOptimize(dm.getSaveContent());
}
BENCHMARK(BM_SaveContent)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    setUpOnce();
    DataManager& dm = DataManager::Instance();
    dm.player = lateGamePlayer();
    if (!dm.save()) state.SkipWithError("save failed");
    for (auto _ : state) {
        dm.load();
        benchmark::DoNotOptimize(dm.player.coin);
    }
    if (dm.player.equip_array.size() != 500) state.SkipWithError("load did not restore the player");
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

}  // namespace
