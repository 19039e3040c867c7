#pragma once

#include "app/CommandLineOptions.h"

// Runs the game with no window: --frames frames (default 1) of --fixed-dt seconds
// (default 1/60), then the quit notices and the scene dump when asked for.
class HeadlessRunner {
public:
    static constexpr long long DEFAULT_FRAMES = 1;

    // Returns the process exit code; messages go to standard error.
    static int Run(const CommandLineOptions& options);
};
