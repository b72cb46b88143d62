#pragma once
// Frame time counted toward a period in whole nanoseconds, so that the count does not drift: 60 frames of
// 1/60 s, 30 of 1/30 s or 144 of 1/144 s make exactly one period. Each frame's time is rounded to the
// nearest nanosecond, and a period a microsecond short still counts, which covers that rounding.
// It fires at most once a frame; what is left over then is dropped, so a long frame gives one period.

#include <cstdint>

class FrameTimer {
public:
    explicit FrameTimer(double periodSeconds);

    // Adds one frame's time; true when the period is reached, and the count starts again at 0.
    bool advance(double deltaSeconds);
    void reset() { elapsedNanoseconds_ = 0; }
    double seconds() const { return static_cast<double>(elapsedNanoseconds_) * 1e-9; }

private:
    int64_t periodNanoseconds_;
    int64_t elapsedNanoseconds_ = 0;
};
