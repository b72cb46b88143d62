/*
 * Plays parsed commands against the running engine, after each frame. One call of afterFrame runs
 * as many commands as it can: it counts waits down itself and gives the others to runOne, which
 * answers Done, Retry or Failed. Done moves on, Retry keeps the command for the next frame until
 * its grace time is used up, and Failed ends the script. Progress between frames is kept in next_,
 * waiting_ and the two time counters; once failure_ is set, nothing more runs.
 */
#include "app/ScriptRunner.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/widgets/Widgets.h"

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

engine::GameObject* ScriptRunner::resolve(engine::Engine& engine, const std::string& path)
{
    // For "UIStart/ContentRoot/StartGameBtn" the window is "UIStart" and the rest is looked up
    // inside it. A path without a slash means the window itself.
    size_t slash = path.find('/');
    std::string window = path.substr(0, slash);
    engine::GameObject* root = engine.find(window);
    if (!root)
        return nullptr;
    engine::GameObject* target = slash == std::string::npos ? root : root->find(path.substr(slash + 1));
    // An object that is hidden or about to be destroyed counts as absent, so commands don't act on
    // it.
    if (!target || !target->activeInHierarchy() || target->isPendingDestroy())
        return nullptr;
    return target;
}

void ScriptRunner::advance()
{
    ++next_;
    // Waits and retries share this flag, so it must be cleared for the next command, which also
    // gets its full grace time.
    waiting_ = false;
    graceLeft_ = kGraceSeconds;
}

void ScriptRunner::afterFrame(engine::Engine& engine, double frameSeconds)
{
    // Allows one failed try per call. Without it the loop would repeat the command at once and use
    // up the grace time before the game could run another frame.
    bool retriedThisFrame = false;
    while (!finished() && !failure_) {
        const ScriptCommand& command = commands_[next_];
        if (command.kind == ScriptCommand::Kind::Wait) {
            if (!waiting_) {
                waiting_ = true;
                waitLeft_ = command.seconds;
                return;  // the wait counts from the next frame on
            }
            waitLeft_ -= frameSeconds;
            // The margin absorbs rounding: 1 second less ten steps of 0.1 leaves about 1.4e-16,
            // which would otherwise cost an eleventh frame.
            if (waitLeft_ > 1e-9)
                return;
            advance();
            continue;
        }
        if (retriedThisFrame)
            return;
        std::string problem;
        switch (runOne(engine, command, problem)) {
        case Outcome::Done:
            platform::logInfo("script line " + std::to_string(command.line) + " done");
            advance();
            break;
        case Outcome::Retry:
            // The first failed try costs nothing, as the frame just past was not spent waiting for
            // this command. With 1 second of grace and frames of 0.5, three tries leave 1, 0.5 and
            // 0, and the third fails the script.
            graceLeft_ -= waiting_ ? frameSeconds : 0;
            waiting_ = true;
            if (graceLeft_ <= 0)
                failure_ = "line " + std::to_string(command.line) + ": " + problem;
            retriedThisFrame = true;
            break;
        case Outcome::Failed:
            failure_ = "line " + std::to_string(command.line) + ": " + problem;
            break;
        }
    }
}

ScriptRunner::Outcome ScriptRunner::runOne(engine::Engine& engine, const ScriptCommand& command, std::string& problem)
{
    // Handled before resolve, because the path here is a file and not an object in the scene.
    if (command.kind == ScriptCommand::Kind::Screenshot) {
        if (!screenshot_) {
            platform::logInfo("screenshot " + command.path + " skipped: no window");
            // Counts as done, so the same script can also be played without a window.
            return Outcome::Done;
        }
        std::string error;
        if (screenshot_(command.path, &error))
            return Outcome::Done;
        problem = "screenshot " + command.path + " failed: " + error;
        return Outcome::Failed;
    }
    engine::GameObject* target = resolve(engine, command.path);
    if (!target) {
        problem = "no active object at " + command.path;
        return Outcome::Retry;
    }
    switch (command.kind) {
    case ScriptCommand::Kind::Click:
        switch (engine::Input::clickObject(*target)) {
        case engine::ClickResult::Clicked:
            return Outcome::Done;
        // May change as the game runs, so it is worth another try; an object that takes no clicks
        // fails at once.
        case engine::ClickResult::NotInteractable:
            problem = command.path + " is not interactable";
            return Outcome::Retry;
        default:
            problem = command.path + " takes no clicks";
            return Outcome::Failed;
        }
    case ScriptCommand::Kind::Type: {
        auto* field = target->getComponent<engine::InputField>();
        if (!field) {
            problem = command.path + " is not an input field";
            return Outcome::Failed;
        }
        // typeText is given no target, so the field is clicked first. Clearing it makes the typed
        // text replace the old text and not add to it.
        engine::Input::clickObject(*target);
        field->setText("");
        engine::Input::typeText(command.text);
        engine::Input::submit();
        return Outcome::Done;
    }
    case ScriptCommand::Kind::Expect: {
        std::string shown;
        if (auto* text = target->getComponent<engine::Text>())
            shown = text->text();
        else if (auto* field = target->getComponent<engine::InputField>())
            shown = field->text();
        else {
            problem = command.path + " shows no text";
            return Outcome::Failed;
        }
        // The match is exact, including case and inner blanks. A mismatch is retried, since the
        // text may still change within the grace time.
        if (shown == command.text)
            return Outcome::Done;
        problem = command.path + " shows \"" + shown + "\", expected \"" + command.text + "\"";
        return Outcome::Retry;
    }
    // Wait is dealt with in afterFrame and Screenshot above, so this only completes the switch.
    default:
        return Outcome::Done;
    }
}
