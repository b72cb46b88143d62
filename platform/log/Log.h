#pragma once
// The process log: normal and error lines to standard error and, once a file is opened, to that file.
// Safe to call from any thread. Registered secret texts are masked in every line before it goes out.

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Error };

void logInfo(std::string_view text);
void logError(std::string_view text);
void logLine(LogLevel level, std::string_view text);

// Appends to this file from now on (parent folders are created); throws std::runtime_error naming it on failure.
void openLogFile(const std::filesystem::path& file);
void closeLogFile();

// Off by default only in tests that want a quiet standard error.
void setLogToStderr(bool on);

// Every occurrence of a registered text is written as "***". Empty texts are ignored.
void addLogSecret(std::string secret);
void clearLogSecrets();

// The hook sees each line after masking; it runs under the log's lock, so it must not log itself.
using LogHook = std::function<void(LogLevel, std::string_view)>;
LogHook setLogHook(LogHook hook);  // returns the previous hook

// Collects the lines logged during its lifetime (tests).
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const;
    bool contains(std::string_view part) const;     // any line holds the text

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    LogHook previous_;
};

}  // namespace platform
