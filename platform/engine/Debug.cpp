/*
 * Passes log messages to the registered listeners, or to standard error when there are none.
 * message() copies the listener list under the lock and calls the copies after releasing it, so a
 * listener may log, add or remove listeners itself. A nesting counter for each thread stops
 * listeners that keep logging. reportException() turns a caught exception into such a message for
 * guarded() and the engine.
 */
#include "platform/engine/Debug.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct ListenerEntry {
    LogListenerId id;
    LogListener fn;
};

std::mutex& listenerMutex() {
    static std::mutex m;
    return m;
}

std::vector<ListenerEntry>& listeners() {
    static std::vector<ListenerEntry> list;
    return list;
}

LogListenerId g_nextId = 1;
thread_local int t_depth = 0;
constexpr int kMaxDepth = 3;

// Builds the whole text first so that it goes out in a single fputs call and is not mixed with
// output from another thread.
void toStderr(LogType type, std::string_view message, std::string_view stack) {
    std::string line = std::string("[") + logTypeName(type) + "] " + std::string(message);
    if (!stack.empty()) line += "\n  at " + std::string(stack);
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

}  // namespace

const char* logTypeName(LogType type) {
    switch (type) {
        case LogType::Log: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Exception: return "Exception";
    }
    // Reached only with a value outside the enum.
    return "Log";
}

void Debug::Log(std::string_view m) { message(LogType::Log, m); }
void Debug::LogWarning(std::string_view m) { message(LogType::Warning, m); }
void Debug::LogError(std::string_view m) { message(LogType::Error, m); }
void Debug::LogException(std::string_view m, std::string_view stack) { message(LogType::Exception, m, stack); }

void Debug::message(LogType type, std::string_view text, std::string_view stack) {
    std::vector<ListenerEntry> snapshot;
    {
        std::lock_guard lock(listenerMutex());
        snapshot = listeners();
    }
    if (snapshot.empty() || t_depth >= kMaxDepth) {
        // Without listeners a plain Log message is dropped; past the nesting limit even that one
        // is printed. Depths 0, 1 and 2 still reach the listeners, the fourth nested message does
        // not.
        if (type != LogType::Log || t_depth >= kMaxDepth) toStderr(type, text, stack);
        return;
    }
    const std::string message(text);
    const std::string trace(stack);
    ++t_depth;
    // Works on the copy, so a listener that an earlier one removes during this message is still
    // called once more.
    for (const auto& entry : snapshot) {
        try {
            entry.fn(message, trace, type);
        } catch (const std::exception& e) {
            // Reporting it through the listeners again could loop.
            toStderr(LogType::Exception, std::string("log listener failed: ") + e.what(), {});
        } catch (...) {
            toStderr(LogType::Exception, "log listener failed", {});
        }
    }
    // Reached after a failing listener too, since its exception is caught inside the loop;
    // otherwise the thread would stay at a raised depth.
    --t_depth;
}

LogListenerId Debug::addLogListener(LogListener listener) {
    std::lock_guard lock(listenerMutex());
    const LogListenerId id = g_nextId++;
    listeners().push_back({id, std::move(listener)});
    return id;
}

// An unknown or already removed id changes nothing.
void Debug::removeLogListener(LogListenerId id) {
    std::lock_guard lock(listenerMutex());
    auto& list = listeners();
    std::erase_if(list, [id](const ListenerEntry& e) { return e.id == id; });
}

void Debug::clearLogListeners() {
    std::lock_guard lock(listenerMutex());
    listeners().clear();
}

namespace detail {

void reportException(std::string_view context, const std::exception_ptr& error) {
    std::string text;
    try {
        // Throwing it again is how the text behind an exception_ptr is reached; exceptions not
        // derived from std::exception get a fixed text.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        text = "unknown exception";
    }
    try {
        Debug::LogException(text, context);
    } catch (...) {
        // Logging must never take the frame down.
    }
}

}  // namespace detail

}  // namespace engine
