/*
 * Tests coroutine tasks and delayed invokes, both driven by runFrame and bound to a host
 * component. A task runs at once up to its first wait, then resumes from later frames according to
 * frame count or accumulated frame time. Destroying the host or stopping the task ends it and
 * unwinds its locals. An exception inside a task is logged and does not leave the frame.
 */
#include "EngineTestSupport.h"

#include <gmock/gmock.h>

#include <cmath>

using engine::Engine;
using engine::GameObject;
using ::testing::ElementsAre;

namespace {

struct Host : engine::Component {
    std::vector<std::string> log;
    engine::Task waits() {
        log.push_back("begin@" + std::to_string(engine().time().frameCount));
        co_await engine::NextFrame();
        log.push_back("frame@" + std::to_string(engine().time().frameCount));
        co_await engine::WaitSeconds(1.0);
        log.push_back("second@" + std::to_string(engine().time().frameCount));
        int polls = 0;
        // The counter lives in the suspended coroutine, so capturing it by reference holds across
        // frames. The third poll ends the wait.
        co_await engine::WaitUntil([&polls] { return ++polls == 3; });
        log.push_back("until@" + std::to_string(engine().time().frameCount));
    }
    // A local of this type reports when the coroutine's state is destroyed, which a suspended
    // endless loop could not show otherwise.
    struct Sentinel {
        std::vector<std::string>* log;
        ~Sentinel() { log->push_back("unwound"); }
    };
    // Writes to a vector outside the host, because the test reads it after the host has been
    // freed.
    engine::Task forever(std::vector<std::string>* outside) {
        Sentinel s{outside};
        for (;;) {
            outside->push_back("tick");
            co_await engine::NextFrame();
        }
    }
    engine::Task failing() {
        co_await engine::NextFrame();
        throw std::runtime_error("task broke");
    }
};

}  // namespace

TEST(EngineTasks, WaitsCountFramesAndFrameTime) {
    Engine e;
    auto* h = e.createObject("H")->addComponent<Host>();
    e.runFrame(0.5);  // frame 1
    h->startTask(h->waits());
    for (int i = 0; i < 8; ++i) e.runFrame(0.5);
    // Started in frame 1: next frame 2; one second from t=1.0 is t=2.0 (frame 4); polled frames 5, 6, 7.
    EXPECT_THAT(h->log, ElementsAre("begin@1", "frame@2", "second@4", "until@7"));
}

TEST(EngineTasks, LongFramesAreNotCapped) {
    Engine e;
    auto* h = e.createObject("H")->addComponent<Host>();
    h->startTask(h->waits());
    e.runFrame(0.0);
    e.runFrame(0.0);
    e.runFrame(2.5);  // one long frame covers the whole second
    // The wait starts at t=0 in frame 1. Frame 2 adds no time, and frame 3 jumps to t=2.5, past
    // the target of 1.
    EXPECT_THAT(h->log, ElementsAre("begin@0", "frame@1", "second@3"));
    EXPECT_DOUBLE_EQ(e.time().deltaTime, 2.5);
    e.runFrame(std::nan(""));  // a broken clock reading must not poison the frame time
    e.runFrame(-1.0);
    EXPECT_DOUBLE_EQ(e.time().time, 2.5);
    // The two bad readings add no time but still count as frames: 3 + 2 = 5.
    EXPECT_EQ(e.time().frameCount, 5);
}

TEST(EngineTasks, TaskDiesWithItsHostAndFailuresStayInside) {
    enginetest::LogRecorder log;
    std::vector<std::string> out;
    Engine e;
    GameObject* o = e.createObject("H");
    auto* h = o->addComponent<Host>();
    auto* other = e.createObject("Other")->addComponent<Host>();
    const engine::TaskId id = h->startTask(h->forever(&out));
    other->startTask(other->failing());
    const engine::TaskId second = other->startTask(other->forever(&out));
    e.runFrame(0.1);
    // Two tasks tick once inside startTask and once in the frame, making four.
    EXPECT_THAT(out, ElementsAre("tick", "tick", "tick", "tick"));
    EXPECT_EQ(log.count(engine::LogType::Exception), 1u);
    EXPECT_EQ(log.entries.back().message, "task broke");
    EXPECT_TRUE(e.isTaskRunning(id));
    out.clear();
    o->destroy();
    e.runFrame(0.1);  // the host is pending: its task does not step; freed at the end of the frame
    // The tick belongs to the other host. The unwinding follows it because the destroyed host is
    // freed after tasks have stepped.
    EXPECT_THAT(out, ElementsAre("tick", "unwound"));
    EXPECT_FALSE(e.isTaskRunning(id));
    out.clear();
    other->stopTask(second);
    e.runFrame(0.1);
    // A stopped task is unwound without another tick.
    EXPECT_THAT(out, ElementsAre("unwound"));
}

TEST(EngineTasks, InvokesDelayRepeatCancelAndDieWithHost) {
    Engine e;
    GameObject* o = e.createObject("Logger");
    auto* h = o->addComponent<Host>();
    std::vector<long long> once, every;
    h->invoke("once", [&] { once.push_back(e.time().frameCount); }, 1.0);
    h->invokeRepeating("flush", [&] { every.push_back(e.time().frameCount); }, 1.0, 1.0);
    for (int i = 0; i < 6; ++i) e.runFrame(0.5);  // t = 0.5 .. 3.0
    // One second at 0.5 per frame is due in frame 2; the repeating call then follows every second
    // frame.
    EXPECT_THAT(once, ElementsAre(2));
    EXPECT_THAT(every, ElementsAre(2, 4, 6));
    EXPECT_TRUE(h->isInvoking("flush"));
    h->cancelInvoke("flush");
    // Asked without a name, this covers any pending invoke: "once" has already fired and "flush"
    // was just cancelled.
    EXPECT_FALSE(h->isInvoking());
    // Due without delay, but the host is destroyed before a frame runs, so the -1 must never
    // appear.
    h->invokeRepeating("again", [&] { every.push_back(-1); }, 0.0, 1.0);
    o->destroy();
    for (int i = 0; i < 4; ++i) e.runFrame(0.5);
    EXPECT_THAT(every, ElementsAre(2, 4, 6));
}
