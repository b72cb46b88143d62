#pragma once
// Process-wide instance of a plain manager. Instance creates it on first use but never calls
// Init: start-up calls Init explicitly, in its own order.

#include <memory>

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        if (!m_instance) m_instance.reset(new T());
        return *m_instance;
    }

    // Forgets the instance; the next Instance makes a fresh one.
    static void Release() { m_instance.reset(); }

    virtual void Init() {}

protected:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static inline std::unique_ptr<T> m_instance;
};
