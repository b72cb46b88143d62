/*
 * Sends finished lines to standard error, a file and a hook, whichever are on. The settings sit in
 * one LogState behind one mutex; logInfo and logError go through logLine, which takes the lock,
 * masks secrets, escapes and cuts the text with logSafe, then stamps it for the first two outputs.
 * The hook gets the line without its stamp. A secret must be registered before a line that holds
 * it is logged, since lines already written are not touched.
 */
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

// Runs one pass over the text per secret, in the list's order. With "abcdef" before "abc", the
// text "abcdef" becomes "***"; the other way round it would become "***def".
std::string masked(std::string_view text, const std::vector<std::string>& secrets) {
    std::string out(text);
    for (const std::string& secret : secrets) {
        size_t at = 0;
        while ((at = out.find(secret, at)) != std::string::npos) {
            out.replace(at, secret.size(), "***");
            // Go on behind the stars: a secret such as "*" would otherwise be found in its own
            // replacement for ever.
            at += 3;
        }
    }
    return out;
}

// Length of the well-formed UTF-8 sequence at the start of text and its code point; 0 when it is not one
// (overlong forms, surrogates and values past U+10FFFF are not).
std::size_t utf8Sequence(std::string_view text, char32_t& codePoint) {
    // Through unsigned char, since a plain char may be signed and 0xC2 would then compare as
    // negative. The text must hold at least one byte, as byte(0) is read before any length check.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // E0 80 80 gives 0, below 0x800; F4 90 80 80 gives 0x110000; ED A0 80 gives the surrogate
    // 0xD800.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    codePoint = value;
    return length;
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

std::string logSafe(std::string_view text, std::size_t maxBytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(std::min(text.size(), maxBytes) + 32);
    char piece[8];
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::string_view keep;  // copied as it is
        std::size_t pieceLength = 0;
        std::size_t consumed = 1;
        if (lead == '\n' || lead == '\r' || lead == '\t') {
            piece[0] = '\\';
            piece[1] = lead == '\n' ? 'n' : lead == '\r' ? 'r' : 't';
            pieceLength = 2;
        } else if (lead < 0x20 || lead == 0x7F) {
            piece[0] = '\\', piece[1] = 'x', piece[2] = kHex[lead >> 4], piece[3] = kHex[lead & 15];
            pieceLength = 4;
        } else if (lead < 0x80) {
            keep = text.substr(at, 1);
        } else {
            char32_t codePoint = 0;
            consumed = utf8Sequence(text.substr(at), codePoint);
            if (consumed == 0) {
                // Skip one byte only, so the bytes C3 41 come out as "\xC3A", with the letter
                // kept.
                consumed = 1;
                piece[0] = '\\', piece[1] = 'x', piece[2] = kHex[lead >> 4], piece[3] = kHex[lead & 15];
                pieceLength = 4;
            } else if (codePoint <= 0x9F || codePoint == 0x2028 || codePoint == 0x2029) {
                // C1 controls reach terminals as escape sequences; the separators end lines in some viewers.
                piece[0] = '\\', piece[1] = 'u';
                for (int i = 0; i < 4; ++i) piece[2 + i] = kHex[(codePoint >> (12 - 4 * i)) & 15];
                pieceLength = 6;
            } else {
                keep = text.substr(at, consumed);
            }
        }
        const std::size_t length = pieceLength != 0 ? pieceLength : keep.size();
        // Tested before appending, so an escape or a character is never split. With maxBytes 5,
        // "abc" and two line feeds give "abc\n... [1 more bytes]"; the notice comes on top of the
        // limit.
        if (out.size() + length > maxBytes) {
            out += "... [" + std::to_string(text.size() - at) + " more bytes]";
            return out;
        }
        if (pieceLength != 0) {
            out.append(piece, pieceLength);
        } else {
            out += keep;
        }
        at += consumed;
    }
    return out;
}

void logLine(LogLevel level, std::string_view text) {
    LogState& s = state();
    // Held to the end, so lines from several threads stay whole and reach the outputs and the hook
    // in one order.
    std::lock_guard lock(s.mutex);
    // Mask first: once escaped, a secret with a line break would no longer match, and neither
    // would one split by the cut.
    const std::string line = logSafe(masked(text, s.secrets));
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
    // Opened before the lock is taken, so on failure the current log file stays in use.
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
    // An empty text is found at each position, so masked() would insert stars without end.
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

// Waits for the lock, so once it returns the old hook is no longer running and what it refers to
// may go.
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

// Captures that overlap must end in reverse order, or the hook of a dead capture is put back.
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
