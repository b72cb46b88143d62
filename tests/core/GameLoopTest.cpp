/*
 * Checks what the game manager does with time: it turns frames into one-second ticks, and on those
 * ticks it writes pending saves and asks for the server time. The fixture's fake services count
 * the calls, and a test steers their results through the same object. A save request only raises
 * saveFlag; the next tick tries the write, and the flag stays up or comes back when that write
 * fails. Pause, focus loss and quit write at once without waiting for a tick.
 */
#include "CoreFixture.h"

#include <algorithm>
#include <utility>

#include "core/GameEvent.h"
#include "core/LobbyScene.h"

namespace {

// The members are references into the fake services, so a test reads live counters and sets
// results by plain assignment.
class GameLoopTest : public CoreFixture {
protected:
    int& saves = services.saves;
    int& seconds = services.secondTicks;
    int& waits = services.waits;
    // When false, a save attempt is still counted in saves but hands nothing over, so the flag
    // must survive it.
    bool& saveResult = services.handOver;
    bool& commitFailed = services.saveFailed;  // the writer reports a failed commit at the next check
    GameManager* gm = nullptr;

    void SetUp() override {
        CoreFixture::SetUp();
        makeUIRoot();
        gm = &GameManager::Instance();
    }
    // Asks for a save through the event, as game code would, rather than by setting saveFlag.
    void broadcastSave() { eng->events().broadcast(GameEvent::OnSavePlayerData); }
};

TEST_F(GameLoopTest, LongFramesTickOnceAndDropTheRemainder) {
    gm->lobbyScene = std::make_unique<LobbyScene>();
    struct Case {
        std::vector<double> frames;
        int ticks;
    };
    // A frame yields at most one tick, so 2.5 s counts once. With steps of 0.6 s the tick falls on
    // the second frame (1.2 s), the count restarts from zero, and the fourth frame brings the next
    // one.
    const Case cases[] = {{{2.5}, 1}, {{0.6, 0.6}, 1}, {{0.6, 0.6, 0.6}, 1}, {{0.6, 0.6, 0.6, 0.6}, 2}, {{0.25, 0.25, 0.25, 0.25}, 1}};
    for (const Case& c : cases) {
        seconds = 0;
        gm->secondTimer.reset();
        for (double dt : c.frames) eng->runFrame(dt);
        EXPECT_EQ(seconds, c.ticks) << c.frames.size() << " frames of " << c.frames[0];
    }
    gm->secondTimer.reset();
    eng->runFrame(2.5);
    // The 1.5 s left over from the long frame are thrown away, not carried into the next second.
    EXPECT_EQ(gm->secondTimer.seconds(), 0.0);
}

// Fractions such as 1/60 are not exact in binary, so a plain sum can end just below 1.0 and tick
// one frame late. The test pins the tick to the frame numbered rate, neither earlier nor later,
// and then checks that no drift builds up over a minute.
TEST_F(GameLoopTest, FramesOfCommonRatesMakeExactlyOneSecond) {
    gm->lobbyScene = std::make_unique<LobbyScene>();
    for (int rate : {60, 30, 144}) {
        SCOPED_TRACE(std::to_string(rate) + " frames a second");
        seconds = 0;
        gm->secondTimer.reset();
        frames(rate - 1, 1.0 / rate);
        EXPECT_EQ(seconds, 0);
        eng->runFrame(1.0 / rate);
        EXPECT_EQ(seconds, 1);
        // A minute of frames counts a minute of seconds.
        frames(59 * rate, 1.0 / rate);
        EXPECT_EQ(seconds, 60);
    }
}

TEST_F(GameLoopTest, ManyChangesInOneSecondGiveOneSave) {
    eng->runFrame(0.1);
    broadcastSave();
    broadcastSave();
    // The clock stands at 0.9 s here, just short of the tick, so both requests are still pending
    // as one flag.
    frames(8, 0.1);
    EXPECT_EQ(saves, 0);
    frames(3, 0.1);
    EXPECT_EQ(saves, 1);
    frames(20, 0.1);
    EXPECT_EQ(saves, 1);
}

TEST_F(GameLoopTest, QuitPauseAndFocusLossWriteTheCurrentPlayerAtOnce) {
    eng->runFrame(0.1);
    // Online time moves without asking for a save: these moments write whether or not one is pending.
    eng->sendApplicationPause(true);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(waits, 0) << "pause hands the save over without waiting for the disk";
    eng->sendApplicationPause(false);
    EXPECT_EQ(saves, 1);
    eng->sendApplicationFocus(false);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(waits, 0);
    eng->sendApplicationFocus(true);  // regaining the focus asks for a save at the next tick
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(gm->saveFlag);
    EXPECT_EQ(countLogs("OnApplicationFocus True"), 1);
    // Cleared by hand so that the quit below has no pending request and must write on its own
    // account.
    gm->saveFlag = false;
    eng->sendApplicationQuit();
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(waits, 1) << "quit returns once the last save is committed";
    EXPECT_FALSE(gm->saveFlag);
}

TEST_F(GameLoopTest, HeldBackOrFailedSavesOnQuitStayPending) {
    eng->runFrame(0.1);
    saveResult = false;  // saves held back: nothing is handed over
    eng->sendApplicationQuit();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(gm->saveFlag);
    saveResult = true;
    gm->saveFlag = false;
    commitFailed = true;  // handed over, then the commit fails
    eng->sendApplicationQuit();
    EXPECT_EQ(saves, 2);
    // Two quits, two waits: the quit whose save was held back waits as well.
    EXPECT_EQ(waits, 2);
    EXPECT_TRUE(gm->saveFlag);
}

TEST_F(GameLoopTest, FailedCommitRaisesTheSaveAgainAtTheNextTick) {
    broadcastSave();
    // Eleven frames of 0.1 s pass one tick but stay clear of the second.
    frames(11, 0.1);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(gm->saveFlag);
    commitFailed = true;
    frames(10, 0.1);
    EXPECT_EQ(saves, 2) << "tried again at the tick that learnt of the failure";
    // A further tick brings no third save, so one reported failure leads to one retry.
    frames(10, 0.1);
    EXPECT_EQ(saves, 2);
}

TEST_F(GameLoopTest, FailedSaveStaysPending) {
    saveResult = false;
    broadcastSave();
    frames(11, 0.1);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(gm->saveFlag);
    saveResult = true;
    frames(11, 0.1);
    EXPECT_EQ(saves, 2);
    EXPECT_FALSE(gm->saveFlag);
}

// At 3.0e7 neighbouring float values lie 2 apart, so adding 1/60 would change nothing; the sum has
// to be kept in double.
TEST_F(GameLoopTest, RunningSecondsKeepGrowingAfterLongRuns) {
    GameClockState::systemDeltaTime = 3.0e7;  // about a year of frames
    eng->runFrame(1.0 / 60.0);
    EXPECT_GT(GameClockState::systemDeltaTime, 3.0e7 + 0.01);
}

TEST_F(GameLoopTest, ServerTimeEveryThirtySecondsOnceTheLobbyIsComplete) {
    const auto requests = [this] { return std::count(services.calls.begin(), services.calls.end(), "getServerTime"); };
    // A reference, because the callback is stored only when the request is made further down.
    TextCallback& answer = services.serverTimeOk;
    frames(40, 1.0);
    EXPECT_EQ(requests(), 0);  // no lobby yet
    gm->lobbyScene = std::make_unique<LobbyScene>();
    gm->lobbyScene->onComplete();
    frames(29, 1.0);
    EXPECT_EQ(requests(), 0);
    // The long frame gives the thirtieth tick since the lobby was complete; the 40 s spent without
    // a lobby do not count.
    eng->runFrame(1.5);
    EXPECT_EQ(requests(), 1);
    GameClockState::systemDeltaTime = 12.0;
    answer(R"({"time": 1800000000})");
    EXPECT_EQ(GameClockState::serverTime, 1800000000);
    EXPECT_EQ(GameClockState::systemDeltaTime, 0.0);
    GameClockState::systemDeltaTime = 5.0;
    // An answer without a time throws, and neither the server time nor the seconds since it may
    // change: the value has to be read before any state is written.
    EXPECT_FALSE(engine::guarded("answer", [&] { answer(R"({"code": 0})"); }));
    EXPECT_EQ(GameClockState::serverTime, 1800000000);
    EXPECT_EQ(GameClockState::systemDeltaTime, 5.0);
}

TEST_F(GameLoopTest, SceneChangeOpensTheLobbyBeforeTheGameModule) {
    rows.clear();
    const std::vector<std::string>& order = services.calls;
    // Without this a lobby left over from before would end the waiting loop below at once.
    GameManager::Instance().lobbyScene.reset();
    eng->loadScene(0);
    gm = &GameManager::Instance();
    gm->switchScene(1);
    // The change takes several frames; the limit of 20 keeps a failed change from hanging the
    // test.
    for (int i = 0; i < 20 && !gm->lobbyScene; ++i) eng->runFrame(0.1);
    ASSERT_TRUE(gm->lobbyScene);
    EXPECT_TRUE(gm->lobbyScene->isInit);
    EXPECT_EQ(eng->activeSceneIndex(), 1);
    ASSERT_GE(order.size(), 2u);
    // The last two calls must come in this order: the lobby window is looked up before the player
    // module is initialised.
    EXPECT_EQ(order[order.size() - 2], "uiConfig UILobby");
    EXPECT_EQ(order.back(), "initPlayerModule");
    EXPECT_EQ(countLogs("no  ui UIStart"), 1);
    EXPECT_NE(eng->find("Boot/GameManager"), nullptr);  // kept across the change
}

}  // namespace
