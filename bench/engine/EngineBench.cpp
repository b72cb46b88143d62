#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"

namespace {

struct Ticker : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// 2,000 objects in a shallow tree (40 roots of 49 children); 500 of them carry a ticking component.
void BM_FrameOver2000Objects(benchmark::State& state) {
    engine::Engine e;
    int tickers = 0;
    for (int r = 0; r < 40; ++r) {
        engine::GameObject* root = e.createObject("Root" + std::to_string(r));
        for (int c = 0; c < 49; ++c) {
            engine::GameObject* child = e.createObject("Child" + std::to_string(c), root, true);
            if (c % 3 == 0 && tickers < 500) {
                child->addComponent<Ticker>();
                ++tickers;
            }
        }
    }
    e.runFrame(1.0 / 60.0);  // first frame runs the Start pass
    for (auto _ : state) {
        e.runFrame(1.0 / 60.0);
    }
    state.counters["objects"] = static_cast<double>(e.objectCount());
    state.counters["components"] = tickers;
}
BENCHMARK(BM_FrameOver2000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
