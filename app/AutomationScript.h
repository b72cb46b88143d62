#pragma once
// An automation script: one command a line, played against the running game.
//   click PATH | type PATH TEXT | wait SECONDS | expect PATH TEXT | screenshot FILE
// Blank lines and lines starting with '#' are skipped.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ScriptCommand {
    enum class Kind { Click, Type, Wait, Expect, Screenshot };
    Kind kind;
    std::string path;   // window name then the path inside it; the file for a screenshot
    std::string text;   // typed or expected text
    double seconds = 0;
    int line = 0;
};

// Throws ScriptError naming the line on an unknown command or a missing argument.
std::vector<ScriptCommand> parseAutomationScript(std::string_view text);
