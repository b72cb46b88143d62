// Drawing the real lobby template (all its texts and buttons) at the default window size on a private
// X server, without vsync. Target: 5 ms or less a frame.

#include <benchmark/benchmark.h>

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
    frontend.draw(engine);  // fills the glyph cache
    for (auto _ : state) {
        frontend.pumpEvents(engine);
        frontend.draw(engine);
    }
    state.counters["glyphs"] = static_cast<double>(frontend.cachedGlyphs());
}
BENCHMARK(BM_DrawLobbyTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
