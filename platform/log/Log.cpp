#include "platform/log/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool toStderr = true;
    std::vector<std::string> secrets;
    LogHook hook;
};

LogState& state() {
    static LogState* s = new LogState;  // never destroyed, so lines logged during exit still work
    return *s;
}

std::string masked(std::string_view text, const std::vector<std::string>& secrets) {
    std::string out(text);
    for (const std::string& secret : secrets) {
        size_t at = 0;
        while ((at = out.find(secret, at)) != std::string::npos) {
            out.replace(at, secret.size(), "***");
            at += 3;
        }
    }
    return out;
}

std::string timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return buffer;
}

}  // namespace

void logLine(LogLevel level, std::string_view text) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    const std::string line = masked(text, s.secrets);
    const std::string stamped = timestamp() + (level == LogLevel::Error ? " ERROR " : " INFO ") + line + "\n";
    if (s.toStderr) {
        std::fwrite(stamped.data(), 1, stamped.size(), stderr);
    }
    if (s.file.is_open()) {
        s.file << stamped;
        s.file.flush();  // a crash right after an error line must not lose it
    }
    if (s.hook) {
        s.hook(level, line);
    }
}

void logInfo(std::string_view text) { logLine(LogLevel::Info, text); }
void logError(std::string_view text) { logLine(LogLevel::Error, text); }

void openLogFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    std::ofstream stream(file, std::ios::app | std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot open log file " + file.string());
    }
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.file = std::move(stream);
}

void closeLogFile() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.file.close();
}

void setLogToStderr(bool on) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.toStderr = on;
}

void addLogSecret(std::string secret) {
    if (secret.empty()) {
        return;
    }
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    for (const std::string& known : s.secrets) {
        if (known == secret) {
            return;
        }
    }
    s.secrets.push_back(std::move(secret));
    // Longer secrets first, so one that contains another is masked whole.
    std::stable_sort(s.secrets.begin(), s.secrets.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

void clearLogSecrets() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.secrets.clear();
}

LogHook setLogHook(LogHook hook) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    LogHook previous = std::move(s.hook);
    s.hook = std::move(hook);
    return previous;
}

LogCapture::LogCapture() {
    previous_ = setLogHook([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { setLogHook(std::move(previous_)); }

std::vector<LogCapture::Line> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::contains(std::string_view part) const {
    std::lock_guard lock(mutex_);
    for (const Line& line : lines_) {
        if (line.text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace platform
