#include "BattleFixture.h"

#include "battle/BattleHost.h"

namespace {

using Draw = TraceRandom::Draw;

TEST(FixedStepsTest, CarriesTheRemainderAndDropsWhatIsBeyondSixteenSteps) {
    FixedSteps steps;
    EXPECT_EQ(steps.take(1.0 / 128.0), 0);
    EXPECT_EQ(steps.take(1.0 / 128.0), 1);  // two halves make one step
    EXPECT_EQ(steps.take(3.0 / 64.0), 3);
    EXPECT_EQ(steps.take(-1.0), 0);
    EXPECT_EQ(steps.take(600.0), FixedSteps::kMaxSteps);  // a resume after ten minutes
    EXPECT_EQ(steps.take(0.0), 0);                         // nothing of it is replayed later
    int total = 0;
    for (int i = 0; i < 64; ++i) total += steps.take(1.0 / 64.0);
    EXPECT_EQ(total, 64);  // 1/64 is exact: a second is 64 steps
}

class HostTest : public BattleFixture {
protected:
    // The draws of the first `steps` steps of a battle hosted at `fps` frames a second.
    std::vector<std::pair<long long, Draw>> run(int fps, long long steps) {
        dropWorld();
        buildWorld();
        random = TraceRandom(11);
        player().auto_refresh_boss = 1;
        setProperty(player(), 1, 40);
        start();
        BattleHost& host = BattleHost::Instance();
        random.tag = [&host] { return host.stepsRun(); };
        while (host.stepsRun() < steps + FixedSteps::kMaxSteps) host.advance(1.0 / fps);
        auto trace = random.tagged;
        std::erase_if(trace, [&](const auto& t) { return t.first > steps; });
        random.tag = nullptr;
        return trace;
    }
};

TEST_F(HostTest, TheSameBattleAtThirtySixtyAndOneHundredFortyFourFramesGivesTheSameTrace) {
    const long long steps = 64 * 40;  // 40 s: waves, kills, a boss
    const auto at60 = run(60, steps);
    ASSERT_GT(at60.size(), 200u);
    EXPECT_EQ(run(30, steps), at60);
    EXPECT_EQ(run(144, steps), at60);
}

}  // namespace
