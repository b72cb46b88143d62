#pragma once
// The engine: owns every scene object, runs the frame, loads scenes, runs frame tasks and invokes.
//
// runFrame(dt) phases, in order:
//   1. clock (deltaTime = dt, no cap; time += dt; frameCount += 1) and scene activation
//   2. Phase::Input hooks (input dispatch registers here)
//   3. first-frame pass: Start of components not yet started (creation order)
//   4. per-frame pass: Update (creation order)
//   5. frame tasks and invokes
//   6. LateUpdate
//   7. deferred destruction: objects and components destroyed this frame are freed (OnDisable, OnDestroy)
//   8. Phase::Layout hooks, then 9. Phase::Draw hooks
// Everything game code supplies runs inside the exception boundary (Debug.h).
//
// One engine is "current" at a time (the last one constructed that is still alive): game code reaches
// it through Engine::current() or through any component's engine().

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/EventBus.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Task.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"

namespace engine {

struct FrameTime {
    double deltaTime = 0.0;            // seconds of the current frame, as passed to runFrame
    double time = 0.0;                 // sum of deltaTime
    double realtimeSinceStartup = 0.0; // wall clock since the engine was made
    long long frameCount = 0;          // frames begun
};

enum class Phase { Input, Layout, Draw };
using HookId = std::uint64_t;

class Engine {
public:
    Engine();
    ~Engine();  // frees every object (OnDestroy hooks run)
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine; current() throws std::logic_error when there is none.
    static Engine& current();
    static Engine* currentOrNull();

    void runFrame(double deltaSeconds);
    const FrameTime& time() const { return time_; }

    // Objects. New objects are roots of the active scene unless given a parent.
    GameObject* createObject(std::string name, GameObject* parent = nullptr, bool rect = false);
    // Builds the template's tree under parent (nullptr: a scene root); Awake/OnEnable run after the
    // whole tree is built. Throws TemplateError (nothing is left behind) on a bad node or component.
    GameObject* instantiate(const Template& tmpl, GameObject* parent = nullptr);
    // Loads by resource path; nullptr when the template is missing.
    GameObject* instantiate(std::string_view templatePath, GameObject* parent = nullptr);
    void destroy(GameObject* object);    // deferred; null and repeated calls are fine
    void destroy(Component* component);  // deferred
    void dontDestroyOnLoad(GameObject* object);

    // Global lookup, active objects only. "Boot" finds an active object of that name anywhere (roots
    // first, then depth first); "UIRoot/UICamera" (or "/UIRoot/UICamera") walks from an active root.
    GameObject* find(std::string_view nameOrPath) const;
    template <class T>
    T* findObjectOfType() const;  // first in root order, depth first, active objects only
    std::vector<GameObject*> roots() const;  // live roots in creation order
    std::size_t objectCount() const;          // live objects (not pending destroy)

    // Scenes.
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
    // Loads at once (start-up); throws TemplateError / std::runtime_error naming the file and node.
    void loadScene(int buildIndex);
    int activeSceneIndex() const { return activeScene_; }
    static int sceneCount();  // entries of Scenes/scenes.json, 0 when absent

    // Frame tasks and invokes (Component has the same calls).
    TaskId startTask(Component& host, Task task);
    void stopTask(TaskId id);
    void stopAllTasks(Component& host);
    bool isTaskRunning(TaskId id) const;
    void invoke(Component& host, std::string name, std::function<void()> fn, double delay, double repeat);
    void cancelInvoke(Component& host, std::string_view name);
    bool isInvoking(const Component& host, std::string_view name) const;

    // Application callbacks, sent to every awake, enabled component of an active object.
    void sendApplicationFocus(bool focused);
    void sendApplicationPause(bool paused);
    void sendApplicationQuit();

    // With an owner, the hook is dropped once the owner is freed (no dangling captured this).
    HookId addHook(Phase phase, std::function<void()> hook, Handle<Component> owner = {});
    void removeHook(HookId id);

    EventBus& events() { return events_; }

private:
    friend class GameObject;
    friend class Component;
    friend struct EngineAccess;
    friend struct FramePasses;
    struct Impl;

    void visitActive(const std::function<bool(GameObject&)>& visit) const;

    FrameTime time_;
    EventBus events_;
    int activeScene_ = -1;
    std::unique_ptr<Impl> impl_;
};

template <class T>
T* Engine::findObjectOfType() const {
    T* found = nullptr;
    visitActive([&](GameObject& o) {
        found = o.getComponent<T>();
        return found == nullptr;  // keep walking until found
    });
    return found;
}

}  // namespace engine
