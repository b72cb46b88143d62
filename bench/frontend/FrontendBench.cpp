// Drawing a full screen of widgets (about the lobby's 40 texts and 60 images) at the default window size
// on a private X server, presenting without vsync. Target: 5 ms or less a frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/frontend/Frontend.h"
#include "platform/widgets/Widgets.h"
#include "tests/platform/frontend/XvfbDisplay.h"

using namespace engine;

namespace {

// The static is built on first use and then shared by the benchmarks here, so one X server serves
// them all.
testing_support::XvfbDisplay& display() {
    static testing_support::XvfbDisplay d;
    return d;
}

// Anchors and pivot all sit at (0, 0), so x and y are measured from that corner of the parent, and
// w and h are the size itself and not an addition to the parent's size.
GameObject* box(Engine& e, const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    GameObject* o = e.createObject(name, parent, true);
    Transform& t = o->transform();
    t.isRect = true;
    t.anchorMin = t.anchorMax = {0.0f, 0.0f};
    t.pivot = {0.0f, 0.0f};
    t.anchoredPosition = {x, y, 0.0f};
    t.sizeDelta = {w, h};
    return o;
}

struct Screen {
    Engine engine;
    // Raw pointers to components of objects created in engine, so they are good only while this
    // Screen lives. Indexes follow creation order, which the changing-counters benchmark relies
    // on.
    std::vector<Text*> texts;

    Screen() {
        registerWidgets();
        GameObject* root = engine.createObject("UIRoot", nullptr, true);
        root->transform().isRect = true;
        root->transform().stretch();
        GameObject* normal = engine.createObject("NormalLayer", root, true);
        normal->transform().isRect = true;
        normal->transform().stretch();
        GameObject* bg = box(engine, "Bg", normal, 0, 0, 720, 1280);
        bg->addComponent<Image>()->setSprite(Resources::loadSprite("Images/Lobby/bg"));
        // 59 more images: a grid of icon frames with their icons, and a row of buttons.
        int images = 1;
        // images starts at 1 for the background and goes up twice per pass, once for the cell and
        // once for its icon. At i = 29 it enters as 59, the cell makes it 60 and the break skips
        // the icon: 1 background, 30 cells and 29 icons.
        for (int i = 0; images < 60; ++i, ++images) {
            const float x = 20.0f + static_cast<float>(i % 6) * 115.0f;
            const float y = 200.0f + static_cast<float>(i / 6) * 110.0f;
            GameObject* cell = box(engine, "Cell", normal, x, y, 100, 100);
            cell->addComponent<Image>()->setSprite(Resources::loadSprite("Images/Frame/frame_" + std::to_string(i % 5)));
            if (++images >= 60) break;
            // A child of the cell, so its offset is relative to the cell: 15 + 70 = 85 stays
            // inside the 100 wide frame. It gets a colour and no sprite, so the screen mixes both
            // kinds of image.
            GameObject* icon = box(engine, "Icon", cell, 15, 25, 70, 70);
            icon->addComponent<Image>()->setColor(Color::fromBytes(200, 180, 60));
        }
        // Four columns by ten rows. The last label, i = 39, lands at x = 545 and y = 1120, so with
        // its 170 by 40 box it still fits the 720 by 1280 layout. Sizes cycle through 22, 24 and
        // 26, and each fifth text carries a colour tag, so that several font sizes and the markup
        // path are all drawn.
        for (int i = 0; i < 40; ++i) {
            const float x = 20.0f + static_cast<float>(i % 4) * 175.0f;
            const float y = 40.0f + static_cast<float>(i / 4) * 120.0f;
            auto* t = box(engine, "Label", normal, x, y, 170, 40)->addComponent<Text>();
            t->setFontSize(22 + (i % 3) * 2);
            t->setAlignment(TextAnchor::MiddleCenter);
            t->setText(i % 5 == 0 ? "<color=#FFD040>金币</color> " + std::to_string(1000 + i) : "等级 " + std::to_string(i) + " 攻击力");
            texts.push_back(t);
        }
        // A frame of zero length runs the Start pass, so the first draw doesn't meet objects that
        // haven't started.
        engine.runFrame(0.0);
    }
};

// Returns null after marking the benchmark as skipped, when there is no X server or no window.
// Callers must return at once on null. A new window is opened for each call, while the X server is
// shared.
std::unique_ptr<Frontend> openFrontend(benchmark::State& state) {
    if (!display().ok()) {
        state.SkipWithError(("skipped: " + display().reason()).c_str());
        return nullptr;
    }
    auto f = std::make_unique<Frontend>();
    std::string error;
    // The window has the same 9:16 shape as the 720 by 1280 layout, at three quarters of its size.
    // The final false asks for presenting without vsync, which would otherwise hold frame times to
    // the display's refresh.
    if (!f->open(540, 960, &error, false)) {
        state.SkipWithError(("no window: " + error).c_str());
        return nullptr;
    }
    return f;
}

void BM_DrawStillScreen(benchmark::State& state) {
    auto frontend = openFrontend(state);
    if (!frontend) return;
    Screen screen;
    frontend->draw(screen.engine);  // fills the text cache
    for (auto _ : state) {
        frontend->pumpEvents(screen.engine);
        frontend->draw(screen.engine);
    }
    state.counters["glyphs"] = static_cast<double>(frontend->cachedGlyphs());
}
BENCHMARK(BM_DrawStillScreen)->Unit(benchmark::kMillisecond);

// A few counters change every frame, as the lobby's coin and income texts do.
void BM_DrawScreenWithChangingCounters(benchmark::State& state) {
    auto frontend = openFrontend(state);
    if (!frontend) return;
    Screen screen;
    long long n = 0;
    for (auto _ : state) {
        // Touches labels 0, 10, 20 and 30. They read 0 to 3 on the first pass and 1 to 4 on the
        // next, so each of the four differs from the frame before while the other 36 stay still.
        for (int i = 0; i < 4; ++i) screen.texts[static_cast<std::size_t>(i) * 10]->setText("金币 " + std::to_string(n + i));
        ++n;
        frontend->pumpEvents(screen.engine);
        frontend->draw(screen.engine);
    }
}
BENCHMARK(BM_DrawScreenWithChangingCounters)->Unit(benchmark::kMillisecond);

}  // namespace
namespace {
// Clearing and presenting alone: the floor under the figures above.
void BM_Empty(benchmark::State& state) {
    auto frontend = openFrontend(state);
    if (!frontend) return;
    // An engine without objects, so draw has no widgets to visit.
    Engine e;
    for (auto _ : state) {
        frontend->pumpEvents(e);
        frontend->draw(e);
    }
}
BENCHMARK(BM_Empty)->Unit(benchmark::kMillisecond);
}
