#pragma once
// A widget's listener list (click, value changed, end of edit).
//
// Listeners run in the order they were added, over a snapshot: one added while the event runs waits for
// the next time, one removed while it runs is not called. Each runs inside the exception boundary, so a
// failing listener does not stop the others. Copying an event copies its listeners ("replace" an event
// by assigning a fresh one).

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"

namespace engine {

using WidgetListenerId = std::uint64_t;  // 0 is never issued

template <class... Args>
class WidgetEvent {
public:
    using Listener = std::function<void(Args...)>;

    WidgetListenerId addListener(Listener listener) {
        const WidgetListenerId id = ++lastId_;
        listeners_.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    // Unknown ids are ignored.
    void removeListener(WidgetListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void invoke(Args... args) {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (!contains(e.id)) continue;
            guarded("widget event listener", [&] { (*e.fn)(args...); });
        }
    }

private:
    struct Entry {
        WidgetListenerId id;
        std::shared_ptr<Listener> fn;
    };
    bool contains(WidgetListenerId id) const {
        for (const Entry& e : listeners_)
            if (e.id == id) return true;
        return false;
    }

    std::vector<Entry> listeners_;
    WidgetListenerId lastId_ = 0;
};

using ClickEvent = WidgetEvent<>;

}  // namespace engine
