/*
 * Turns script text into a list of commands in script order, or throws at the first bad line.
 * parseAutomationScript cuts off one line at a time, trims it and peels words from its front with
 * takeWord, which shortens the view it is given. The views point into the caller's text, but the
 * commands hold copies, so the result may outlive it.
 */
#include "app/AutomationScript.h"

#include <charconv>
#include <cmath>

namespace {

// Splits off the first blank-separated word; the rest keeps its inner blanks.
std::string_view takeWord(std::string_view& rest)
{
    size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    // Only one blank after the word is dropped. The test for npos matters: npos + 1 wraps to 0,
    // which would leave the same word in rest again.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return word;
}

std::string_view trimmed(std::string_view s)
{
    // The '\r' lets scripts with Windows line ends parse the same way.
    size_t start = s.find_first_not_of(" \t\r");
    if (start == std::string_view::npos)
        return {};
    size_t end = s.find_last_not_of(" \t\r");
    return s.substr(start, end - start + 1);
}

}  // namespace

std::vector<ScriptCommand> parseAutomationScript(std::string_view text)
{
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    while (!text.empty()) {
        size_t eol = text.find('\n');
        std::string_view line = trimmed(text.substr(0, eol));
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;

        auto fail = [&](const std::string& what) {
            // Throws, so the code after a call to fail runs for valid input only.
            throw ScriptError("script line " + std::to_string(lineNumber) + ": " + what);
        };
        std::string_view rest = line;
        std::string_view verb = takeWord(rest);
        ScriptCommand command{};
        command.line = lineNumber;
        if (verb == "click" || verb == "screenshot") {
            command.kind = verb == "click" ? ScriptCommand::Kind::Click : ScriptCommand::Kind::Screenshot;
            // The whole remainder is the path, so it may hold blanks; for type and expect the path
            // ends at the first blank.
            command.path = std::string(trimmed(rest));
            if (command.path.empty())
                fail(std::string(verb) + " needs a " + (verb == "click" ? "path" : "file"));
        } else if (verb == "type" || verb == "expect") {
            command.kind = verb == "type" ? ScriptCommand::Kind::Type : ScriptCommand::Kind::Expect;
            command.path = std::string(takeWord(rest));
            if (command.path.empty())
                fail(std::string(verb) + " needs a path");
            // May be empty: expect then asks for an empty text, and type just clears the field.
            command.text = std::string(trimmed(rest));
        } else if (verb == "wait") {
            command.kind = ScriptCommand::Kind::Wait;
            std::string_view number = trimmed(rest);
            auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), command.seconds);
            // The end test refuses trailing characters, as in "2s", and isfinite refuses "inf" and
            // "nan", which from_chars accepts. Zero is allowed.
            if (number.empty() || ec != std::errc() || end != number.data() + number.size() ||
                !std::isfinite(command.seconds) || command.seconds < 0)
                fail("wait needs a number of seconds");
        } else {
            fail("unknown command \"" + std::string(verb) + "\"");
        }
        commands.push_back(std::move(command));
    }
    return commands;
}
