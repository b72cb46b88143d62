/*
 * Exercises the event bus and the log listener list through small listeners that record their
 * calls. A broadcast walks the listeners that were registered when it began, while cleanup drops
 * events that were not marked permanent. Log listeners belong to the static Debug class, so a test
 * that adds one has to remove it again.
 */
#include "EngineTestSupport.h"

#include <gmock/gmock.h>

using engine::EventArgs;
using engine::EventBus;
using ::testing::ElementsAre;

TEST(EngineEvents, BroadcastPassesArgumentsOverASnapshot) {
    EventBus bus;
    enginetest::LogRecorder log;
    std::vector<std::string> calls;
    // Captured by reference: the first listener is registered before this id is known and reads it
    // at broadcast time.
    engine::ListenerId second = 0;
    bus.addListener("OnUIShopRefresh", [&](const EventArgs& a) {
        calls.push_back("first " + engine::eventArg<std::string>(a, 0) + std::to_string(engine::eventArg<int>(a, 1)));
        bus.removeListener(second);                                        // not called afterwards
        bus.addListener("OnUIShopRefresh", [&] { calls.push_back("added"); });  // waits for the next one
        throw std::runtime_error("listener broke");
    });
    second = bus.addListener("OnUIShopRefresh", [&] { calls.push_back("second"); });
    bus.addListener("OnUIShopRefresh", [&](const EventArgs& a) {
        calls.push_back("third");
        (void)engine::eventArg<double>(a, 0);  // wrong type: logged, not fatal
    });
    bus.broadcast("OnUIShopRefresh", std::string("x"), 7);
    EXPECT_THAT(calls, ElementsAre("first x7", "third"));
    // One entry comes from the listener's throw, the other from reading a string as double.
    EXPECT_EQ(log.count(engine::LogType::Exception), 2u);
    // Three registered, one removed, one added: 3 - 1 + 1 = 3.
    EXPECT_EQ(bus.listenerCount("OnUIShopRefresh"), 3u);
    bus.broadcast("OnUILobbyRefreshTalent");  // nobody listens: nothing happens
    bus.removeListener(12345);
}

TEST(EngineEvents, CleanupKeepsPermanentEventsOnly) {
    EventBus bus;
    int kept = 0;
    bus.markAsPermanent("OnSavePlayerData");
    bus.addListener("OnSavePlayerData", [&] { ++kept; });
    bus.addListener("OnUILobbyRefresh", [] {});
    bus.cleanup();
    EXPECT_TRUE(bus.hasListeners("OnSavePlayerData"));
    EXPECT_FALSE(bus.hasListeners("OnUILobbyRefresh"));
    EXPECT_TRUE(bus.isPermanent("OnSavePlayerData"));
    bus.broadcast("OnSavePlayerData");
    EXPECT_EQ(kept, 1);
}

TEST(EngineEvents, LogRelayThatLogsAgainDoesNotLoop) {
    int seen = 0;
    const auto id = engine::Debug::addLogListener([&](const std::string& m, const std::string&, engine::LogType) {
        ++seen;
        engine::Debug::LogError("relayed: " + m);  // a careless relay
    });
    engine::Debug::Log("hello");
    engine::Debug::removeLogListener(id);
    // Each call logs again, so three calls write three errors; the first two come back to the
    // listener and the third does not.
    EXPECT_EQ(seen, 3);
}
