/*
 * Keeps one process-wide map from class names to factories and makes components from it. The map
 * is created on first use, so registrations that run while other source files initialise their
 * statics already find it. create() stamps the registered name on the component, which className()
 * then returns instead of a demangled type name.
 */
#include "platform/engine/ComponentRegistry.h"

#include <map>

#include "platform/engine/Component.h"

namespace engine {

namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& table() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> t;
    return t;
}
}  // namespace

void ComponentRegistry::add(std::string name, Factory factory) { table()[std::move(name)] = std::move(factory); }

bool ComponentRegistry::contains(std::string_view name) { return table().find(name) != table().end(); }

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) {
    auto it = table().find(name);
    // A name registered with an empty factory is treated like an unknown one.
    if (it == table().end() || !it->second) return nullptr;
    std::unique_ptr<Component> c = it->second();
    if (c) c->className_ = it->first;
    return c;
}

std::vector<std::string> ComponentRegistry::names() {
    std::vector<std::string> out;
    for (const auto& [name, factory] : table()) out.push_back(name);
    return out;
}

}  // namespace engine
