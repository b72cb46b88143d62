#pragma once
// Weak handles to scene objects and components.
//
// Every GameObject and Component owns a shared life token; a Handle keeps the token, not the object, and
// tests false once the engine has freed its target (end of the frame in which it was destroyed).
// Dereferencing a dead handle throws NullHandleError, which the exception boundary catches and logs.

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

class NullHandleError : public std::runtime_error {
public:
    NullHandleError() : std::runtime_error("the object of this handle has been destroyed") {}
};

struct LifeToken {
    bool alive = true;
};

// Common base of GameObject and Component.
class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

private:
    std::shared_ptr<LifeToken> life_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : ptr_(target), life_(target ? target->lifeToken() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : ptr_(other.get()), life_(other.get() ? other.token() : nullptr) {}

    // The target, or nullptr once it has been freed.
    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }

    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    const std::shared_ptr<LifeToken>& token() const { return life_; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T& deref() const {
        T* p = get();
        if (!p) throw NullHandleError();
        return *p;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

// Handle to a more derived type; empty when the target is dead or of another type.
template <class T, class U>
Handle<T> handleCast(const Handle<U>& h) {
    return Handle<T>(dynamic_cast<T*>(h.get()));
}

}  // namespace engine
