#pragma once
// Process-wide manager living on a scene object. Instance() finds the registered component, else one in
// the loaded scenes, else makes a new object named after the class under the persistent "Boot" object.
// The creation hook registers the first component of the type, keeps its object across scene loads and
// runs Init; a later component of the same type is not registered but still runs its Init.

#include <string>

#include "platform/engine/Engine.h"

template <class T>
class MonoSingleton : public engine::Component {
public:
    static T& Instance() {
        if (T* t = mInstance.get(); t && !t->isPendingDestroy()) return *t;
        mInstance.reset();
        engine::Engine& eng = engine::Engine::current();
        if (T* found = eng.template findObjectOfType<T>()) {
            mInstance = engine::Handle<T>(found);
            return *found;
        }
        engine::GameObject* object = eng.createObject("MonoSingleton");
        T* created = object->template addComponent<T>();
        object->setName(created->className());
        engine::GameObject* boot = eng.find("Boot");
        if (!boot) boot = eng.createObject("Boot");
        boot->dontDestroyOnLoad();
        object->setParent(boot);
        if (!mInstance) mInstance = engine::Handle<T>(created);
        return *created;
    }

    // The registered instance without creating one; nullptr when there is none.
    static T* InstanceOrNull() {
        T* t = mInstance.get();
        return t && !t->isPendingDestroy() ? t : nullptr;
    }

    // Written on Instance(), so calling it forces creation.
    void Startup() {}

    void DestroySelf() {
        Dispose();
        if (mInstance.get() == static_cast<T*>(this)) mInstance.reset();
        engine().destroy(&gameObject());
    }

    virtual void Init() {}
    virtual void Dispose() {}

protected:
    void Awake() override {
        if (!mInstance) mInstance = engine::Handle<T>(static_cast<T*>(this));
        gameObject().dontDestroyOnLoad();
        Init();
    }
    void OnDestroy() override {
        if (mInstance.get() == static_cast<T*>(this)) mInstance.reset();
    }

private:
    static inline engine::Handle<T> mInstance;
};
