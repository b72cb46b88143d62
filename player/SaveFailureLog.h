#pragma once
// Reports failing saves without flooding the log: the first failure at once, then at most one line a
// minute of wall time with the number of failures since the last line, and one line when saving works
// again. Saves keep being retried meanwhile; this only decides what is written.

#include <cstdint>
#include <string>

class SaveFailureLog {
public:
    static constexpr int64_t kReportEveryMilliseconds = 60000;

    void failed(const std::string& error);
    void succeeded();

    // Failures since saving last worked.
    int64_t failuresInARow() const { return failuresInARow_; }

private:
    int64_t failuresInARow_ = 0;
    int64_t unreported_ = 0;
    int64_t lastReportAt_ = 0;  // device clock, milliseconds
};
