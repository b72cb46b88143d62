/*
 * Covers object lookup, hierarchy edits, component queries, lifetime and rect layout. Lookup
 * relative to an object reaches inactive children, while lookup through the engine skips whatever
 * is inactive in the hierarchy; both skip destroyed objects. Activity and pending destruction
 * depend on ancestors as well as on the object itself, so moving an object can change them. Raw
 * pointers to destroyed objects stay usable until the next frame ends, which several checks rely
 * on.
 */
#include "EngineTestSupport.h"

#include <gmock/gmock.h>

using engine::Engine;
using engine::GameObject;
using ::testing::ElementsAre;

namespace {

// Turns object lists into names so that a failed order check prints readable text.
std::vector<std::string> names(const std::vector<GameObject*>& list) {
    std::vector<std::string> out;
    for (auto* o : list) out.push_back(o->name());
    return out;
}

}  // namespace

TEST(EngineObjects, RelativeFindReachesInactiveChildrenButNotDestroyedOnes) {
    Engine e;
    GameObject* window = e.createObject("UILobby");
    GameObject* content = e.createObject("ContentRoot", window);
    GameObject* mask = e.createObject("MaskBtn", content);
    content->setActive(false);
    struct Case {
        const char* path;
        GameObject* expected;
    };
    // An empty path means the object itself, but an empty segment inside or at the end of a path
    // matches nothing.
    const Case cases[] = {
        {"", window},
        {"ContentRoot", content},
        {"ContentRoot/MaskBtn", mask},  // under an inactive parent
        {"ContentRoot/Missing", nullptr},
        {"MaskBtn", nullptr},           // not a direct child
        {"ContentRoot//MaskBtn", nullptr},
        {"ContentRoot/", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(window->find(c.path), c.expected) << c.path;
    // Two siblings now share a name; once the first is destroyed, the lookup must pass over it and
    // reach the second.
    GameObject* twin = e.createObject("MaskBtn", content);
    mask->destroy();
    EXPECT_EQ(window->find("ContentRoot/MaskBtn"), twin);
    // No frame has run since destroy, so the object still exists and keeps its place under its
    // parent for path().
    EXPECT_EQ(mask->path(), "UILobby/ContentRoot/MaskBtn");
}

TEST(EngineObjects, GlobalFindSeesActiveObjectsOnly) {
    Engine e;
    GameObject* root = e.createObject("UIRoot");
    GameObject* camera = e.createObject("UICamera", root);
    GameObject* layer = e.createObject("NormalLayer", root);
    GameObject* boot = e.createObject("Boot");
    EXPECT_EQ(e.find("Boot"), boot);
    // A bare name matches at any depth, not just among the roots.
    EXPECT_EQ(e.find("UICamera"), camera);
    EXPECT_EQ(e.find("UIRoot/UICamera"), camera);
    // A leading slash is accepted and the path then starts at a root.
    EXPECT_EQ(e.find("/UIRoot/NormalLayer"), layer);
    EXPECT_EQ(e.find("UICamera/UIRoot"), nullptr);
    layer->setActive(false);
    // The same kind of path that a relative find would follow to an inactive child gives null
    // here.
    EXPECT_EQ(e.find("UIRoot/NormalLayer"), nullptr);
    EXPECT_EQ(e.find("NormalLayer"), nullptr);
    boot->destroy();
    EXPECT_EQ(e.find("Boot"), nullptr);  // leaves lookups before it is freed
    struct Marker : engine::Component {};
    Marker* m = camera->addComponent<Marker>();
    EXPECT_EQ(e.findObjectOfType<Marker>(), m);
    // Switching off the root hides the component two ways down: the camera itself is still set
    // active.
    root->setActive(false);
    EXPECT_EQ(e.findObjectOfType<Marker>(), nullptr);
}

TEST(EngineObjects, HierarchyKeepsSiblingOrderAndRefusesCycles) {
    enginetest::LogRecorder log;
    Engine e;
    GameObject* p = e.createObject("P");
    GameObject* a = e.createObject("a", p);
    GameObject* b = e.createObject("b", p);
    GameObject* c = e.createObject("c", p);
    c->setAsFirstSibling();
    EXPECT_THAT(names(p->children()), ElementsAre("c", "a", "b"));
    // An index past the end is clamped, so c becomes the last of the three.
    c->setSiblingIndex(99);
    EXPECT_THAT(names(p->children()), ElementsAre("a", "b", "c"));
    EXPECT_EQ(b->siblingIndex(), 1);
    // Refused with one logged error, and p stays a root. Accepting it would make p its own
    // ancestor.
    p->setParent(a);  // into its own subtree
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_EQ(log.count(engine::LogType::Error), 1u);
    GameObject* q = e.createObject("Q");
    q->setActive(false);
    b->setParent(q);
    EXPECT_THAT(names(p->children()), ElementsAre("a", "c"));
    // b keeps its own active flag and is inactive only through q, so leaving q makes it active
    // again without a setActive call.
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_TRUE(b->activeSelf());
    b->setParent(nullptr);
    EXPECT_TRUE(b->activeInHierarchy());
    // b joins the roots at the end although it was created before Q: the list follows the order of
    // becoming a root.
    EXPECT_THAT(names(e.roots()), ElementsAre("P", "Q", "b"));
}

TEST(EngineObjects, ComponentsByTypeAndByRegisteredName) {
    // The lookup by the name "Probe" below depends on this registration.
    enginetest::registerTestComponents();
    enginetest::LogRecorder log;
    Engine e;
    struct Base : engine::Component {};
    struct Derived : Base {};
    GameObject* p = e.createObject("P");
    GameObject* hidden = e.createObject("Hidden", p);
    Derived* d = hidden->addComponent<Derived>();
    hidden->setActive(false);
    // Asking for a base type finds a derived component, even on an inactive object.
    EXPECT_EQ(hidden->getComponent<Base>(), d);
    EXPECT_EQ(p->getComponentInChildren<Base>(), nullptr);
    // The flag includes inactive children, which are skipped by default.
    EXPECT_EQ(p->getComponentInChildren<Base>(true), d);
    // The search upwards starts at the object itself; the component found sits on hidden, not on
    // its parent.
    EXPECT_EQ(hidden->getComponentInParent<Base>(), d);
    engine::Component* byName = p->addComponent("Probe");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->className(), "Probe");
    EXPECT_NE(dynamic_cast<enginetest::Probe*>(byName), nullptr);
    // An unknown name gives null and one logged error that carries the name, and does not throw.
    EXPECT_EQ(p->addComponent("NoSuchView"), nullptr);
    ASSERT_EQ(log.count(engine::LogType::Error), 1u);
    EXPECT_NE(log.entries.back().message.find("NoSuchView"), std::string::npos);
}

TEST(EngineObjects, PersistentRootsAndDestroyedSubtreesLeavePasses) {
    Engine e;
    GameObject* boot = e.createObject("Boot");
    GameObject* manager = e.createObject("GameManager", boot);
    manager->dontDestroyOnLoad();  // marks its root
    EXPECT_TRUE(boot->isPersistent());
    EXPECT_TRUE(manager->isPersistent());
    GameObject* scene = e.createObject("Scene");
    EXPECT_FALSE(scene->isPersistent());
    GameObject* child = e.createObject("Child", scene);
    int updates = 0;
    struct Counter : engine::Component {
        int* n = nullptr;
        void Update() override { ++*n; }
    };
    child->addComponent<Counter>()->n = &updates;
    e.runFrame(0.1);
    EXPECT_EQ(updates, 1);
    scene->destroy();
    EXPECT_EQ(scene->liveChildren().size(), 0u);
    // Only the root was destroyed by call; the child counts as pending because an ancestor is.
    EXPECT_TRUE(child->isPendingDestroy());
    e.runFrame(0.1);
    // The counter stays at 1, as a pending component no longer updates in the frame that frees it.
    EXPECT_EQ(updates, 1);
    // Boot and GameManager remain; Scene and Child have been freed.
    EXPECT_EQ(e.objectCount(), 2u);
    // Only what is still under a destroyed object when the frame ends goes with it.
    GameObject* window = e.createObject("Window");
    GameObject* cell = e.createObject("Cell", window);
    GameObject* icon = e.createObject("Icon", cell);
    GameObject* doomedIcon = e.createObject("Doomed", cell);
    doomedIcon->destroy();
    window->destroy();
    // Moving the cell out before the frame ends rescues it and its icon, whose pending state came
    // from the window. The other icon was destroyed by its own call and stays doomed.
    cell->setParent(boot);  // back to a pool root
    EXPECT_FALSE(cell->isPendingDestroy());
    EXPECT_FALSE(icon->isPendingDestroy());
    EXPECT_TRUE(doomedIcon->isPendingDestroy());
    engine::Handle<GameObject> hw = window, hc = cell, hd = doomedIcon;
    e.runFrame(0.1);
    EXPECT_FALSE(hw);
    EXPECT_FALSE(hd);
    EXPECT_TRUE(hc);
    EXPECT_EQ(boot->find("Cell/Icon"), icon);
}

TEST(EngineObjects, RectTransformOffsetsAndLayout) {
    Engine e;
    GameObject* panel = e.createObject("Panel", nullptr, true);
    auto& t = panel->transform();
    t.stretch();
    // With no parent rect to fill, a stretched root covers the 720 by 1280 layout area.
    EXPECT_EQ(t.worldRect(), (engine::Rect{0, 0, 720, 1280}));
    GameObject* btn = e.createObject("Btn", panel, true);
    auto& b = btn->transform();
    b.anchorMin = b.anchorMax = {1.0f, 1.0f};
    b.pivot = {1.0f, 1.0f};
    b.anchoredPosition = {-20.0f, -30.0f, 0.0f};
    b.sizeDelta = {100.0f, 50.0f};
    // The anchor is the panel's top right corner, (720, 1280). Adding (-20, -30) puts the pivot at
    // (700, 1250), and since the pivot is the button's own top right corner, subtracting the size
    // 100 by 50 gives (600, 1200).
    EXPECT_EQ(b.worldRect(), (engine::Rect{600, 1200, 100, 50}));
    // Offsets run from the anchor to the corners: 600 - 720 = -120 and 1200 - 1280 = -80.
    EXPECT_EQ(b.offsetMin(), (engine::Vec2{-120.0f, -80.0f}));
    EXPECT_EQ(b.offsetMax(), (engine::Vec2{-20.0f, -30.0f}));
    b.setOffsetMin({-200.0f, -80.0f});
    // Moving the lower left corner leaves the upper right one fixed, so the width becomes -20 -
    // (-200) = 180 and the height stays -30 - (-80) = 50.
    EXPECT_EQ(b.sizeDelta, (engine::Vec2{180.0f, 50.0f}));
    EXPECT_EQ(b.offsetMax(), (engine::Vec2{-20.0f, -30.0f}));
    // A flattened scale (z = 0) is kept and world positions still work.
    GameObject* world = e.createObject("World");
    world->transform().localScale = {2.0f, 2.0f, 0.0f};
    world->transform().localPosition = {1.0f, 1.0f, 0.0f};
    GameObject* hero = e.createObject("Hero", world);
    hero->transform().setPosition({5.0f, 3.0f, 7.0f});
    // Undoing the parent gives (5 - 1) / 2 = 2 and (3 - 1) / 2 = 1. The z scale is 0 and cannot be
    // divided by, so local z becomes 0 and the requested 7 is lost.
    EXPECT_EQ(hero->transform().localPosition, (engine::Vec3{2.0f, 1.0f, 0.0f}));
    EXPECT_EQ(hero->transform().position(), (engine::Vec3{5.0f, 3.0f, 0.0f}));
    hero->transform().setUp({-1.0f, 0.0f});
    // Up normally points along +y; turning it to -x is a quarter turn counterclockwise, hence +90.
    EXPECT_FLOAT_EQ(hero->transform().rotation(), 90.0f);
}
