#pragma once
// A scene object: name, active flag, parent, ordered children, components and a transform.
// Objects are owned by their Engine; game code keeps Handle<GameObject> (raw pointers only for the moment).
//
// Destroy is deferred: the object and its subtree are marked at once (they leave find, getComponent,
// input, layout and drawing, and get no more hooks) and freed at the end of the frame, when handles turn
// false and OnDisable / OnDestroy run.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace engine {

class Engine;

class GameObject final : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& engine() const { return *engine_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Free-form layer name of the object (drawing order is decided by the widgets' layers).
    const std::string& layer() const { return layer_; }
    void setLayer(std::string layer) { layer_ = std::move(layer); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    bool isPendingDestroy() const { return pendingDestroy_; }
    // Marks this object (its root, when it has a parent) to survive scene loads.
    void dontDestroyOnLoad();
    bool isPersistent() const;  // its root survives scene loads

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Hierarchy. Children are in sibling order; pending-destroy children are still listed here (they are
    // skipped by find and the passes), use liveChildren() for the others.
    GameObject* parent() const { return parent_; }
    GameObject* root();
    // nullptr makes it a root of the active scene. Keeps the local values (callers set them after).
    void setParent(GameObject* parent);
    const std::vector<GameObject*>& children() const { return children_; }
    std::vector<GameObject*> liveChildren() const;
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    int siblingIndex() const;
    void setSiblingIndex(int index);  // clamped to the sibling range
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    bool isChildOf(const GameObject& ancestor) const;

    // Relative path lookup: "ContentRoot/MaskBtn" walks child names; the empty path is this object;
    // inactive children are found; destroyed ones are not. The first child of a name wins.
    GameObject* find(std::string_view path);
    // "Root/Child/Leaf" from the root (scene path).
    std::string path() const;

    // Components.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // This object first, then depth first. includeInactive=false skips inactive objects.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;  // this object, then its ancestors

    // Constructs T(args...), attaches it and runs Awake/OnEnable when the object is active.
    template <class T, class... Args>
    T* addComponent(Args&&... args);
    // By registered class name; nullptr (and an error logged) when the name is unknown.
    Component* addComponent(std::string_view className);
    // Attaches a component made elsewhere (registry factories); returns it.
    Component* attach(std::unique_ptr<Component> component);

    // Destroys this object and its subtree at the end of the frame.
    void destroy();

private:
    friend class Engine;
    friend class Component;
    friend struct EngineAccess;
    friend struct FramePasses;

    Engine* engine_;
    std::string name_;
    std::string layer_ = "Default";
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    bool persistent_ = false;
    bool dead_ = false;
    std::size_t slot_ = 0;  // index in the engine's object table
};

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_) {
        if (c->pendingDestroy_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->pendingDestroy_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (pendingDestroy_ || (!includeInactive && !activeInHierarchy_)) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (GameObject* c : children_) {
        if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (pendingDestroy_ || (!includeInactive && !activeInHierarchy_)) return out;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (GameObject* c : children_) {
        for (T* t : c->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
}

template <class T, class... Args>
T* GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "addComponent needs a Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    raw->template noteFrameHooks<T>();
    attach(std::move(owned));
    return raw;
}

template <class T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}

}  // namespace engine
