/*
 * Fills a CommandLine from the arguments, starting from its defaults. The loop takes one flag at a
 * time, and a flag with a value pulls in the next argument as well. The first bad flag or value
 * throws, so a half-filled result never reaches the caller. When a flag is repeated the last value
 * wins, except for --set, whose pairs are collected in order.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace {

double parsePositiveSeconds(const std::string& flag, const std::string& text)
{
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "1.5" passes, "1.5s" stops at the s and is refused. Zero is
    // refused too, since a frame step of 0 would never move game time on.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
        throw CommandLineError(flag + " needs a positive number of seconds, not \"" + text + "\"");
    return value;
}

uint64_t parseSeed(const std::string& text)
{
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes no minus sign for an unsigned type, so "-1" fails, and a number above 64
    // bits comes back as an out-of-range error.
    if (ec != std::errc() || end != text.data() + text.size())
        throw CommandLineError("--seed needs a whole number, not \"" + text + "\"");
    return value;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine line;
    // Starts at 0, so args must not include the program name, which would be refused as an unknown
    // flag.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Moves i on to the value, so the loop's own ++i then lands on the next flag: for
        // "--seconds 5 --fast", i goes 0, 1, 2. The value is taken as it stands, even if it starts
        // with dashes.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw CommandLineError(flag + " needs a value");
            return args[++i];
        };
        if (flag == "--headless") {
            line.headless = true;
        } else if (flag == "--fast") {
            line.fast = true;
        } else if (flag == "--seconds") {
            line.seconds = parsePositiveSeconds(flag, value());
        } else if (flag == "--frame-step") {
            line.frameStep = parsePositiveSeconds(flag, value());
        } else if (flag == "--script") {
            line.scriptPath = value();
        } else if (flag == "--seed") {
            line.seed = parseSeed(value());
        } else if (flag == "--data-dir") {
            line.dataDir = value();
        } else if (flag == "--resources") {
            line.resourcesDir = value();
        } else if (flag == "--server") {
            line.server = value();
        } else if (flag == "--set") {
            const std::string& pair = value();
            auto eq = pair.find('=');
            // Splits at the first '=': "a=b=c" gives key "a" and value "b=c", "a=" gives an empty
            // value, and "=b" is refused for want of a key.
            if (eq == std::string::npos || eq == 0)
                throw CommandLineError("--set needs key=value, not \"" + pair + "\"");
            line.overrides.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
        } else if (flag == "--help" || flag == "-h") {
            // Only noted here; parsing goes on, so a bad flag further along still throws.
            line.help = true;
        } else if (flag == "--version") {
            line.version = true;
        } else {
            throw CommandLineError("unknown flag \"" + flag + "\" (see --help)");
        }
    }
    return line;
}

const char* commandLineUsage()
{
    // A string literal, so the caller has nothing to free. It is not built from the parser's
    // branches: a new flag has to be added in both places.
    return "usage: vornakel [flags]\n"
           "  --headless          run without a window\n"
           "  --seconds N         stop after N seconds of game time\n"
           "  --fast              do not wait between frames\n"
           "  --frame-step S      game seconds per frame (default 1/60)\n"
           "  --script FILE       play an automation script\n"
           "  --seed N            seed the random source\n"
           "  --data-dir DIR      keep the save, logs and settings in DIR\n"
           "  --resources DIR     read the game's resources from DIR\n"
           "  --server URL|embedded  the game server to talk to\n"
           "  --set key=value     override a setting\n"
           "  --help, --version\n";
}
