#pragma once
// String-named events with any arguments.
//
// broadcast() with no listener does nothing. Listeners are called in the order they were added, over a
// snapshot: one added during a broadcast waits for the next; one removed during it is not called.
// Each listener runs inside the exception boundary. A scene load calls cleanup(), which drops the
// listeners of every event not marked permanent. Main thread only.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using EventArgs = std::vector<std::any>;
using EventListener = std::function<void(const EventArgs&)>;
using ListenerId = std::uint64_t;  // 0 is never issued

class EventBus {
public:
    ListenerId addListener(std::string event, EventListener listener);
    ListenerId addListener(std::string event, std::function<void()> listener);
    // Unknown ids are ignored.
    void removeListener(ListenerId id);
    void removeAllListeners(std::string_view event);

    void broadcastArgs(std::string_view event, const EventArgs& args);
    template <class... A>
    void broadcast(std::string_view event, A&&... args) {
        if (!hasListeners(event)) return;
        broadcastArgs(event, EventArgs{std::any(std::forward<A>(args))...});
    }

    void markAsPermanent(std::string event);
    bool isPermanent(std::string_view event) const;
    void cleanup();  // listeners of non-permanent events are removed
    void clear();    // everything, permanent marks included

    bool hasListeners(std::string_view event) const;
    std::size_t listenerCount(std::string_view event) const;

private:
    struct Entry {
        ListenerId id;
        EventListener fn;
    };
    std::map<std::string, std::vector<Entry>, std::less<>> listeners_;
    std::map<std::string, bool, std::less<>> permanent_;
    ListenerId nextId_ = 1;
};

// Argument i of a broadcast as T; throws std::runtime_error naming the index when absent or of another type.
template <class T>
T eventArg(const EventArgs& args, std::size_t i) {
    if (i >= args.size()) throw std::runtime_error("event argument " + std::to_string(i) + " is missing");
    if (const T* v = std::any_cast<T>(&args[i])) return *v;
    throw std::runtime_error("event argument " + std::to_string(i) + " has another type");
}

}  // namespace engine
