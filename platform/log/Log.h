#pragma once
// The process log: normal and error lines to standard error and, once a file is opened, to that file.
// Safe to call from any thread. Registered secret texts are masked in every line before it goes out.
// Lines carry outside text (server answers, error texts), so every line is made safe as it is written:
// control characters and line breaks are escaped, so one call is always one line, and a line is cut to
// kMaxLogLineBytes, so no answer can flood the log.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Error };

// The longest text a line carries, its escapes counted; a longer one keeps its start and says how much went.
inline constexpr std::size_t kMaxLogLineBytes = 4096;

// The text as one printable line: "\n", "\r" and "\t" for those characters, "\xHH" for other control bytes
// and for bytes that are not UTF-8, "\uHHHH" for the C1 controls and the Unicode line and paragraph
// separators; other UTF-8 text stays as it is. Beyond maxBytes the text is cut at a whole character and
// "... [N more bytes]" (N counted in the original text) follows.
std::string logSafe(std::string_view text, std::size_t maxBytes = kMaxLogLineBytes);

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

// The hook sees each line as it is written (masked, escaped and cut); it runs under the log's lock, so it must
// not log itself.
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
