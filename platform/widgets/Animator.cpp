/*
 * Moves between named states by looking up each fired trigger in one table keyed by trigger name
 * alone, so the current state has no say in where a trigger leads. A trigger with an entry changes
 * the state at once and leaves nothing pending; one without stays pending until ResetTrigger or
 * rebind() clears it.
 */
#include "platform/widgets/Animator.h"

#include <algorithm>

namespace engine {

void Animator::SetTrigger(std::string_view name) {
    // A weapon fires its trigger every second for hours: keep the recent ones and a count.
    if (fired_.size() >= kRecentTriggers) fired_.erase(fired_.begin());
    // With 64 names kept, a 65th firing pushes out the oldest, while the count below still goes
    // up.
    fired_.emplace_back(name);
    auto count = counts_.find(name);
    if (count == counts_.end())
        counts_.emplace(std::string(name), 1);
    else
        ++count->second;
    auto it = transitions_.find(name);
    if (it != transitions_.end()) {
        state_ = it->second;
        ResetTrigger(name);
        return;
    }
    // A name is pending at most once, however often it fires.
    if (!isTriggerSet(name)) pending_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(pending_, std::string(name));
}

void Animator::Play(std::string_view state) {
    state_ = std::string(state);
}

int Animator::triggerCount(std::string_view name) const {
    auto it = counts_.find(name);
    return it == counts_.end() ? 0 : it->second;
}

void Animator::rebind() {
    state_ = defaultState_;
    fired_.clear();
    pending_.clear();
    counts_.clear();
}

bool Animator::isTriggerSet(std::string_view name) const {
    return std::find(pending_.begin(), pending_.end(), name) != pending_.end();
}

void Animator::readFields(FieldReader& r) {
    r.read("defaultState", state_);
    // rebind() returns to this copy, since Play and triggers overwrite state_.
    defaultState_ = state_;
    if (const platform::JsonValue* t = r.take("transitions")) {
        if (!t->isObject()) r.fail("transitions", "must be an object of trigger: state");
        for (const auto& [trigger, target] : t->members()) {
            if (!target.isString()) r.fail("transitions", "must map each trigger to a state name");
            transitions_[trigger] = target.asString();
        }
    }
    r.read("speed", speed_);
}

}  // namespace engine
