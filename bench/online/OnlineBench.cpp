// Round trips through the game's request queue to the companion server on loopback, the game side polled
// as the host loop does (poll, frame) with no sleep between frames.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/GameConst.h"
#include "online/HttpAnswers.h"
#include "online/HttpModule.h"
#include "platform/engine/Engine.h"
#include "platform/http/WebRequest.h"
#include "platform/settings/Settings.h"
#include "platform/store/Store.h"
#include "player/DataManager.h"
#include "server/GameServer.h"

namespace {

// A game side and a real server sharing one temporary directory. Set-up order matters: settings
// are loaded before the key prefix is read from them, and the server is started before its address
// is written back as CenterUrl.
struct World {
    std::filesystem::path dir;
    std::unique_ptr<server::GameServer> srv;
    std::unique_ptr<engine::Engine> eng;

    World() {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer and not a
        // literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "vk-online-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        platform::Store::openInstance(dir / "store.db");
        platform::Settings& s = platform::Settings::instance();
        // The directory was just created, so none.json doesn't exist and no user settings override
        // the defaults.
        s.load(platform::Settings::defaultsFile(), dir / "none.json");
        server::ServerOptions o;
        o.dataDir = dir / "server";
        o.loginKeyPrefix = s.getString("GameEncryptoKey");
        srv = std::make_unique<server::GameServer>(o);
        srv->start();
        s.setString("CenterUrl", srv->baseUrl());
        GameConst::Release();
        eng = std::make_unique<engine::Engine>();
    }
    ~World() {
        // The engine goes first, then the server, and the directory last, once neither can still
        // be using files in it. The error_code overload keeps a failed removal from throwing out
        // of the destructor.
        eng.reset();
        srv.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // done is a reference so that the loop sees the caller's flag change. It is a plain bool,
    // which relies on the callbacks running on this thread, inside poll or runFrame. There is no
    // time limit: the loop ends only when a callback sets the flag.
    void runUntil(const bool& done) {
        while (!done) {
            platform::WebClient::shared().poll();
            eng->runFrame(1.0 / 60.0);
        }
    }
};

void BM_ServerTimeRoundTrip(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        bool done = false;
        // Both callbacks set done, since a failed request that left it false would keep runUntil
        // looping. They capture a local of this pass, which stays valid because runUntil returns
        // only after one of them has run.
        HttpModule::getServerTime(
            [&](const std::string& text) {
                benchmark::DoNotOptimize(HttpAnswers::readServerTime(platform::parseJson(text)));
                done = true;
            },
            [&](const std::string&) { done = true; });
        w.runUntil(done);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ServerTimeRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_ReadRankListOf1000(benchmark::State& state) {
    // The answer is built once, with uids 1 to 1000. Amounts are strings, as the 20-digit
    // max_damage already exceeds 64 bits.
    std::string text = R"({"code":0,"self_uid":"1","group_count":1,"server_index":1,"data_array":[)";
    for (int i = 0; i < 1000; ++i) {
        if (i) text += ",";
        text += R"({"uid":")" + std::to_string(i + 1) +
                R"(","level":"120","max_damage":"98765432109876543210","average_damage":"123456789012345678901234",)"
                R"("kill_monster":"5000","online_time":"360000","offline_time":"7200","total_equip":"1003",)"
                R"("artifact_count":"9"})";
    }
    text += "]}";
    for (auto _ : state) {
        // Parsing is inside the loop, so the figure covers the text turned into JSON and then into
        // the rank list.
        benchmark::DoNotOptimize(HttpAnswers::readRankList(platform::parseJson(text)));
    }
}
BENCHMARK(BM_ReadRankListOf1000)->Unit(benchmark::kMicrosecond);

}  // namespace
