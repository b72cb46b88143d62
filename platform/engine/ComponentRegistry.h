#pragma once
// Component classes by name, for templates ("components": [{"type": "Image"}]) and addComponent(name).
//
// Register explicitly at start-up (a register function per library is the safe way: a static library's
// object file that nothing references is dropped by the linker, and its static registrations with it),
// or with VK_REGISTER_COMPONENT(Type) in a source file that is linked for other reasons.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // A second registration of a name replaces the first.
    static void add(std::string name, Factory factory);
    template <class T>
    static void add(std::string name) {
        add(std::move(name), [] {
            auto made = std::make_unique<T>();
            made->template noteFrameHooks<T>();
            return std::unique_ptr<Component>(std::move(made));
        });
    }
    static bool contains(std::string_view name);
    // nullptr when unknown; the component's className() is the registered name.
    static std::unique_ptr<Component> create(std::string_view name);
    static std::vector<std::string> names();
};

}  // namespace engine

#define VK_REGISTER_COMPONENT_AS(Type, Name, Id) \
    static const bool vkRegisteredComponent_##Id = (::engine::ComponentRegistry::add<Type>(Name), true)
#define VK_REGISTER_COMPONENT(Type) VK_REGISTER_COMPONENT_AS(Type, #Type, Type)
