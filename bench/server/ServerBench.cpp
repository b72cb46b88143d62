// Ranking throughput of the companion server on loopback.

#include "server/GameServer.h"
#include "server/Decimal.h"
#include "server/Store.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

const std::string kPrefix = "/gameapi/app2/vornakel/";

std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vk-server-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    return pattern;
}

std::unique_ptr<server::GameServer> startServer(const std::filesystem::path& dir) {
    server::ServerOptions options;
    options.dataDir = dir;
    auto srv = std::make_unique<server::GameServer>(options);
    std::string error;
    if (!srv->start(&error)) throw std::runtime_error(error);
    return srv;
}

std::string reportQuery(const std::string& token, std::int64_t battlePoint) {
    std::string q = "account=" + token + "&level=120&average_damage=" + std::to_string(battlePoint) +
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

// One keep-alive client sending the game's 27-field report, one request after another as the game does.
void BM_RankReport(benchmark::State& state) {
    auto dir = freshFolder();
    auto srv = startServer(dir);
    httplib::Client client("127.0.0.1", srv->port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);  // as libcurl does by default
    auto login = client.Get((kPrefix + "account/user/login/?account=bench&passwd=YmVuY2hwYXNz&").c_str());
    std::string token = nlohmann::json::parse(login->body)["data"]["token"];
    std::int64_t n = 0;
    for (auto _ : state) {
        auto r = client.Get((kPrefix + "api/statistic/rankreport/?" + reportQuery(token, ++n)).c_str());
        if (!r || r->status != 200) state.SkipWithError("report refused");
    }
    state.SetItemsProcessed(state.iterations());
    srv.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RankReport)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The ranking list with 1,000 rows, each amount a long decimal text.
void BM_RankGet1000(benchmark::State& state) {
    auto dir = freshFolder();
    {
        server::Store store(dir / "server.db");
        for (int i = 0; i < 1000; ++i) {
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
    auto srv = startServer(dir);
    httplib::Client client("127.0.0.1", srv->port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);  // as libcurl does by default
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto r = client.Get((kPrefix + "api/statistic/rankget/?account=x&type=1&").c_str());
        if (!r || r->status != 200) {
            state.SkipWithError("list refused");
            break;
        }
        bytes = r->body.size();
    }
    state.counters["rows"] = 1000;
    state.counters["bytes"] = static_cast<double>(bytes);
    srv.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RankGet1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
