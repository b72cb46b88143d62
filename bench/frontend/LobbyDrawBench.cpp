// Drawing the real lobby template (all its texts and buttons) at the default window size on a private
// X server, without vsync. Target: 5 ms or less a frame once its pictures are loaded; the first draw,
// which loads them and fills the glyph cache, is the counter first_draw_ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/CoreComponents.h"
#include "platform/engine/Engine.h"
#include "platform/frontend/Frontend.h"
#include "platform/widgets/Widgets.h"
#include "tests/platform/frontend/XvfbDisplay.h"

namespace {

void BM_DrawLobbyTemplate(benchmark::State& state)
{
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
    engine::Resources::setRoot(std::filesystem::path(VORNAKEL_SOURCE_DIR) / "resources");
    engine::Engine engine;
    engine::registerWidgets();
    registerCoreComponents();
    engine::GameObject* root = engine.createObject("UIRoot", nullptr, true);
    root->transform().stretch();
    engine::GameObject* layer = engine.createObject("BackgroudLayer", root, true);
    layer->transform().stretch();
    if (!engine.instantiate("Prefabs/UI/UILobby", layer)) {
        state.SkipWithError("no lobby template");
        return;
    }
    engine.runFrame(0.0);
    const auto start = std::chrono::steady_clock::now();
    frontend.draw(engine);  // loads the pictures and fills the glyph cache
    const std::chrono::duration<double, std::milli> first = std::chrono::steady_clock::now() - start;
    for (auto _ : state) {
        frontend.pumpEvents(engine);
        frontend.draw(engine);
    }
    state.counters["glyphs"] = static_cast<double>(frontend.cachedGlyphs());
    state.counters["first_draw_ms"] = first.count();
}
BENCHMARK(BM_DrawLobbyTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
