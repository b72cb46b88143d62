#pragma once
// Base of every behaviour attached to a GameObject.
//
// Hooks (all optional, all run inside the exception boundary):
//   Awake      inside addComponent / instantiate when the object is active in the hierarchy, otherwise on
//              its first activation. Templates call it after the whole tree is built and configured.
//   OnEnable   after Awake, and whenever the component becomes enabled and active again.
//   Start      once, in the first-frame pass of the next frame, before the first Update; never for a
//              component destroyed before that pass.
//   Update     each frame for enabled components of active objects, in creation order.
//   LateUpdate each frame after the frame tasks.
//   OnDisable  when it stops being enabled and active, and before OnDestroy.
//   OnDestroy  when the engine frees it (end of the frame of Destroy), only if Awake ran.
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit: broadcast by the host loop.
// Hook names are capitalised so that game classes may have their own onDestroy/onEnable without
// overriding them.
//
// configure() receives the component's node of a template ({"type": "...", ...its own fields}) before
// Awake; components read their own fields and throw (any std::exception) on bad ones; the template loader
// turns that into an error naming the file and the node.
//
// Frame tasks and invokes started on a component die with it.

#include <functional>
#include <string>
#include <type_traits>
#include <string_view>

#include "platform/engine/Object.h"

namespace platform {
class JsonValue;
}

namespace engine {

class Engine;
class GameObject;
class Task;
class Transform;
using TaskId = unsigned long long;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;
    const std::string& name() const;  // the object's name

    // The registered class name when made by name, otherwise the demangled C++ type name.
    const std::string& className() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;
    bool isPendingDestroy() const { return pendingDestroy_; }

    template <class T>
    T* getComponent() const;  // on the same object

    // Frame tasks hosted on this component (see Task.h).
    TaskId startTask(Task task);
    void stopTask(TaskId id);
    void stopAllTasks();

    // Calls fn after delay seconds of frame time (at the earliest on the next frame).
    void invoke(std::string name, std::function<void()> fn, double delaySeconds);
    // Calls fn after first seconds, then every `every` seconds (every > 0), at most once per frame.
    void invokeRepeating(std::string name, std::function<void()> fn, double firstSeconds, double everySeconds);
    void cancelInvoke(std::string_view name = {});  // empty: all of this component's invokes
    bool isInvoking(std::string_view name = {}) const;

    // Destroys this component at the end of the frame.
    void destroy();

protected:
    virtual void configure(const platform::JsonValue& node);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class GameObject;
    friend struct EngineAccess;
    friend struct FramePasses;
    friend class ComponentRegistry;

    GameObject* gameObject_ = nullptr;
    mutable std::string className_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool pendingDestroy_ = false;
    bool dead_ = false;
    // A class that keeps a base per-frame hook has no work in that pass, and the engine leaves it out.
    // Set by the creators that know the class; a component made otherwise takes part in both passes.
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    template <class T>
    void noteFrameHooks() {
        // Naming T's own override from here is not allowed when it is protected, so the test fails for it.
        noUpdate_ = requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
        noLateUpdate_ = requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; };
    }
};

}  // namespace engine

// GameObject is needed by the templates of Component.
#include "platform/engine/GameObject.h"
