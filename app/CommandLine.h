#pragma once
// The executable's flags, parsed once at start-up.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct CommandLineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    bool headless = false;
    bool fast = false;                     // no waiting between frames
    std::optional<double> seconds;         // stop after this much game time
    double frameStep = 1.0 / 60.0;         // game seconds per frame
    std::string scriptPath;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string resourcesDir;              // empty: found beside the executable
    std::string server;                    // empty: the setting decides
    std::vector<std::pair<std::string, std::string>> overrides;  // --set key=value, in order
    bool help = false;
    bool version = false;
};

// Throws CommandLineError naming the flag on unknown flags, missing or malformed values.
CommandLine parseCommandLine(const std::vector<std::string>& args);

const char* commandLineUsage();
