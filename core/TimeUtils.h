#pragma once
// The game clock's state and the one clock helper that is not part of CommonUtil.

#include <cstdint>

// The two fields of the game clock. The data manager presents them as its serverTime and
// systemDeltaTime; they live down here because the clock helpers and the frame loop need them too.
struct GameClockState {
    // Seconds since 1970-01-01 UTC; 0 until first set (the device clock seeds it on first read).
    static inline int64_t serverTime = 0;
    // Frame seconds since serverTime was last set. A double: a float stops advancing after days of frames.
    static inline double systemDeltaTime = 0.0;

    // Back to "never set" (start-up and tests).
    static void reset() {
        serverTime = 0;
        systemDeltaTime = 0.0;
    }
};

class TimeUtils {
public:
    // Milliseconds since 1970-01-01 00:00 UTC by the device clock.
    static double getMillisecond();
};
