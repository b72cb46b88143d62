/*
 * Keeps a view's callbacks by name and runs them on request, with or without a string argument.
 * Registration fills one of an entry's two functions, and invokeHandler picks by which one is set;
 * findHandlerRegistry locates the registry for an object.
 */
#include "platform/widgets/HandlerRegistry.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace engine {

void HandlerRegistry::registerHandler(std::string name, std::function<void()> handler) {
    // The whole entry is replaced, so a name never keeps both its old and new form.
    handlers_[std::move(name)] = Entry{std::move(handler), {}};
}

void HandlerRegistry::registerHandler(std::string name, std::function<void(const std::string&)> handler) {
    handlers_[std::move(name)] = Entry{{}, std::move(handler)};
}

bool HandlerRegistry::hasHandler(std::string_view name) const {
    return handlers_.find(name) != handlers_.end();
}

bool HandlerRegistry::handlerTakesArg(std::string_view name) const {
    auto it = handlers_.find(name);
    return it != handlers_.end() && static_cast<bool>(it->second.withArg);
}

bool HandlerRegistry::invokeHandler(std::string_view name, const std::optional<std::string>& arg) {
    auto it = handlers_.find(name);
    if (it == handlers_.end()) return false;
    // Copy: the handler may replace itself or close the view.
    const Entry entry = it->second;
    if (entry.withArg) {
        if (!arg) return false;
        guarded(std::string("handler ") + std::string(name), [&] { entry.withArg(*arg); });
        return true;
    }
    if (arg || !entry.plain) return false;
    guarded(std::string("handler ") + std::string(name), [&] { entry.plain(); });
    return true;
}

HandlerRegistry* findHandlerRegistry(GameObject& from) {
    for (GameObject* o = &from; o; o = o->parent()) {
        // An object being destroyed ends the search instead of being skipped, so its parents'
        // handlers are not reached through it.
        if (o->isPendingDestroy()) return nullptr;
        for (const auto& c : o->components()) {
            if (c->isPendingDestroy()) continue;
            // The registry is a base class beside Component, so only a dynamic cast gets from one
            // to the other.
            if (auto* r = dynamic_cast<HandlerRegistry*>(c.get())) return r;
        }
    }
    return nullptr;
}

}  // namespace engine
