#include "core/FrameTimer.h"

#include <cmath>

namespace {
constexpr int64_t kTolerance = 1000;  // one microsecond
}

FrameTimer::FrameTimer(double periodSeconds) : periodNanoseconds_(std::llround(periodSeconds * 1e9)) {}

bool FrameTimer::advance(double deltaSeconds) {
    // No time, negative time or no number adds nothing; anything past the period counts as the period.
    if (deltaSeconds > 0) {
        const double nanoseconds = deltaSeconds * 1e9;
        elapsedNanoseconds_ += nanoseconds >= static_cast<double>(periodNanoseconds_)
                                   ? periodNanoseconds_
                                   : std::llround(nanoseconds);
    }
    if (elapsedNanoseconds_ < periodNanoseconds_ - kTolerance) return false;
    elapsedNanoseconds_ = 0;
    return true;
}
