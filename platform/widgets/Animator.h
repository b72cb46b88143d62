#pragma once
// A state animator reduced to what the game drives: named triggers that move it between named states.
//
// Template fields: "defaultState" (text) and "transitions" ({"Show": "Show", ...}: a trigger and the
// state it leads to). A trigger with no transition is still recorded; the state stays.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/ConfigurableComponent.h"

namespace engine {

class Animator : public ConfigurableComponent {
public:
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void Play(std::string_view state);

    const std::string& currentState() const { return state_; }
    // Triggers fired since creation, in order.
    const std::vector<std::string>& firedTriggers() const { return fired_; }
    int triggerCount(std::string_view name) const;
    bool isTriggerSet(std::string_view name) const;  // set and not yet consumed by a transition

    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }

protected:
    void readFields(FieldReader& r) override;

private:
    std::string state_;
    std::map<std::string, std::string, std::less<>> transitions_;
    std::vector<std::string> fired_;
    std::vector<std::string> pending_;
    float speed_ = 1.0f;
};

}  // namespace engine
