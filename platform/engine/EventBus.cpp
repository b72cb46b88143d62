/*
 * Keeps listeners in lists keyed by event name and calls them when that event is broadcast. Adding
 * a listener hands back an id, the only key for removing that one listener later. A broadcast
 * works on a copy of the list but checks the live map before each call, so listeners may add or
 * remove others while it runs. Permanent marks sit in a separate map, so an event can be marked
 * before it has listeners.
 */
#include "platform/engine/EventBus.h"

#include "platform/engine/Debug.h"

namespace engine {

ListenerId EventBus::addListener(std::string event, EventListener listener) {
    const ListenerId id = nextId_++;
    listeners_[std::move(event)].push_back({id, std::move(listener)});
    return id;
}

ListenerId EventBus::addListener(std::string event, std::function<void()> listener) {
    return addListener(std::move(event), EventListener([fn = std::move(listener)](const EventArgs&) { fn(); }));
}

void EventBus::removeListener(ListenerId id) {
    for (auto& [name, list] : listeners_) {
        // Ids are unique across events, so the search ends at the first hit. An emptied list stays
        // in the map, hence the empty() checks elsewhere.
        if (std::erase_if(list, [id](const Entry& e) { return e.id == id; }) > 0) return;
    }
}

void EventBus::removeAllListeners(std::string_view event) {
    auto it = listeners_.find(event);
    if (it != listeners_.end()) listeners_.erase(it);
}

void EventBus::broadcastArgs(std::string_view event, const EventArgs& args) {
    auto it = listeners_.find(event);
    if (it == listeners_.end() || it->second.empty()) return;
    // If listener 1 of 1, 2, 3 removes 2 and adds 4, this broadcast calls 1 and 3.
    const std::vector<Entry> snapshot = it->second;
    const std::string context = "listener of event " + std::string(event);
    for (const Entry& entry : snapshot) {
        // Re-look the entry up: an earlier listener may have removed it (or cleared the event).
        auto now = listeners_.find(event);
        if (now == listeners_.end()) return;
        bool present = false;
        for (const Entry& e : now->second) {
            if (e.id == entry.id) {
                present = true;
                break;
            }
        }
        if (!present) continue;
        guarded(context, [&] { entry.fn(args); });
    }
}

void EventBus::markAsPermanent(std::string event) { permanent_[std::move(event)] = true; }

bool EventBus::isPermanent(std::string_view event) const { return permanent_.find(event) != permanent_.end(); }

void EventBus::cleanup() {
    for (auto it = listeners_.begin(); it != listeners_.end();) {
        if (isPermanent(it->first)) {
            ++it;
        } else {
            it = listeners_.erase(it);
        }
    }
}

// nextId_ keeps counting, so an id from before the clear can't remove a newer listener.
void EventBus::clear() {
    listeners_.clear();
    permanent_.clear();
}

bool EventBus::hasListeners(std::string_view event) const {
    auto it = listeners_.find(event);
    return it != listeners_.end() && !it->second.empty();
}

std::size_t EventBus::listenerCount(std::string_view event) const {
    auto it = listeners_.find(event);
    return it == listeners_.end() ? 0 : it->second.size();
}

}  // namespace engine
