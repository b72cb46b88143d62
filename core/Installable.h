#pragma once
// The one installed implementation of an interface that a lower layer calls and a higher one provides.
// The installer keeps ownership and takes it away again (install(nullptr)) before it goes.

template <class Interface>
class Installable {
public:
    static Interface* installed() { return current_; }
    static void install(Interface* implementation) { current_ = implementation; }

protected:
    Installable() = default;
    ~Installable() = default;

private:
    static inline Interface* current_ = nullptr;
};
