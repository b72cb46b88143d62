/*
 * Runs a tree of game objects frame by frame: it builds objects from templates, calls component
 * hooks, switches scenes, resumes frame tasks and frees what was destroyed. Engine::Impl holds the
 * state, EngineAccess the operations that objects, components and the engine share, and
 * FramePasses the steps that runFrame calls in a fixed order. Destroying just marks and lists
 * things; freeNow later runs their hooks, unlinks them and parks the memory until flushDead
 * deletes it outside a frame. Hooks can call back into the engine, so the loops around them walk
 * copies or indexes and test the flags again.
 */
#include "platform/engine/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <typeinfo>
#include <unordered_set>

namespace engine {

// ---------------------------------------------------------------------------------------------------------
// Engine state

struct Engine::Impl {
    // The entry owns the coroutine frame behind handle until a sweep destroys it. finished means
    // the task is to go, whether it ended or was stopped; running protects a frame that is being
    // resumed from being destroyed under itself.
    struct TaskEntry {
        TaskId id = 0;
        Component* host = nullptr;
        Task::Handle handle;
        bool running = false;
        bool finished = false;
    };
    // next is in engine time. A repeat of 0 means one call, and afterFrame holds the call back
    // until a later frame than the one it names.
    struct InvokeEntry {
        Component* host = nullptr;
        std::string name;
        std::function<void()> fn;
        double next = 0.0;
        double repeat = 0.0;
        long long afterFrame = 0;
        bool cancelled = false;
    };
    // owned remembers that an owner was given: an empty handle alone cannot tell a hook without an
    // owner from one whose owner has died.
    struct HookEntry {
        HookId id = 0;
        Phase phase = Phase::Input;
        std::function<void()> fn;
        bool removed = false;
        bool owned = false;
        Handle<Component> owner;
    };

    std::vector<std::unique_ptr<GameObject>> objects;  // every object not yet freed; slot_ indexes it
    // Borrowed pointers in sibling order; the objects themselves belong to the list above.
    std::vector<GameObject*> roots;
    std::vector<Component*> behaviours;  // creation order
    // The behaviours whose class has work in each per-frame pass, in creation order.
    std::vector<Component*> updaters;
    std::vector<Component*> lateUpdaters;
    // Attached components whose Start has not run yet, including those that are inactive for now.
    std::vector<Component*> startQueue;
    // Something may have made a waiting component startable since the start pass last looked.
    bool startablesChanged = false;
    // Something died since the lists were last swept.
    bool deathsToSweep = false;
    // Holds what destroy() was called on, not the subtrees marked along with it; unmarkPending
    // relies on that difference.
    std::vector<GameObject*> destroyObjects;
    std::vector<Component*> destroyComponents;
    std::vector<std::unique_ptr<GameObject>> deadObjects;  // freed this frame, deleted when the frame ends
    std::vector<std::unique_ptr<Component>> deadComponents;
    // Above 0 while instantiate builds a tree. attach and updateHierarchy then run no hooks, so
    // components do not wake half configured. It is a counter because builds can nest.
    int building = 0;
    // Above 0 while a frame, a scene load or the destructor is at work; flushDead deletes nothing
    // until it is back at 0.
    int frameDepth = 0;
    // Set while a pass walks tasks by index; sweep then leaves the entries in place so that the
    // indexes keep their meaning. inInvokePhase does the same for invokes.
    bool inTaskPhase = false;
    bool inInvokePhase = false;

    std::vector<TaskEntry> tasks;
    TaskId nextTask = 1;
    std::vector<InvokeEntry> invokes;
    std::vector<HookEntry> hooks;
    HookId nextHook = 1;

    // Handled strictly in order of request: the first one holds up the rest until it is activated
    // or fails.
    std::deque<std::shared_ptr<AsyncOperation>> sceneOps;
    std::vector<TemplatePtr> sceneRoots;  // the scene read for the head operation

    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

namespace {

// The newest engine is last, and that is the one current() returns.
std::vector<Engine*>& engines() {
    static std::vector<Engine*> list;
    return list;
}

// __cxa_demangle allocates its result with malloc, so it is released with free, which accepts
// null. If demangling fails, the raw name is used.
std::string demangle(const char* name) {
    int status = 0;
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = (status == 0 && out) ? out : name;
    std::free(out);
    return result;
}

}  // namespace

// Internal operations shared by Engine, GameObject and Component.
struct EngineAccess {
    static Engine::Impl& impl(Engine& e) { return *e.impl_; }

    static std::string context(const Component& c, const char* what) {
        std::string where = c.gameObject_ ? c.gameObject_->path() : std::string("(detached)");
        return std::string(what) + " of " + c.className() + " at " + where;
    }

    // Builds the context text only when f throws, so a normal hook call does not pay for the path
    // and the class name.
    template <class F>
    static void hook(Component& c, const char* what, F&& f) {
        try {
            f();
        } catch (...) {
            detail::reportException(context(c, what), std::current_exception());
        }
    }

    static bool gone(const Component& c) { return c.dead_ || c.pendingDestroy_; }

    // Awake (once) and OnEnable for a component of an object active in the hierarchy.
    static void awaken(Component& c) {
        if (gone(c) || !c.gameObject_->activeInHierarchy_) return;
        if (!c.awoken_) {
            // Set before the hook runs, so an Awake that switches its own object off and on does
            // not get called a second time.
            c.awoken_ = true;
            impl(*c.gameObject_->engine_).startablesChanged = true;
            hook(c, "Awake", [&] { c.Awake(); });
        }
        // Everything is tested again because Awake may have destroyed, disabled or deactivated the
        // component. enabledCalled_ keeps OnEnable and OnDisable strictly alternating.
        if (gone(c) || !c.enabled_ || c.enabledCalled_ || !c.gameObject_->activeInHierarchy_) return;
        c.enabledCalled_ = true;
        hook(c, "OnEnable", [&] { c.OnEnable(); });
    }

    // Does nothing unless OnEnable ran before. The flag is cleared ahead of the hook, so a nested
    // call from inside OnDisable ends at once.
    static void disable(Component& c) {
        if (!c.enabledCalled_ || c.dead_) return;
        c.enabledCalled_ = false;
        hook(c, "OnDisable", [&] { c.OnDisable(); });
    }

    // Gives a copy to walk, because a hook may add components and so move the object's own vector.
    static std::vector<Component*> componentList(const GameObject& o) {
        std::vector<Component*> out;
        out.reserve(o.components_.size());
        for (const auto& c : o.components_) out.push_back(c.get());
        return out;
    }

    // Recomputes the active state from the parent downwards. It stops where the state does not
    // change: below an object that is switched off itself, a change further up has no effect. For
    // objects pending destroy, or during a build, the flags change but no hooks run.
    static void updateHierarchy(GameObject& o, bool parentActive) {
        const bool now = parentActive && o.activeSelf_;
        if (now == o.activeInHierarchy_) return;
        o.activeInHierarchy_ = now;
        impl(*o.engine_).startablesChanged = true;
        if (!o.pendingDestroy_ && impl(*o.engine_).building == 0) {
            for (Component* c : componentList(o)) {
                if (o.activeInHierarchy_ != now) break;  // a hook flipped it back
                if (now) {
                    awaken(*c);
                } else {
                    disable(*c);
                }
            }
        }
        const std::vector<GameObject*> children = o.children_;
        for (GameObject* child : children) {
            // Hooks may have moved or freed a child since the copy was made. The object's current
            // state is passed on rather than now, in case a hook flipped it.
            if (child->parent_ == &o && !child->dead_) updateHierarchy(*child, o.activeInHierarchy_);
        }
    }

    // Marks the whole subtree without listing it. Updates, tasks and invokes skip marked
    // components from this moment, although they are freed at the end of the frame.
    static void markPending(GameObject& o) {
        o.pendingDestroy_ = true;
        for (const auto& c : o.components_) c->pendingDestroy_ = true;
        for (GameObject* child : o.children_) markPending(*child);
    }

    // Reverses markPending for a subtree that was moved out in time. Objects and components that
    // were destroyed themselves are found in the lists and stay marked; the walk does not go below
    // such an object.
    static void unmarkPending(GameObject& o) {
        Engine::Impl& im = impl(*o.engine_);
        auto listed = [](const auto& list, const auto* p) { return std::find(list.begin(), list.end(), p) != list.end(); };
        if (listed(im.destroyObjects, &o)) return;  // destroyed itself
        o.pendingDestroy_ = false;
        im.startablesChanged = true;
        for (const auto& c : o.components_) c->pendingDestroy_ = listed(im.destroyComponents, c.get());
        for (GameObject* child : o.children_) unmarkPending(*child);
    }

    static Component* attach(GameObject& o, std::unique_ptr<Component> owned) {
        if (!owned) return nullptr;
        Component* c = owned.get();
        c->gameObject_ = &o;
        // A component added to an object that is about to go shares its fate, and awaken then
        // skips it.
        if (o.pendingDestroy_) c->pendingDestroy_ = true;
        o.components_.push_back(std::move(owned));
        Engine::Impl& im = impl(*o.engine_);
        im.behaviours.push_back(c);
        // Classes known to keep the empty base hook stay out of the pass lists, so they cost
        // nothing per frame.
        if (!c->noUpdate_) im.updaters.push_back(c);
        if (!c->noLateUpdate_) im.lateUpdaters.push_back(c);
        im.startQueue.push_back(c);
        c->startQueued_ = true;
        im.startablesChanged = true;
        // The component is already in the lists here, so its Awake sees a fully attached
        // component. During a build instantiate does this step later.
        if (im.building == 0) awaken(*c);
        return c;
    }

    // Leaves the object in no list at all: the caller has to put it into a new one or free it.
    static void detachFromParent(GameObject& o) {
        Engine::Impl& im = impl(*o.engine_);
        auto& list = o.parent_ ? o.parent_->children_ : im.roots;
        auto it = std::find(list.begin(), list.end(), &o);
        if (it != list.end()) list.erase(it);
        o.parent_ = nullptr;
    }

    // Follows the current parent_, so in setParent it gives the old list before the assignment and
    // the new one after it.
    static std::vector<GameObject*>& siblings(GameObject& o) {
        return o.parent_ ? o.parent_->children_ : impl(*o.engine_).roots;
    }

    // Clearing awoken_ makes a second call harmless: OnDestroy runs once, and not for a component
    // that never woke.
    static void destroyHooks(Component& c) {
        if (c.dead_) return;
        c.pendingDestroy_ = true;
        disable(c);
        if (c.awoken_) {
            c.awoken_ = false;
            hook(c, "OnDestroy", [&] { c.OnDestroy(); });
        }
    }

    // Removes dead components and objects from the working lists and ends the tasks and invokes of
    // dead hosts. It must run before flushDead, as the predicates still read the dead objects'
    // flags.
    static void sweep(Engine::Impl& im) {
        if (im.deathsToSweep) {
            im.deathsToSweep = false;
            const auto dead = [](const Component* c) { return c->dead_; };
            std::erase_if(im.behaviours, dead);
            std::erase_if(im.updaters, dead);
            std::erase_if(im.lateUpdaters, dead);
            std::erase_if(im.startQueue, dead);
            std::erase_if(im.destroyObjects, [](GameObject* o) { return o->dead_; });
            std::erase_if(im.destroyComponents, dead);
        }
        for (auto& t : im.tasks) {
            if (t.host->dead_ && !t.finished) t.finished = true;
            // A task that is being resumed right now is left for a later sweep. The handle is
            // taken out of the entry first, so the same frame cannot be destroyed twice.
            if (t.finished && !t.running && t.handle) {
                Task::Handle h = std::exchange(t.handle, {});
                guarded("ending a frame task", [&] { h.destroy(); });
            }
        }
        if (!im.inTaskPhase) std::erase_if(im.tasks, [](const Engine::Impl::TaskEntry& t) { return !t.handle; });
        for (auto& i : im.invokes) {
            if (i.host->dead_) i.cancelled = true;
        }
        if (!im.inInvokePhase) std::erase_if(im.invokes, [](const Engine::Impl::InvokeEntry& i) { return i.cancelled; });
    }

    // Frees objects (with their subtrees) and components now: hooks, then handles turn false. The memory
    // goes when the outermost frame ends, so passes holding pointers stay safe.
    static void freeNow(Engine& e, const std::vector<GameObject*>& tops, const std::vector<Component*>& comps) {
        Engine::Impl& im = impl(e);
        std::unordered_set<GameObject*> doomed;
        std::vector<GameObject*> all;
        // doomed answers quickly whether an object is going, and all keeps the order. Nulls, freed
        // objects and duplicates drop out here.
        for (GameObject* t : tops) {
            if (t && !t->dead_ && doomed.insert(t).second) all.push_back(t);
        }
        std::vector<Component*> alone;
        for (Component* c : comps) {
            // Components on the listed objects go with their object. A component deeper in such a
            // subtree can still land here; it gets its hooks just once, because destroyHooks
            // clears the flags it tests.
            if (c && !c->dead_ && !doomed.count(c->gameObject_) && std::find(alone.begin(), alone.end(), c) == alone.end())
                alone.push_back(c);
        }
        for (Component* c : alone) destroyHooks(*c);
        // Breadth first; children added by a hook are taken along.
        for (std::size_t i = 0; i < all.size(); ++i) {
            // all grows while this loop walks it, so it is read by index; a pointer into the
            // vector would not survive push_back.
            GameObject* o = all[i];
            markPending(*o);
            for (Component* c : componentList(*o)) destroyHooks(*c);
            for (GameObject* child : o->children_) {
                if (!child->dead_ && doomed.insert(child).second) all.push_back(child);
            }
        }
        // A hook may have freed some of them already (a nested scene load).
        std::erase_if(all, [](GameObject* o) { return o->dead_; });
        std::erase_if(alone, [](Component* c) { return c->dead_; });
        for (GameObject* o : all) {
            // Only the top of each freed subtree is unlinked. Links inside a subtree can stay,
            // since both ends go together.
            if (!o->parent_ || !doomed.count(o->parent_)) detachFromParent(*o);
        }
        im.deathsToSweep = true;
        // The dead flags and life tokens change after all hooks have run, so during OnDestroy
        // handles to the other doomed objects still work.
        for (GameObject* o : all) {
            o->dead_ = true;
            o->lifeToken()->alive = false;
            for (const auto& c : o->components_) {
                c->dead_ = true;
                c->lifeToken()->alive = false;
            }
        }
        for (Component* c : alone) {
            c->dead_ = true;
            c->lifeToken()->alive = false;
        }
        // Takes the dead pointers out of the lists before ownership moves below.
        sweep(im);
        for (Component* c : alone) {
            auto& list = c->gameObject_->components_;
            auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            if (it != list.end()) {
                im.deadComponents.push_back(std::move(*it));
                list.erase(it);
            }
        }
        for (GameObject* o : all) {
            const std::size_t slot = o->slot_;
            im.deadObjects.push_back(std::move(im.objects[slot]));
            // Fills the gap with the last object: freeing slot 1 of 4 moves slot 3 to 1 and
            // updates its slot_. If the freed object was the last one, its pointer has already
            // been moved out and there is nothing to put in its place.
            if (slot + 1 != im.objects.size()) {
                im.objects[slot] = std::move(im.objects.back());
                im.objects[slot]->slot_ = slot;
            }
            im.objects.pop_back();
        }
    }

    static void flushDead(Engine::Impl& im) {
        if (im.frameDepth > 0) return;
        // Components first: their objects own the rest.
        im.deadComponents.clear();
        im.deadObjects.clear();
    }
};

// ---------------------------------------------------------------------------------------------------------
// Component

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
Engine& Component::engine() const {
    // Possible in a component's constructor, for example, which runs before attach sets the
    // object.
    if (!gameObject_) throw std::logic_error("component " + className() + " is not attached to an object");
    return gameObject_->engine();
}
const std::string& Component::name() const { return gameObject_->name(); }

const std::string& Component::className() const {
    // typeid on *this names the derived class. The text is cached; a name set by the registry is
    // found here first and kept.
    if (className_.empty()) className_ = demangle(typeid(*this).name());
    return className_;
}

// The flag is kept even for a component without an object, where awaken reads it after attaching.
// Hooks follow only for an attached component that is not being destroyed.
void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (gameObject_) EngineAccess::impl(engine()).startablesChanged = true;
    if (!gameObject_ || EngineAccess::gone(*this)) return;
    if (on) {
        EngineAccess::awaken(*this);
    } else {
        EngineAccess::disable(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !pendingDestroy_ && !dead_ && gameObject_ && gameObject_->activeInHierarchy_;
}

TaskId Component::startTask(Task task) { return engine().startTask(*this, std::move(task)); }
void Component::stopTask(TaskId id) { engine().stopTask(id); }
void Component::stopAllTasks() { engine().stopAllTasks(*this); }

void Component::invoke(std::string name, std::function<void()> fn, double delaySeconds) {
    engine().invoke(*this, std::move(name), std::move(fn), delaySeconds, 0.0);
}

void Component::invokeRepeating(std::string name, std::function<void()> fn, double firstSeconds, double everySeconds) {
    // Written as a negation so that NaN is refused too. A 0 must not get through, since the engine
    // reads a repeat of 0 as a single call.
    if (!(everySeconds > 0.0)) {
        Debug::LogError("invokeRepeating \"" + name + "\" needs a repeat interval above 0");
        return;
    }
    engine().invoke(*this, std::move(name), std::move(fn), firstSeconds, everySeconds);
}

void Component::cancelInvoke(std::string_view name) { engine().cancelInvoke(*this, name); }
bool Component::isInvoking(std::string_view name) const { return engine().isInvoking(*this, name); }

void Component::destroy() { engine().destroy(this); }

void Component::configure(const platform::JsonValue&) {}

// ---------------------------------------------------------------------------------------------------------
// GameObject

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // An object without a parent counts as being under an active one.
    EngineAccess::updateHierarchy(*this, parent_ ? parent_->activeInHierarchy_ : true);
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// The flag sits on the root, so the whole tree stays. An object that is later moved under another
// root follows that root's flag.
void GameObject::dontDestroyOnLoad() { root()->persistent_ = true; }

bool GameObject::isPersistent() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->persistent_;
}

void GameObject::setParent(GameObject* parent) {
    // Setting the same parent again changes nothing, not even the place among the siblings.
    if (parent == parent_ || dead_) return;
    // Without this test the tree could form a ring, and loops that climb parent_ would not end.
    if (parent && (parent == this || parent->isChildOf(*this))) {
        Debug::LogError("setParent: \"" + path() + "\" cannot go under its own subtree");
        return;
    }
    if (parent && (parent->engine_ != engine_ || parent->dead_)) {
        Debug::LogError("setParent: \"" + path() + "\" cannot go under an object of another engine or a freed one");
        return;
    }
    // The order matters: detaching needs the old parent_, and siblings() needs the new one.
    EngineAccess::detachFromParent(*this);
    parent_ = parent;
    EngineAccess::siblings(*this).push_back(this);
    // An object moved under a destroyed parent is destroyed with it.
    if (parent && parent->pendingDestroy_ && !pendingDestroy_) EngineAccess::markPending(*this);
    // Taken out of a destroyed subtree before the frame ended: like the engine this stands in for, only
    // what is still under a destroyed object at the end of the frame goes.
    if (pendingDestroy_ && !(parent && parent->pendingDestroy_)) EngineAccess::unmarkPending(*this);
    // Comes last because it can run hooks, which then see the finished tree and the settled
    // destroy marks.
    EngineAccess::updateHierarchy(*this, parent ? parent->activeInHierarchy_ : true);
}

std::vector<GameObject*> GameObject::liveChildren() const {
    std::vector<GameObject*> out;
    for (GameObject* c : children_) {
        if (!c->pendingDestroy_) out.push_back(c);
    }
    return out;
}

// Counts all siblings, including those pending destroy, unlike liveChildren().
int GameObject::siblingIndex() const {
    auto& list = EngineAccess::siblings(const_cast<GameObject&>(*this));
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void GameObject::setSiblingIndex(int index) {
    auto& list = EngineAccess::siblings(*this);
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // The limit is taken after the removal. With A, B, C, moving A to index 2 leaves B, C and
    // inserts at 2, which gives B, C, A.
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, this);
}

void GameObject::setAsLastSibling() { setSiblingIndex(static_cast<int>(EngineAccess::siblings(*this).size())); }

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

// Walks down one name at a time and takes the first child that matches, without going back to try
// a later one of the same name. Inactive children are found, those pending destroy are not.
GameObject* GameObject::find(std::string_view path) {
    GameObject* at = this;
    if (path.empty()) return at;
    std::size_t start = 0;
    // The <= gives a trailing slash one more, empty segment, so "a/" returns nullptr just as
    // "a//b" does.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty()) return nullptr;
        GameObject* next = nullptr;
        for (GameObject* c : at->children_) {
            if (!c->pendingDestroy_ && c->name_ == segment) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        start = end + 1;
    }
    return at;
}

std::string GameObject::path() const {
    std::string out = name_;
    for (const GameObject* p = parent_; p; p = p->parent_) out = p->name_ + "/" + out;
    return out;
}

// An unknown class is logged and gives nullptr, whereas instantiate throws for the same case.
Component* GameObject::addComponent(std::string_view className) {
    std::unique_ptr<Component> c = ComponentRegistry::create(className);
    if (!c) {
        Debug::LogError("addComponent: unknown component \"" + std::string(className) + "\" on \"" + path() + "\"");
        return nullptr;
    }
    return attach(std::move(c));
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
    // The component is deleted with the pointer passed in when the object has already been freed.
    if (dead_) return nullptr;
    return EngineAccess::attach(*this, std::move(component));
}

void GameObject::destroy() { engine_->destroy(this); }

// ---------------------------------------------------------------------------------------------------------
// Frame-task waits

namespace detail {

// Called when a task starts to wait. The current frame is noted so that the task resumes in a
// later one: a wait of 0.5 s set in frame 10 at time 3.0 ends in frame 11 or after, once the time
// has reached 3.5.
void setWait(Task::promise_type& promise, TaskWait::Kind kind, double seconds, std::function<bool()> ready) {
    if (!promise.engine) throw std::logic_error("a frame task waits only once it runs under startTask");
    const FrameTime& t = promise.engine->time();
    promise.wait.kind = kind;
    promise.wait.afterFrame = t.frameCount;
    promise.wait.untilTime = t.time + seconds;
    promise.wait.ready = std::move(ready);
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------------------
// Engine

Engine::Engine() : impl_(std::make_unique<Impl>()) { engines().push_back(this); }

// Raising the depth keeps the memory of freed objects until their hooks are done. Tasks are ended
// first, so their locals go while the objects they may point to still exist.
Engine::~Engine() {
    ++impl_->frameDepth;
    for (auto& t : impl_->tasks) t.finished = true;
    EngineAccess::sweep(*impl_);
    // A copy, because freeNow removes entries from roots as it works.
    std::vector<GameObject*> all = impl_->roots;
    EngineAccess::freeNow(*this, all, {});
    // Objects made by OnDestroy hooks go too, without hooks of their own being awaited.
    while (!impl_->roots.empty()) {
        std::vector<GameObject*> more = impl_->roots;
        EngineAccess::freeNow(*this, more, {});
    }
    // Ends the coroutine frames that the sweeps have left over.
    for (auto& t : impl_->tasks) {
        if (t.handle) t.handle.destroy();
    }
    impl_->tasks.clear();
    --impl_->frameDepth;
    EngineAccess::flushDead(*impl_);
    auto& list = engines();
    // Engines need not end in reverse order of creation, so this one is looked up instead of
    // popped.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Engine& Engine::current() {
    if (engines().empty()) throw std::logic_error("no engine is running");
    return *engines().back();
}

Engine* Engine::currentOrNull() { return engines().empty() ? nullptr : engines().back(); }

GameObject* Engine::createObject(std::string name, GameObject* parent, bool rect) {
    // An unusable parent is dropped and the object becomes a root.
    if (parent && (parent->dead_ || parent->engine_ != this)) parent = nullptr;
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* o = owned.get();
    o->slot_ = impl_->objects.size();
    impl_->objects.push_back(std::move(owned));
    o->transform_.isRect = rect;
    o->parent_ = parent;
    // Takes over the parent's state, so an object made under an inactive parent starts out
    // inactive and its components do not wake.
    o->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    EngineAccess::siblings(*o).push_back(o);
    // Under a parent that is about to go, the new object goes with it.
    if (parent && parent->pendingDestroy_) o->pendingDestroy_ = true;
    return o;
}

namespace {

Vec2 vec2(const platform::JsonValue& a) {
    return {static_cast<float>(a[0].asDouble()), static_cast<float>(a[1].asDouble())};
}

// z stands in when the array has two numbers: callers pass 0 for positions and 1 for scales, so
// [2, 2] scales to (2, 2, 1).
Vec3 vec3(const platform::JsonValue& a, float z) {
    return {static_cast<float>(a[0].asDouble()), static_cast<float>(a[1].asDouble()),
            a.size() > 2 ? static_cast<float>(a[2].asDouble()) : z};
}

// Writes only the keys the node has and leaves the other defaults alone. A node with "rect"
// returns early, so a position or scale outside the rect has no effect.
void place(Transform& t, const platform::JsonValue& node) {
    if (const auto* rect = node.find("rect")) {
        t.isRect = true;
        if (const auto* v = rect->find("anchorMin")) t.anchorMin = vec2(*v);
        if (const auto* v = rect->find("anchorMax")) t.anchorMax = vec2(*v);
        if (const auto* v = rect->find("pivot")) t.pivot = vec2(*v);
        if (const auto* v = rect->find("pos")) t.anchoredPosition = vec3(*v, 0.0f);
        if (const auto* v = rect->find("size")) t.sizeDelta = vec2(*v);
        if (const auto* v = rect->find("scale")) t.localScale = vec3(*v, 1.0f);
        if (const auto* v = rect->find("rotation")) t.localRotation = static_cast<float>(v->asDouble());
        return;
    }
    if (const auto* v = node.find("position")) t.localPosition = vec3(*v, 0.0f);
    if (const auto* v = node.find("scale")) t.localScale = vec3(*v, 1.0f);
    if (const auto* v = node.find("rotation")) t.localRotation = static_cast<float>(v->asDouble());
}

}  // namespace

// Works in two stages: first the whole tree is created and configured with hooks held back, then
// the components are woken, parents before children. That way an Awake finds its complete tree
// with its settings in place.
GameObject* Engine::instantiate(const Template& tmpl, GameObject* parent) {
    std::vector<GameObject*> created;
    const std::string& source = tmpl.source();
    std::function<void(const platform::JsonValue&, GameObject*)> build = [&](const platform::JsonValue& node,
                                                                            GameObject* under) {
        GameObject* o = createObject(node["name"].asString(), under, false);
        created.push_back(o);
        place(o->transform_, node);
        if (const auto* layer = node.find("layer")) o->layer_ = layer->asString();
        if (const auto* active = node.find("active")) {
            o->activeSelf_ = active->asBool();
            // createObject copied the parent's state, so the node's own switch is worked in here,
            // before the children are built and read it.
            o->activeInHierarchy_ = (under ? under->activeInHierarchy_ : true) && o->activeSelf_;
        }
        if (const auto* comps = node.find("components")) {
            for (const auto& cnode : comps->elements()) {
                const std::string& type = cnode["type"].asString();
                std::unique_ptr<Component> c = ComponentRegistry::create(type);
                if (!c) throw TemplateError(source + ": " + o->path() + ": unknown component \"" + type + "\"");
                // Attached before it is configured, so configure can already reach its object.
                Component* raw = EngineAccess::attach(*o, std::move(c));
                try {
                    raw->configure(cnode);
                } catch (const std::exception& e) {
                    throw TemplateError(source + ": " + o->path() + ": component \"" + type + "\": " + e.what());
                }
            }
        }
        if (const auto* children = node.find("children")) {
            for (const auto& child : children->elements()) build(child, o);
        }
    };
    ++impl_->building;
    try {
        build(tmpl.root(), parent);
    } catch (...) {
        --impl_->building;
        // The first object is the root of the partial tree, and freeing it takes the rest along.
        // Components that never woke get no OnDestroy.
        if (!created.empty()) EngineAccess::freeNow(*this, {created.front()}, {});
        EngineAccess::flushDead(*impl_);
        throw;
    }
    --impl_->building;
    // Not empty here: the first thing build does is create an object, and a failure before that
    // has left through the catch above.
    GameObject* root = created.front();
    if (impl_->building == 0) {
        for (GameObject* o : created) {
            // The Awake of an earlier object may have destroyed or deactivated this one.
            if (o->dead_ || o->pendingDestroy_ || !o->activeInHierarchy_) continue;
            for (Component* c : EngineAccess::componentList(*o)) EngineAccess::awaken(*c);
        }
    }
    return root;
}

// Gives nullptr when the template cannot be loaded, but throws TemplateError when it loads and
// then cannot be built.
GameObject* Engine::instantiate(std::string_view templatePath, GameObject* parent) {
    TemplatePtr t = Resources::loadTemplate(templatePath);
    return t ? instantiate(*t, parent) : nullptr;
}

// Marks the subtree at once and lists its top; hooks and freeing follow in the destruction pass. A
// child of an object already pending is not listed, since it goes with that object.
void Engine::destroy(GameObject* object) {
    if (!object || object->dead_ || object->pendingDestroy_ || object->engine_ != this) return;
    EngineAccess::markPending(*object);
    impl_->destroyObjects.push_back(object);
}

void Engine::destroy(Component* component) {
    if (!component || component->dead_ || component->pendingDestroy_ || !component->gameObject_) return;
    component->pendingDestroy_ = true;
    impl_->destroyComponents.push_back(component);
}

void Engine::dontDestroyOnLoad(GameObject* object) {
    if (object && !object->dead_) object->dontDestroyOnLoad();
}

// Visits an object before its children and siblings in order. A false from visit ends the whole
// walk. An inactive or pending object is skipped with everything below it.
void Engine::visitActive(const std::function<bool(GameObject&)>& visit) const {
    std::function<bool(GameObject&)> walk = [&](GameObject& o) {
        if (o.pendingDestroy_ || o.dead_ || !o.activeInHierarchy_) return true;
        if (!visit(o)) return false;
        for (GameObject* c : o.children_) {
            if (!walk(*c)) return false;
        }
        return true;
    };
    for (GameObject* r : impl_->roots) {
        if (!walk(*r)) return;
    }
}

// A plain name is searched through the whole active tree, while a text with a slash is a path that
// begins at a root. A leading slash is dropped, so "/Boot" finds only a root of that name and
// "Boot" finds one at any depth.
GameObject* Engine::find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.find('/') == std::string_view::npos) {
        GameObject* found = nullptr;
        visitActive([&](GameObject& o) {
            if (o.name_ == nameOrPath) found = &o;
            return found == nullptr;
        });
        return found;
    }
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    while (start <= nameOrPath.size()) {
        const std::size_t end = std::min(nameOrPath.find('/', start), nameOrPath.size());
        segments.push_back(nameOrPath.substr(start, end - start));
        start = end + 1;
    }
    // Tries every child with a matching name before giving up. With two active roots called "UI",
    // of which the second has a "Panel", "UI/Panel" is still found, where GameObject::find would
    // stay with the first match.
    std::function<GameObject*(GameObject&, std::size_t)> descend = [&](GameObject& o, std::size_t i) -> GameObject* {
        if (i == segments.size()) return &o;
        for (GameObject* c : o.children_) {
            if (c->pendingDestroy_ || !c->activeInHierarchy_ || c->name_ != segments[i]) continue;
            if (GameObject* g = descend(*c, i + 1)) return g;
        }
        return nullptr;
    };
    for (GameObject* r : impl_->roots) {
        if (r->pendingDestroy_ || !r->activeInHierarchy_ || r->name_ != segments[0]) continue;
        if (GameObject* g = descend(*r, 1)) return g;
    }
    return nullptr;
}

// Leaves out roots pending destroy but includes inactive ones.
std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> out;
    for (GameObject* r : impl_->roots) {
        if (!r->pendingDestroy_) out.push_back(r);
    }
    return out;
}

std::size_t Engine::objectCount() const {
    std::size_t n = 0;
    for (const auto& o : impl_->objects) {
        if (!o->pendingDestroy_) ++n;
    }
    return n;
}

// ---------------------------------------------------------------------------------------------------------
// Scenes

namespace {

const char* const kSceneList = "Scenes/scenes";

platform::JsonValue readJson(const std::string& path) {
    std::optional<std::string> text = Resources::loadText(path);
    if (!text) throw TemplateError(path + ": the file is missing or unreadable");
    try {
        return platform::parseJson(*text);
    } catch (const std::exception& e) {
        throw TemplateError(path + ": (document): " + e.what());
    }
}

// Reads and parses the complete scene before anything is built, so a bad file throws while the
// running scene is still untouched.
std::vector<TemplatePtr> readScene(int index) {
    const platform::JsonValue list = readJson(kSceneList);
    const platform::JsonValue* scenes = list.find("scenes");
    if (!scenes || !scenes->isArray()) throw TemplateError(std::string(kSceneList) + ": (document): needs a \"scenes\" array");
    if (index < 0 || static_cast<std::size_t>(index) >= scenes->size()) {
        throw TemplateError(std::string(kSceneList) + ": no scene with build index " + std::to_string(index));
    }
    const platform::JsonValue& name = (*scenes)[static_cast<std::size_t>(index)];
    // A name with a slash is refused as well, which keeps scene files directly in the one folder.
    if (!name.isString() || !Resources::isSafePath(name.asString()) || name.asString().find('/') != std::string::npos) {
        throw TemplateError(std::string(kSceneList) + ": scene " + std::to_string(index) + " needs a plain file name");
    }
    const std::string source = "Scenes/" + name.asString();
    const platform::JsonValue scene = readJson(source);
    const platform::JsonValue* objects = scene.find("objects");
    if (!objects || !objects->isArray()) throw TemplateError(source + ": (document): needs an \"objects\" array");
    std::vector<TemplatePtr> roots;
    for (const auto& node : objects->elements()) roots.push_back(Template::fromJson(node, source));
    return roots;
}

}  // namespace

// A missing or malformed list counts as no scenes and does not throw.
int Engine::sceneCount() {
    std::optional<std::string> text = Resources::loadText(kSceneList);
    if (!text) return 0;
    try {
        const platform::JsonValue list = platform::parseJson(*text);
        const platform::JsonValue* scenes = list.find("scenes");
        return scenes && scenes->isArray() ? static_cast<int>(scenes->size()) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// Only queues the request. FramePasses::scenes reads the files in a later frame and switches in
// another: a request made in frame 5 is read in frame 6 and activated in frame 7 at the earliest.
std::shared_ptr<AsyncOperation> Engine::loadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->index_ = buildIndex;
    op->requestFrame_ = time_.frameCount;
    impl_->sceneOps.push_back(op);
    return op;
}

namespace {

// Frees the old scene before it builds the new one, so the new Awake hooks find neither old
// objects nor the old scene index. Roots marked persistent, with all below them, are left alone.
void activate(Engine& e, int& activeScene, int index, const std::vector<TemplatePtr>& roots, EventBus& events) {
    std::vector<GameObject*> doomed;
    for (GameObject* r : e.roots()) {
        if (!r->isPersistent()) doomed.push_back(r);
    }
    // Roots already pending destroy go now as well.
    for (GameObject* r : EngineAccess::impl(e).roots) {
        if (r->isPendingDestroy() && !r->isPersistent()) doomed.push_back(r);
    }
    EngineAccess::freeNow(e, doomed, {});
    // Runs after freeNow, when the handles to the old scene's objects have already turned false.
    events.cleanup();
    activeScene = index;
    for (const TemplatePtr& t : roots) e.instantiate(*t, nullptr);
}

}  // namespace

// Switches at once, inside the call. The raised depth keeps freed objects in memory until the end,
// and inside a frame until that frame ends, so a component of the old scene can call this and
// still return. A scene that cannot be read throws before anything is freed.
void Engine::loadScene(int buildIndex) {
    ++impl_->frameDepth;
    try {
        const std::vector<TemplatePtr> roots = readScene(buildIndex);
        activate(*this, activeScene_, buildIndex, roots, events_);
    } catch (...) {
        --impl_->frameDepth;
        EngineAccess::flushDead(*impl_);
        throw;
    }
    --impl_->frameDepth;
    EngineAccess::flushDead(*impl_);
}

// ---------------------------------------------------------------------------------------------------------
// Tasks and invokes

TaskId Engine::startTask(Component& host, Task task) {
    // The id 0 means that nothing was started; real ids begin at 1.
    if (!task.valid()) return 0;
    Task::Handle h = task.release();
    if (host.dead_ || host.pendingDestroy_) {
        h.destroy();
        return 0;
    }
    // Has to be set before the first resume, because setWait throws for a task without an engine.
    h.promise().engine = this;
    const TaskId id = impl_->nextTask++;
    impl_->tasks.push_back({id, &host, h, false, false});
    // An index instead of a reference: the first step may start more tasks, and push_back can then
    // move the entries.
    const std::size_t index = impl_->tasks.size() - 1;
    impl_->tasks[index].running = true;
    try {
        // Runs the task up to its first wait within this call, not in the next frame.
        h.resume();
    } catch (...) {
        detail::reportException(EngineAccess::context(host, "frame task"), std::current_exception());
    }
    impl_->tasks[index].running = false;
    // A coroutine whose exception escapes resume counts as done under the language rules, so a
    // failed task is ended here too. A later sweep destroys its frame.
    if (h.done()) impl_->tasks[index].finished = true;
    return id;
}

// Just marks the task. Its frame may be the one running, as when a task stops itself, so
// destroying it is left to a sweep.
void Engine::stopTask(TaskId id) {
    for (auto& t : impl_->tasks) {
        if (t.id == id) t.finished = true;
    }
}

void Engine::stopAllTasks(Component& host) {
    for (auto& t : impl_->tasks) {
        if (t.host == &host) t.finished = true;
    }
}

// A stopped task counts as not running at once, even while its frame still waits for the sweep.
bool Engine::isTaskRunning(TaskId id) const {
    for (const auto& t : impl_->tasks) {
        if (t.id == id) return !t.finished;
    }
    return false;
}

void Engine::invoke(Component& host, std::string name, std::function<void()> fn, double delay, double repeat) {
    if (!fn || host.dead_ || host.pendingDestroy_) return;
    Impl::InvokeEntry e;
    e.host = &host;
    e.name = std::move(name);
    e.fn = std::move(fn);
    // A negative or NaN delay counts as 0; afterFrame below still puts the call off to the next
    // frame.
    e.next = time_.time + std::max(0.0, delay);
    e.repeat = repeat;
    e.afterFrame = time_.frameCount;
    impl_->invokes.push_back(std::move(e));
}

// Marks the entries and leaves them in the list, because a callback may call this while the invoke
// pass is walking it. An empty name matches all of the host's invokes.
void Engine::cancelInvoke(Component& host, std::string_view name) {
    for (auto& e : impl_->invokes) {
        if (e.host == &host && (name.empty() || e.name == name)) e.cancelled = true;
    }
}

bool Engine::isInvoking(const Component& host, std::string_view name) const {
    for (const auto& e : impl_->invokes) {
        if (!e.cancelled && e.host == &host && (name.empty() || e.name == name)) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Application callbacks and phase hooks

namespace {

template <class F>
void sendToAll(const std::vector<Component*>& behaviours, const char* what, F&& f) {
    // Copied because a hook may attach components, which changes the list being walked; those
    // added now miss this message.
    const std::vector<Component*> snapshot = behaviours;
    for (Component* c : snapshot) {
        if (c->isPendingDestroy() || !c->isActiveAndEnabled()) continue;
        EngineAccess::hook(*c, what, [&] { f(*c); });
    }
}

}  // namespace

void Engine::sendApplicationFocus(bool focused) {
    sendToAll(impl_->behaviours, "OnApplicationFocus", [&](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::sendApplicationPause(bool paused) {
    sendToAll(impl_->behaviours, "OnApplicationPause", [&](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::sendApplicationQuit() {
    sendToAll(impl_->behaviours, "OnApplicationQuit", [&](Component& c) { c.OnApplicationQuit(); });
}

HookId Engine::addHook(Phase phase, std::function<void()> hook, Handle<Component> owner) {
    const HookId id = impl_->nextHook++;
    // Noted now, while the handle still shows whether an owner was given at all.
    const bool owned = static_cast<bool>(owner);
    impl_->hooks.push_back({id, phase, std::move(hook), false, owned, std::move(owner)});
    return id;
}

// The entry stays until the next runFrame begins, so a hook can remove itself or another one
// during a pass.
void Engine::removeHook(HookId id) {
    for (auto& h : impl_->hooks) {
        if (h.id == id) h.removed = true;
    }
}

// ---------------------------------------------------------------------------------------------------------
// The frame

namespace {

const char* phaseName(Phase p) {
    switch (p) {
        case Phase::Input: return "input hook";
        case Phase::Layout: return "layout hook";
        case Phase::Draw: return "draw hook";
    }
    return "hook";
}

}  // namespace

struct FramePasses {
    static void hooks(Engine::Impl& im, Phase phase) {
        // The count is read once, so a hook added during the pass is not reached by it.
        const std::size_t n = im.hooks.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (im.hooks[i].removed || im.hooks[i].phase != phase) continue;
            // The owner has died, so the hook goes with it.
            if (im.hooks[i].owned && !im.hooks[i].owner) {
                im.hooks[i].removed = true;
                continue;
            }
            // A copy, because the hook may add others, and the growing vector would move the
            // function that is running.
            std::function<void()> fn = im.hooks[i].fn;
            guarded(phaseName(phase), fn);
        }
    }

    // Takes the first request through two stages, reading and activating, in different frames. The
    // loop goes on to the next request after a failure or an activation and returns as soon as the
    // first one has to wait.
    static void scenes(Engine& e, Engine::Impl& im, long long frame) {
        while (!im.sceneOps.empty()) {
            std::shared_ptr<AsyncOperation> op = im.sceneOps.front();
            if (op->readFrame_ < 0) {
                // A request made earlier in this same frame, for example by an Awake during
                // activation, waits for the next one.
                if (frame <= op->requestFrame_) return;
                try {
                    im.sceneRoots = readScene(op->index_);
                } catch (const std::exception& ex) {
                    op->error_ = ex.what();
                    Debug::LogError(std::string("scene load failed: ") + ex.what());
                    im.sceneOps.pop_front();
                    continue;
                }
                op->readFrame_ = frame;
                // Shows that the scene is read and waits to be activated; 1 follows when all its
                // objects exist.
                op->progress_ = 0.9f;
            }
            // While activation is not allowed, this request also holds back those queued behind
            // it.
            if (!op->allowSceneActivation || frame <= op->readFrame_) return;
            op->allowedFrame_ = frame;
            // The templates and the queue entry are taken out before activation, because hooks of
            // the new scene may queue further loads.
            const std::vector<TemplatePtr> roots = std::move(im.sceneRoots);
            im.sceneRoots.clear();
            im.sceneOps.pop_front();
            try {
                activate(e, e.activeScene_, op->index_, roots, e.events_);
                op->progress_ = 1.0f;
                op->done_ = true;
            } catch (const std::exception& ex) {
                op->error_ = ex.what();
                Debug::LogError(std::string("scene activation failed: ") + ex.what());
            }
        }
    }

    static void starts(Engine::Impl& im) {
        // Waiting components only become startable through a change of activation, enabling or waking.
        if (!im.startablesChanged) return;
        // Cleared before the hooks run, so a change made by a Start hook makes the next frame look
        // again.
        im.startablesChanged = false;
        std::vector<Component*> waiting;
        while (!im.startQueue.empty()) {
            // The queue is moved out and starts afresh. Components that a Start hook adds land in
            // the new queue, and the outer loop starts them within the same frame.
            std::vector<Component*> batch = std::move(im.startQueue);
            im.startQueue.clear();
            for (Component* c : batch) {
                if (c->dead_ || c->pendingDestroy_) continue;  // never started
                if (!c->isActiveAndEnabled() || !c->awoken_) {
                    waiting.push_back(c);
                    continue;
                }
                // Set whether or not Start throws, so a component whose Start failed still gets
                // its updates.
                c->started_ = true;
                c->startQueued_ = false;
                EngineAccess::hook(*c, "Start", [&] { c->Start(); });
            }
        }
        // A later Start may have freed components set aside earlier. The queue is empty at this
        // point, so the assignment below loses nothing.
        std::erase_if(waiting, [](Component* c) { return c->dead_; });
        im.startQueue = std::move(waiting);
    }

    static void updates(Engine::Impl& im, bool late) {
        const std::vector<Component*>& list = late ? im.lateUpdaters : im.updaters;
        // The size is read on each step because updates may add components. Those are in the list
        // already but not started, so the test below skips them until a start pass has seen them.
        for (std::size_t i = 0; i < list.size(); ++i) {
            Component* c = list[i];
            if (!c->started_ || !c->enabled_ || c->pendingDestroy_ || !c->gameObject_->activeInHierarchy_) continue;
            try {
                if (late) {
                    c->LateUpdate();
                } else {
                    c->Update();
                }
            } catch (...) {
                detail::reportException(EngineAccess::context(*c, late ? "LateUpdate" : "Update"), std::current_exception());
            }
        }
    }

    static void tasks(Engine::Impl& im, const FrameTime& t) {
        im.inTaskPhase = true;
        // Tasks started during the pass have already run their first step in startTask and are not
        // resumed again in this frame.
        const std::size_t n = im.tasks.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Good only until game code runs, since that can make the vector grow. After such a
            // call the entry is reached through its index again.
            Engine::Impl::TaskEntry& e = im.tasks[i];
            if (e.finished || !e.handle) continue;
            if (e.host->dead_) {
                e.finished = true;
                continue;
            }
            // Passed over but not ended: the host may still be moved out of the destroyed subtree,
            // and its task then goes on.
            if (e.host->pendingDestroy_) continue;
            Task::Handle h = e.handle;
            Component* host = e.host;
            // Lives inside the coroutine frame, so it stays put when the task list moves.
            TaskWait& w = h.promise().wait;
            bool ready = t.frameCount > w.afterFrame;
            if (ready && w.kind == TaskWait::Kind::Seconds) ready = t.time >= w.untilTime;
            if (ready && w.kind == TaskWait::Kind::Until) {
                bool value = false;
                // A condition that throws ends the task. One without a function counts as met.
                if (!guarded(EngineAccess::context(*host, "frame task wait"), [&] { value = !w.ready || w.ready(); })) {
                    im.tasks[i].finished = true;
                    continue;
                }
                ready = value;
            }
            if (!ready) continue;
            // Cleared before the resume because the task sets its next wait in the same place;
            // clearing it afterwards would wipe that out.
            w.kind = TaskWait::Kind::None;
            w.ready = nullptr;
            im.tasks[i].running = true;
            try {
                h.resume();
            } catch (...) {
                detail::reportException(EngineAccess::context(*host, "frame task"), std::current_exception());
            }
            im.tasks[i].running = false;
            if (h.done()) im.tasks[i].finished = true;
        }
        im.inTaskPhase = false;
        EngineAccess::sweep(im);
    }

    static void invokes(Engine::Impl& im, const FrameTime& t) {
        im.inInvokePhase = true;
        const std::size_t n = im.invokes.size();
        for (std::size_t i = 0; i < n; ++i) {
            Engine::Impl::InvokeEntry& e = im.invokes[i];
            if (e.cancelled) continue;
            if (e.host->dead_) {
                e.cancelled = true;
                continue;
            }
            if (e.host->pendingDestroy_ || t.frameCount <= e.afterFrame || t.time < e.next) continue;
            // Copied because the callback may add invokes and so move the entry that holds the
            // function.
            std::function<void()> fn = e.fn;
            Component* host = e.host;
            if (e.repeat > 0.0) {
                // Counts from the time the call was due, not from now, so late frames cause no
                // drift. With a repeat of 0.1, a call due at 1.0 that runs at 1.5 is next due at
                // 1.1, and the backlog is worked off at one call per frame.
                e.next += e.repeat;
                e.afterFrame = t.frameCount;
            } else {
                e.cancelled = true;
            }
            // The entry is updated first, so a callback can cancel its own repeat, and a single
            // invoke no longer counts as pending while it runs.
            guarded(EngineAccess::context(*host, "invoke"), fn);
        }
        im.inInvokePhase = false;
        EngineAccess::sweep(im);
    }

    // OnDestroy hooks may destroy more objects, so the lists are worked off in rounds. After 64
    // rounds the rest waits for the next frame, which keeps hooks that go on creating and
    // destroying from holding the frame forever.
    static void destruction(Engine& e, Engine::Impl& im) {
        for (int round = 0; round < 64; ++round) {
            if (im.destroyObjects.empty() && im.destroyComponents.empty()) return;
            // Moved out first, so that what the hooks destroy collects in fresh lists for the next
            // round.
            std::vector<GameObject*> objects = std::move(im.destroyObjects);
            std::vector<Component*> comps = std::move(im.destroyComponents);
            im.destroyObjects.clear();
            im.destroyComponents.clear();
            EngineAccess::freeNow(e, objects, comps);
        }
    }
};

// One frame: clock, scene switch, input, Start, Update, tasks, invokes, LateUpdate, destruction,
// layout, draw. Destruction comes before layout and draw, so objects destroyed in this frame are
// no longer shown.
void Engine::runFrame(double deltaSeconds) {
    Impl& im = *impl_;
    ++im.frameDepth;
    // Removed hooks are erased here, ahead of this frame's passes, because those walk the list by
    // index.
    std::erase_if(im.hooks, [](const Impl::HookEntry& h) { return h.removed; });
    // The host loop decides the frame time; only a value that would poison the clock is dropped.
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0) deltaSeconds = 0.0;
    time_.deltaTime = deltaSeconds;
    time_.time += deltaSeconds;
    // Raised before the passes, so waits and invokes noted in the last frame can come due in this
    // one.
    time_.frameCount += 1;
    time_.realtimeSinceStartup =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - im.started).count();

    // Comes first, so a scene activated here gets its Start and first Update in the same frame.
    FramePasses::scenes(*this, im, time_.frameCount);
    FramePasses::hooks(im, Phase::Input);
    FramePasses::starts(im);
    FramePasses::updates(im, false);
    FramePasses::tasks(im, time_);
    FramePasses::invokes(im, time_);
    FramePasses::updates(im, true);
    FramePasses::destruction(*this, im);
    FramePasses::hooks(im, Phase::Layout);
    FramePasses::hooks(im, Phase::Draw);
    --im.frameDepth;
    // Deletes the freed objects unless this call is nested in another frame or a scene load, which
    // then does it at its own end.
    EngineAccess::flushDead(im);
}

}  // namespace engine
