#pragma once
// Plays an automation script against the running game, a few commands per frame.
// A click, type or expect whose path is missing (or whose text differs) is tried again each frame for a
// short grace period of game time, the way a person waits for a window to show, and then fails the run.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/AutomationScript.h"

namespace engine {
class Engine;
class GameObject;
}

class ScriptRunner {
public:
    static constexpr double kGraceSeconds = 5.0;

    explicit ScriptRunner(std::vector<ScriptCommand> commands);

    // Runs commands until one has to wait for game time; call once after each frame.
    void afterFrame(engine::Engine& engine, double frameSeconds);

    // Without one, "screenshot" lines are skipped (no window to take them from).
    using ScreenshotTaker = std::function<bool(const std::string& file, std::string* error)>;
    void setScreenshotTaker(ScreenshotTaker taker) { screenshot_ = std::move(taker); }

    bool finished() const { return next_ >= commands_.size(); }
    const std::optional<std::string>& failure() const { return failure_; }

    // "UILobby/ContentRoot/TopPanel" → the active object at that path inside the active object "UILobby".
    static engine::GameObject* resolve(engine::Engine& engine, const std::string& path);

private:
    enum class Outcome { Done, Retry, Failed };
    Outcome runOne(engine::Engine& engine, const ScriptCommand& command, std::string& problem);
    void advance();

    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    double waitLeft_ = 0;        // of the current wait command
    double graceLeft_ = kGraceSeconds;
    bool waiting_ = false;
    std::optional<std::string> failure_;
    ScreenshotTaker screenshot_;
};
