// The companion server on loopback, driven by the benchmarks' own client: one keep-alive connection per client,
// one request at a time, as the game's transport sends them.

#include "LoadClient.h"

#include "server/Decimal.h"
#include "server/GameServer.h"
#include "server/Store.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kPrefix = "/gameapi/app2/vornakel/";
constexpr auto kGameTimeout = 10s;  // the game's transport gives up after this
// Each load run sends requests for this long; with many clients longer than the game's time-out, so that a
// client left waiting shows as a time-out.
std::chrono::seconds loadTime(int clients) { return clients >= 64 ? 12s : 3s; }
constexpr int kSeededRows = 1000;

std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vk-server-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    return pattern;
}

// A ranking of `rows` players, each amount a long decimal text, written straight into the store.
void seedRanking(const std::filesystem::path& dir, int rows) {
    server::Store store(dir / "server.db");
    for (int i = 0; i < rows; ++i) {
        auto account = store.addAccount("player" + std::to_string(i), "salt", "hash", 1, 0);
        server::RankRow row;
        row.uid = account.uid;
        row.level = std::to_string(i % 300);
        row.average_damage = std::to_string(1000003 * (i + 1)) + "000000000000000000000";
        row.max_damage = "123456789012345678901234567890";
        row.kill_monster = row.online_time = row.offline_time = "86400";
        row.total_equip = std::to_string(i % 40);
        row.artifact_count = std::to_string(i);
        row.coin = row.diamond = row.job = "0";
        store.putRankRow(row, server::decimalSortKey(row.average_damage), 0);
    }
}

struct BenchServer {
    std::filesystem::path dir = freshFolder();
    std::unique_ptr<server::GameServer> srv;

    explicit BenchServer(int seededRows) {
        if (seededRows > 0) seedRanking(dir, seededRows);
        server::ServerOptions options;
        options.dataDir = dir;
        srv = std::make_unique<server::GameServer>(options);
        std::string error;
        if (!srv->start(&error)) throw std::runtime_error(error);
    }
    ~BenchServer() {
        srv.reset();
        std::filesystem::remove_all(dir);
    }

    // A token for a new account (without a login key the server keeps the password text as it comes).
    std::string login(const std::string& account) const {
        serverbench::LoadClient client(srv->port(), kGameTimeout);
        auto answer = client.get(kPrefix + "account/user/login/?account=" + account + "&passwd=YmVuY2hwYXNz&");
        const std::string marker = "\"token\":\"";
        std::size_t at = answer ? answer->body.find(marker) : std::string::npos;
        if (at == std::string::npos) throw std::runtime_error("login refused");
        return answer->body.substr(at + marker.size(), 64);
    }
};

// The game's 27-field report.
std::string reportTarget(const std::string& token, std::int64_t battlePoint) {
    std::string q = kPrefix + "api/statistic/rankreport/?account=" + token + "&level=120&average_damage=" +
                    std::to_string(battlePoint) +
                    "123456789012345678&max_damage=99887766554433221100&kill_monster=5000&online_time=86400"
                    "&offline_time=3600&total_equip=12&artifact_count=340&coin=100000000000000000000&diamond=500"
                    "&job=0&max_auto_map_level=1&";
    for (const char* key : {"kill_boss", "devil_tower_level", "advertise_count", "is_init_job", "vip_level",
                            "advertise_coin", "magic_coin", "lottery_item", "artifact_upgrade_item", "forver_item_1",
                            "forver_item_2", "forver_item_3", "forver_item_4", "device_id"}) {
        q += std::string(key) + "=0&";
    }
    return q;
}

std::string readTarget(const std::string& token) { return kPrefix + "api/statistic/rankget/?account=" + token + "&type=1&"; }

// One keep-alive client sending reports, one after another as the game does.
void BM_RankReport(benchmark::State& state) {
    BenchServer bench(0);
    std::string token = bench.login("bench");
    serverbench::LoadClient client(bench.srv->port(), kGameTimeout);
    std::int64_t n = 0;
    for (auto _ : state) {
        auto r = client.get(reportTarget(token, ++n));
        if (!r || r->status != 200) state.SkipWithError("report refused");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RankReport)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The ranking list with 1,000 rows, each amount a long decimal text.
void BM_RankGet1000(benchmark::State& state) {
    BenchServer bench(kSeededRows);
    serverbench::LoadClient client(bench.srv->port(), kGameTimeout);
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto r = client.get(kPrefix + "api/statistic/rankget/?account=x&type=1&");
        if (!r || r->status != 200) {
            state.SkipWithError("list refused");
            break;
        }
        bytes = r->body.size();
    }
    state.counters["rows"] = kSeededRows;
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RankGet1000)->Unit(benchmark::kMillisecond)->UseRealTime();

enum class Mix { Reports = 0, Reads = 1, Both = 2 };

struct Latencies {
    std::vector<double> ms;
    int timeouts = 0;
};

void addCounters(benchmark::State& state, const std::string& prefix, Latencies& all, double seconds) {
    auto& ms = all.ms;
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))]; };
    state.counters[prefix + "per_s"] = static_cast<double>(ms.size()) / seconds;
    state.counters[prefix + "p50_ms"] = at(0.50);
    state.counters[prefix + "p99_ms"] = at(0.99);
    state.counters[prefix + "max_ms"] = ms.empty() ? 0.0 : ms.back();
    state.counters[prefix + "timeouts"] = all.timeouts;
}

// Many clients at once, each on its own keep-alive connection, for loadTime(): ranking reports, ranking reads
// (1,000 rows, the reader's own uid filled in), or both taking turns on every connection. A request that gets
// no answer within the game's time-out counts as a time-out, and the client connects again.
void BM_RankingLoad(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const Mix mix = static_cast<Mix>(state.range(1));
    BenchServer bench(kSeededRows);
    std::vector<std::string> tokens;
    for (int i = 0; i < clients; ++i) tokens.push_back(bench.login("client" + std::to_string(i)));

    for (auto _ : state) {
        std::vector<Latencies> reports(clients), reads(clients);
        std::latch ready(clients + 1);
        std::atomic<bool> over{false};
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&, c] {
                serverbench::LoadClient client(bench.srv->port(), kGameTimeout);
                std::int64_t n = 0;
                ready.arrive_and_wait();
                while (!over.load(std::memory_order_relaxed)) {
                    bool isRead = mix == Mix::Reads || (mix == Mix::Both && n % 2 == 1);
                    ++n;
                    std::string target = isRead ? readTarget(tokens[c]) : reportTarget(tokens[c], n * 1000 + c);
                    auto sent = Clock::now();
                    auto answer = client.get(target);
                    double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
                    Latencies& into = isRead ? reads[c] : reports[c];
                    if (answer && answer->status == 200) {
                        into.ms.push_back(ms);
                    } else {
                        ++into.timeouts;
                    }
                }
            });
        }
        ready.arrive_and_wait();
        auto began = Clock::now();
        std::this_thread::sleep_for(loadTime(clients));
        over = true;
        for (auto& t : threads) t.join();
        double seconds = std::chrono::duration<double>(Clock::now() - began).count();
        state.SetIterationTime(seconds);

        auto merge = [](std::vector<Latencies>& parts) {
            Latencies all;
            for (auto& p : parts) {
                all.ms.insert(all.ms.end(), p.ms.begin(), p.ms.end());
                all.timeouts += p.timeouts;
            }
            return all;
        };
        std::size_t least = SIZE_MAX;
        for (int c = 0; c < clients; ++c) least = std::min(least, reports[c].ms.size() + reads[c].ms.size());
        state.counters["least_per_client"] = static_cast<double>(least);  // a client left waiting shows here
        Latencies allReports = merge(reports), allReads = merge(reads);
        if (mix != Mix::Reads) addCounters(state, mix == Mix::Both ? "report_" : "", allReports, seconds);
        if (mix != Mix::Reports) addCounters(state, mix == Mix::Both ? "read_" : "", allReads, seconds);
    }
    state.counters["clients"] = clients;
    state.SetLabel(mix == Mix::Reports ? "reports" : mix == Mix::Reads ? "reads" : "reports and reads");
}
BENCHMARK(BM_RankingLoad)
    ->ArgNames({"clients", "mix"})
    ->ArgsProduct({{1, 8, 64}, {static_cast<int>(Mix::Reports), static_cast<int>(Mix::Reads)}})
    ->Args({64, static_cast<int>(Mix::Both)})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
