/*
 * Keeps a run of failing saves from flooding the log: the first failure is logged at once, later
 * ones are gathered into periodic lines, and the next success ends the run.
 */
#include "player/SaveFailureLog.h"

#include "platform/clock/Clock.h"
#include "platform/log/Log.h"

void SaveFailureLog::failed(const std::string& error) {
    const int64_t now = ::platform::currentClock().utcMilliseconds();
    ++failuresInARow_;
    // Includes the present failure: one reported, three silent and a fifth that is due give "4
    // failed saves since the last report, 5 in a row".
    ++unreported_;
    // A clock set back also reports, rather than staying silent until it catches up.
    const bool due = failuresInARow_ == 1 || now - lastReportAt_ >= kReportEveryMilliseconds || now < lastReportAt_;
    if (!due) return;
    std::string line = "save error: " + error;
    if (failuresInARow_ > 1)
        line += " (" + std::to_string(unreported_) + " failed saves since the last report, " +
                std::to_string(failuresInARow_) + " in a row)";
    ::platform::logError(line);
    unreported_ = 0;
    lastReportAt_ = now;
}

void SaveFailureLog::succeeded() {
    if (failuresInARow_ == 0) return;
    ::platform::logInfo("save works again after " + std::to_string(failuresInARow_) + " failed saves");
    failuresInARow_ = 0;
    unreported_ = 0;
}
