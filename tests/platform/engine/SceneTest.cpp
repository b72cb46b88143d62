/*
 * Tests scene loading by index, both direct and spread over frames, against small JSON scenes. An
 * asynchronous load climbs to 0.9 and waits there until activation is allowed; a later frame then
 * swaps the scenes. The swap frees roots not marked persistent and clears listeners of events not
 * marked permanent. A broken scene throws from the direct call, but is reported through the
 * operation object when loaded asynchronously.
 */
#include "EngineTestSupport.h"

#include <gmock/gmock.h>

using engine::Engine;
using engine::GameObject;
using ::testing::HasSubstr;

namespace {

struct EngineScenes : ::testing::Test {
    EngineScenes() {
        enginetest::registerTestComponents();
        // The position in this list is the index that the tests load: 0 is Boot, 1 is Lobby, 2 is
        // Broken.
        res.dir.write("Scenes/scenes.json", R"({"scenes": ["Boot", "Lobby", "Broken"]})");
        res.dir.write("Scenes/Boot.json", R"({"objects": [{"name": "Boot"}, {"name": "UIRoot", "children": [{"name": "UICamera"}]}]})");
        res.dir.write("Scenes/Lobby.json", R"({"objects": [{"name": "Map", "components": [{"type": "Probe", "tag": "map"}]}]})");
        res.dir.write("Scenes/Broken.json", R"({"objects": [{"name": "Map", "children": [{"name": "Bad", "rect": 3}]}]})");
    }
    // As a member it is constructed before the constructor body runs, so the files above have a
    // root to go into.
    enginetest::ResourceRoot res;
};

}  // namespace

TEST_F(EngineScenes, HeldActivationStaysAtNinetyPercentAndNotDone) {
    Engine e;
    e.loadScene(0);
    EXPECT_EQ(e.activeSceneIndex(), 0);
    GameObject* boot = e.find("Boot");
    ASSERT_NE(boot, nullptr);
    // UIRoot is deliberately left unmarked, so its camera shows when the old scene is freed.
    boot->dontDestroyOnLoad();
    engine::Handle<GameObject> camera = e.find("UIRoot/UICamera");
    ASSERT_TRUE(camera);

    int refreshes = 0;
    e.events().addListener("OnUILobbyRefresh", [&] { ++refreshes; });
    auto op = e.loadSceneAsync(1);
    op->allowSceneActivation = false;
    // No frame has run yet, so nothing has been loaded.
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    for (int i = 0; i < 5; ++i) e.runFrame(0.5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(e.find("Map"), nullptr);
    // While activation is held, the old scene stays complete and the new one cannot be found.
    EXPECT_TRUE(camera);

    op->allowSceneActivation = true;
    e.runFrame(0.5);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(e.activeSceneIndex(), 1);
    EXPECT_NE(e.find("Map"), nullptr);
    EXPECT_FALSE(camera);                  // the old scene went
    EXPECT_NE(e.find("Boot"), nullptr);    // the kept root stayed
    e.events().broadcast("OnUILobbyRefresh");
    // The listener was added before the swap and its event is not permanent, so activation removed
    // it.
    EXPECT_EQ(refreshes, 0);
}

TEST_F(EngineScenes, ActivationAllowedInAFrameHappensInALaterFrame) {
    // A task polls the load the way the game's scene switch does.
    struct Switcher : engine::Component {
        std::vector<std::string> steps;
        engine::Task run() {
            auto op = engine().loadSceneAsync(1);
            // Set before the first wait, so no frame can activate the scene while the task is
            // still polling.
            op->allowSceneActivation = false;
            while (op->progress() < 0.9f) co_await engine::WaitSeconds(0.5);
            op->allowSceneActivation = true;
            // Remembered so the step after the wait can show that activation came in a later
            // frame, not inside the assignment.
            const long long allowedAt = engine().time().frameCount;
            co_await engine::WaitUntilDone(op);
            steps.push_back(engine().time().frameCount > allowedAt ? "later" : "same");
            co_await engine::NextFrame();
            steps.push_back("lobby");
        }
        void Start() override { startTask(run()); }
    };
    Engine e;
    e.loadScene(0);
    GameObject* boot = e.find("Boot");
    // The switcher lives on this object. If it were freed with the old scene, its task would die
    // before recording a step.
    boot->dontDestroyOnLoad();
    auto* s = boot->addComponent<Switcher>();
    for (int i = 0; i < 8; ++i) e.runFrame(0.5);
    EXPECT_THAT(s->steps, ::testing::ElementsAre("later", "lobby"));
    EXPECT_NE(e.find("Map"), nullptr);
}

TEST_F(EngineScenes, SceneLoadClearsListenersOfNonPermanentEvents) {
    Engine e;
    e.loadScene(0);
    int saves = 0;
    int refreshes = 0;
    // Marked before the load, since the load is what clears the other events.
    e.events().markAsPermanent("OnSavePlayerData");
    e.events().addListener("OnSavePlayerData", [&] { ++saves; });
    e.events().addListener("OnUILobbyRefresh", [&] { ++refreshes; });
    e.loadScene(1);
    e.events().broadcast("OnSavePlayerData");
    e.events().broadcast("OnUILobbyRefresh");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(e.events().listenerCount("OnUILobbyRefresh"), 0u);
}

TEST_F(EngineScenes, BadScenesFailWithFileAndNode) {
    enginetest::LogRecorder log;
    Engine e;
    try {
        e.loadScene(2);
        // Reached only if the load did not throw.
        FAIL();
    } catch (const engine::TemplateError& err) {
        // The message gives the scene file, the node path inside it and the faulty field.
        EXPECT_THAT(err.what(), HasSubstr("Scenes/Broken: Map/Bad: \"rect\" must be an object"));
    }
    // The list has three scenes, so index 7 is out of range and fails with the same error type.
    EXPECT_THROW(e.loadScene(7), engine::TemplateError);
    auto op = e.loadSceneAsync(2);
    for (int i = 0; i < 3; ++i) e.runFrame(0.1);
    EXPECT_TRUE(op->failed());
    EXPECT_FALSE(op->isDone());  // a failure is never reported as done
    EXPECT_THAT(op->error(), HasSubstr("Scenes/Broken"));
    // One error for the whole test: the two direct loads throw without adding an Error entry, and
    // the asynchronous failure is logged once.
    EXPECT_EQ(log.count(engine::LogType::Error), 1u);
}
