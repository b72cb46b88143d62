#pragma once
// The engine's log-message event and the exception boundary.
//
// Everything the engine calls on behalf of game code (hooks, listeners, task steps, invokes, phase hooks)
// runs through guarded(): an exception ends only that call and is raised here as LogType::Exception with
// the exception text as message and the call's context ("Update of GameManager at Boot/GameManager")
// as stack. Other platform parts (widgets, web requests) use guarded() for their callbacks too.
//
// Listeners run on the thread that logs; the game logs from the main thread only. A listener that logs
// again is allowed, but nesting deeper than a few levels goes to standard error instead of the listeners,
// so a relay that forwards its own output cannot loop forever. With no listener attached, warnings,
// errors and exceptions go to standard error.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Assert, Exception };

const char* logTypeName(LogType type);  // "Log", "Warning", "Error", "Assert", "Exception"

using LogListener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;
using LogListenerId = std::uint64_t;

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message, std::string_view stackTrace);
    static void message(LogType type, std::string_view message, std::string_view stackTrace = {});

    static LogListenerId addLogListener(LogListener listener);
    static void removeLogListener(LogListenerId id);
    static void clearLogListeners();  // tests
};

namespace detail {
void reportException(std::string_view context, const std::exception_ptr& error);
}

// Runs f; an escaping exception is logged with the context and swallowed. Returns false when f threw.
template <class F>
bool guarded(std::string_view context, F&& f) noexcept {
    try {
        f();
        return true;
    } catch (...) {
        detail::reportException(context, std::current_exception());
        return false;
    }
}

}  // namespace engine
