#pragma once
// Runs the game: sets up the services from the command line, boots scene 0 and drives the frames
// until the game time given, a quit request, the end of the script or a signal.

#include "app/CommandLine.h"

class GameHost {
public:
    explicit GameHost(CommandLine line);
    // The process exit code: 0 on a normal end, 1 when start-up or the script failed.
    int run();

private:
    CommandLine line_;
};
