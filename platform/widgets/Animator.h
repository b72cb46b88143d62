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
    // The most recent triggers fired since creation or rebind(), in order (at most kRecentTriggers).
    const std::vector<std::string>& firedTriggers() const { return fired_; }
    int triggerCount(std::string_view name) const;  // every firing since creation or rebind()
    // Back to the template's default state, with no trigger pending or recorded (an object reused).
    void rebind();

    static constexpr std::size_t kRecentTriggers = 64;
    bool isTriggerSet(std::string_view name) const;  // set and not yet consumed by a transition

    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }

protected:
    void readFields(FieldReader& r) override;

private:
    std::string state_;
    std::string defaultState_;
    std::map<std::string, std::string, std::less<>> transitions_;
    std::vector<std::string> fired_;
    std::map<std::string, int, std::less<>> counts_;
    std::vector<std::string> pending_;
    float speed_ = 1.0f;
};

}  // namespace engine
