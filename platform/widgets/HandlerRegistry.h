#pragma once
// Public handlers of a view by name, for buttons whose template binds their click:
//   {"type": "Button", "onClick": {"handler": "onOpenSystemBtnClick", "arg": "UIRank"}}
//
// A view derives from HandlerRegistry next to Component and registers its handlers in its creation hook.
// A bound button looks for the nearest registry from its own object up its parents.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class HandlerRegistry {
public:
    virtual ~HandlerRegistry() = default;

    // A second registration of a name replaces the first.
    void registerHandler(std::string name, std::function<void()> handler);
    void registerHandler(std::string name, std::function<void(const std::string&)> handler);

    bool hasHandler(std::string_view name) const;
    // True for a handler registered with an argument.
    bool handlerTakesArg(std::string_view name) const;
    // Runs the handler inside the exception boundary; false when the name is unknown or the argument does
    // not fit (an argument given to a handler without one, or none given to one that needs it).
    bool invokeHandler(std::string_view name, const std::optional<std::string>& arg);

private:
    struct Entry {
        std::function<void()> plain;
        std::function<void(const std::string&)> withArg;
    };
    std::map<std::string, Entry, std::less<>> handlers_;
};

// The nearest registry on a live component of `from` or of its parents; nullptr when none.
HandlerRegistry* findHandlerRegistry(GameObject& from);

}  // namespace engine
