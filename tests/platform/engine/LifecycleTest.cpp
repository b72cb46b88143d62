/*
 * Pins down when component hooks run, by comparing a journal of hook names with the expected
 * order. Adding a component to an active object runs Awake and OnEnable at once; a later frame
 * runs Start, then Update, then LateUpdate. Destruction is deferred to the end of the frame, where
 * OnDisable and OnDestroy follow. Clearing the journal between steps ties the entries to one
 * action. Journals are declared before the engine because engine shutdown still runs hooks that
 * write to them.
 */
#include "EngineTestSupport.h"

#include <gmock/gmock.h>

using engine::Engine;
using engine::GameObject;
using enginetest::LogRecorder;
using enginetest::Probe;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// The journal is attached after addComponent returns, so Awake and OnEnable of a probe on an
// active object leave no entry. The probe keeps a plain pointer, so the vector must outlive it.
Probe* addProbe(GameObject* o, std::vector<std::string>& journal, std::string tag) {
    auto* p = o->addComponent<Probe>();
    p->journal = &journal;
    p->tag = std::move(tag);
    return p;
}

// A probe whose Awake runs inside addComponent sees no journal yet, so journal-at-construction probes:
class EarlyProbe : public Probe {
public:
    // The constructor runs before Awake, so setting both fields here lets the journal catch the
    // hooks that fire inside addComponent.
    explicit EarlyProbe(std::vector<std::string>& j, std::string t) {
        journal = &j;
        tag = std::move(t);
    }
};

}  // namespace

TEST(EngineLifecycle, HooksRunInOrderAcrossFramesAndDestroy) {
    std::vector<std::string> j;
    Engine e;
    GameObject* o = e.createObject("A");
    auto* p = o->addComponent<EarlyProbe>(j, "a");
    EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable"));  // inside addComponent
    j.clear();
    e.runFrame(0.1);
    EXPECT_THAT(j, ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    j.clear();
    e.runFrame(0.1);
    EXPECT_THAT(j, ElementsAre("a.Update", "a.LateUpdate"));
    j.clear();
    p->setEnabled(false);
    // Run while disabled, this frame adds nothing: the two entries below come from the setEnabled
    // calls themselves. Enabling again does not repeat Awake.
    e.runFrame(0.1);
    p->setEnabled(true);
    EXPECT_THAT(j, ElementsAre("a.OnDisable", "a.OnEnable"));
    j.clear();
    e.destroy(o);
    EXPECT_THAT(j, IsEmpty());  // deferred
    e.runFrame(0.1);
    EXPECT_THAT(j, ElementsAre("a.OnDisable", "a.OnDestroy"));
}

TEST(EngineLifecycle, InactiveObjectAwakesOnFirstActivation) {
    std::vector<std::string> j;
    Engine e;
    GameObject* parent = e.createObject("P");
    GameObject* child = e.createObject("C", parent);
    parent->setActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The inactive parent holds back Awake and OnEnable, and the next frame runs no Start or
    // Update either.
    child->addComponent<EarlyProbe>(j, "c");
    e.runFrame(0.1);
    EXPECT_THAT(j, IsEmpty());
    parent->setActive(true);
    // Activating the parent runs the held hooks immediately, without waiting for a frame; Start
    // still waits for the next one.
    EXPECT_THAT(j, ElementsAre("c.Awake", "c.OnEnable"));
    e.runFrame(0.1);
    EXPECT_THAT(j, ElementsAre("c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"));
    j.clear();
    parent->setActive(false);
    e.runFrame(0.1);
    EXPECT_THAT(j, ElementsAre("c.OnDisable"));
    // Never-awoken components get no destroy hook.
    GameObject* sleeping = e.createObject("S", parent);
    // The parent was deactivated above, so this probe never wakes.
    sleeping->addComponent<EarlyProbe>(j, "s");
    j.clear();
    e.destroy(sleeping);
    e.runFrame(0.1);
    EXPECT_THAT(j, IsEmpty());
}

TEST(EngineLifecycle, StartSkippedForComponentDestroyedInItsCreationFrame) {
    std::vector<std::string> j;
    Engine e;
    GameObject* o = e.createObject("A");
    auto* doomed = o->addComponent<EarlyProbe>(j, "doomed");
    auto* kept = o->addComponent<EarlyProbe>(j, "kept");
    GameObject* gone = e.createObject("B");
    gone->addComponent<EarlyProbe>(j, "gone");
    doomed->destroy();
    gone->destroy();
    // Drops the Awake and OnEnable entries of the three probes. Because those hooks did run, the
    // two destroyed probes are still owed OnDisable and OnDestroy.
    j.clear();
    e.runFrame(0.1);
    // The destroy hooks come after the survivor's LateUpdate, which shows that freeing happens
    // after the frame's updates. Neither destroyed probe gets Start or Update.
    EXPECT_THAT(j, ElementsAre("kept.Start", "kept.Update", "kept.LateUpdate", "doomed.OnDisable", "doomed.OnDestroy",
                               "gone.OnDisable", "gone.OnDestroy"));
    (void)kept;
}

TEST(EngineLifecycle, UpdateFollowsCreationOrderNotHierarchy) {
    std::vector<std::string> j;
    Engine e;
    GameObject* b = e.createObject("B");
    GameObject* a = e.createObject("A");
    GameObject* c = e.createObject("C", a);
    // Components are added to c, b, a, while the objects were created b, a, c. The expected 1, 2,
    // 3 therefore follows the order of adding components; walking the hierarchy would give 2, 3,
    // 1.
    addProbe(c, j, "1");
    addProbe(b, j, "2");
    addProbe(a, j, "3");
    e.runFrame(0.1);
    // The first frame also records Start, so it is discarded to leave a plain update frame.
    j.clear();
    e.runFrame(0.1);
    EXPECT_THAT(j, ElementsAre("1.Update", "2.Update", "3.Update", "1.LateUpdate", "2.LateUpdate", "3.LateUpdate"));
}

TEST(EngineLifecycle, PerFrameHooksReachEveryClassThatHasOneAndWaitingComponentsStartOnceEnabled) {
    // Classes with only a late hook, with an update hook public or inherited, and with none, side by side.
    struct LateOnly : engine::Component {
        std::vector<std::string>* j = nullptr;
        void LateUpdate() override { j->push_back("late-only.LateUpdate"); }
    };
    struct PublicUpdate : engine::Component {
        std::vector<std::string>* j = nullptr;
        void Update() override { j->push_back("public.Update"); }
    };
    // Declares no hook of its own; its Update must be found through the base class.
    struct Inherits : PublicUpdate {};
    struct Plain : engine::Component {};
    std::vector<std::string> j;
    Engine e;
    GameObject* o = e.createObject("A");
    o->addComponent<LateOnly>()->j = &j;
    o->addComponent<Plain>();
    o->addComponent<Inherits>()->j = &j;
    Probe* waiting = addProbe(o, j, "waiting");
    // Disabled before any frame ran, so its Start stays pending. The OnDisable entry is cleared
    // below.
    waiting->setEnabled(false);
    e.runFrame(0.1);
    j.clear();
    e.runFrame(0.1);
    // LateOnly was added first but reports last, since the LateUpdate pass begins after the Update
    // pass has finished.
    EXPECT_THAT(j, ElementsAre("public.Update", "late-only.LateUpdate"));
    j.clear();
    e.runFrame(0.1);
    waiting->setEnabled(true);
    j.clear();
    e.runFrame(0.1);
    // Start arrives in the first frame after enabling and runs ahead of the Update pass, though
    // this probe was added last.
    EXPECT_THAT(j, ElementsAre("waiting.Start", "public.Update", "waiting.Update", "late-only.LateUpdate",
                               "waiting.LateUpdate"));
}

TEST(EngineLifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Component {
        std::vector<std::string>* j = nullptr;
        // Without this flag every frame would add another probe.
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            gameObject().addComponent<EarlyProbe>(*j, "late");
        }
    };
    std::vector<std::string> j;
    Engine e;
    e.createObject("A")->addComponent<Spawner>()->j = &j;
    e.runFrame(0.1);
    // The new probe misses the rest of this frame, including the LateUpdate pass that comes after
    // it was added.
    EXPECT_THAT(j, ElementsAre("late.Awake", "late.OnEnable"));
    j.clear();
    e.runFrame(0.1);
    EXPECT_THAT(j, ElementsAre("late.Start", "late.Update", "late.LateUpdate"));
}

TEST(EngineLifecycle, ExceptionInOneHookDoesNotStopTheFrame) {
    LogRecorder log;
    std::vector<std::string> j;
    Engine e;
    GameObject* o = e.createObject("Root");
    GameObject* child = e.createObject("Bad", o);
    auto* bad = child->addComponent<EarlyProbe>(j, "bad");
    // The probe still journals "bad.Update" before it throws, and its LateUpdate runs in the same
    // frame.
    bad->throwHook = "Update";
    o->addComponent<EarlyProbe>(j, "good");
    bool drew = false;
    e.addHook(engine::Phase::Draw, [&] { drew = true; });
    int ownedCalls = 0;
    GameObject* temp = e.createObject("Temp");
    // The third argument makes the probe the owner of this hook, so the hook stops with it.
    e.addHook(engine::Phase::Layout, [&] { ++ownedCalls; }, temp->addComponent<Probe>());
    temp->destroy();
    e.addHook(engine::Phase::Input, [] { throw std::runtime_error("input broke"); });
    j.clear();
    e.runFrame(0.1);
    EXPECT_THAT(j, ElementsAre("bad.Start", "good.Start", "bad.Update", "good.Update", "bad.LateUpdate",
                               "good.LateUpdate"));
    EXPECT_TRUE(drew);
    // An ASSERT, because the lines below index into the entries and would read past the end if
    // fewer were logged.
    ASSERT_EQ(log.count(engine::LogType::Exception), 2u);
    // The Input phase runs before Update, so its failure is logged first.
    EXPECT_EQ(log.entries[0].message, "input broke");
    EXPECT_EQ(log.entries[1].message, "bad failed in Update");
    // The stack text names the hook and the object's path, which is what locates a failing
    // component in a log.
    EXPECT_THAT(log.entries[1].stack, HasSubstr("Update of"));
    EXPECT_THAT(log.entries[1].stack, HasSubstr("Root/Bad"));
    // A throwing Awake inside addComponent stays inside the boundary too.
    struct BadAwake : engine::Component {
        void Awake() override { throw std::logic_error("no awake"); }
    };
    EXPECT_NO_THROW(o->addComponent<BadAwake>());
    EXPECT_EQ(log.entries.back().message, "no awake");
    e.runFrame(0.1);
    EXPECT_EQ(ownedCalls, 0);  // its owner was freed before the first layout phase
}

TEST(EngineLifecycle, ApplicationCallbacksReachActiveEnabledComponents) {
    std::vector<std::string> j;
    Engine e;
    e.createObject("On")->addComponent<EarlyProbe>(j, "on");
    GameObject* off = e.createObject("Off");
    off->addComponent<EarlyProbe>(j, "off");
    // Deactivated after its probe woke, so the probe is skipped for being inactive and not for
    // never having started.
    off->setActive(false);
    e.createObject("Dis")->addComponent<EarlyProbe>(j, "dis")->setEnabled(false);
    j.clear();
    e.sendApplicationFocus(false);
    e.sendApplicationPause(true);
    e.sendApplicationQuit();
    // Callbacks are delivered directly, with no frame in between. Losing focus gives Blur, and
    // pausing gives Pause.
    EXPECT_THAT(j, ElementsAre("on.Blur", "on.Pause", "on.Quit"));
}

TEST(EngineLifecycle, HandlesTurnFalseOnceTheTargetIsFreed) {
    Engine e;
    GameObject* parent = e.createObject("P");
    GameObject* child = e.createObject("C", parent);
    engine::Handle<GameObject> hp = parent;
    engine::Handle<GameObject> hc = child;
    engine::Handle<Probe> hprobe = child->addComponent<Probe>();
    // A handle to a derived component converts to a base handle and must turn false together with
    // it.
    engine::Handle<engine::Component> hbase = hprobe;
    e.destroy(parent);
    EXPECT_TRUE(hp);  // still there until the frame ends
    // The raw pointer may still be used here; after the next runFrame it dangles, and only the
    // handles can be asked.
    EXPECT_TRUE(parent->isPendingDestroy());
    e.runFrame(0.1);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hprobe);
    EXPECT_FALSE(hbase);
    EXPECT_EQ(hp.get(), nullptr);
    // Access through a dead handle throws instead of reading freed memory.
    EXPECT_THROW(hp->name(), engine::NullHandleError);
    // The child went with its parent, so both objects are gone.
    EXPECT_EQ(e.objectCount(), 0u);
    // A destroyed component alone leaves its object alive.
    GameObject* o = e.createObject("O");
    engine::Handle<Probe> p = o->addComponent<Probe>();
    p->destroy();
    EXPECT_EQ(o->getComponent<Probe>(), nullptr);  // gone from lookups at once
    e.runFrame(0.1);
    EXPECT_FALSE(p);
    EXPECT_TRUE(engine::Handle<GameObject>(o));
    EXPECT_TRUE(o->components().empty());
}

TEST(EngineLifecycle, EngineShutdownRunsDestroyHooks) {
    std::vector<std::string> j;
    // Declared outside the block so that it outlives the engine and can be tested after shutdown.
    engine::Handle<GameObject> h;
    {
        Engine e;
        GameObject* o = e.createObject("A");
        o->addComponent<EarlyProbe>(j, "a");
        h = o;
        EXPECT_EQ(&Engine::current(), &e);
    }
    // No frame ran, so there is no Start, yet shutdown still pairs Awake and OnEnable with
    // OnDestroy and OnDisable.
    EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(h);
    EXPECT_EQ(Engine::currentOrNull(), nullptr);
}
