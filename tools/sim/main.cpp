/*
 * Runs one simulation from the command line, writes its report, then prints a one-line summary to
 * stdout. Failures go to stderr and return 2. A stalled run still gets its report and summary, but
 * returns 1.
 */
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "RunReport.h"
#include "SimCommandLine.h"
#include "Simulation.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(SimCommandLine::Usage().c_str(), stdout);
        return 0;
    }
    auto options = SimCommandLine::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "stratovex-sim: %s\n%s", error.c_str(), SimCommandLine::Usage().c_str());
        return 2;
    }
    // With an error_code the call reports failure here instead of throwing; a directory that
    // already exists is no error.
    std::error_code made;
    std::filesystem::create_directories(options->out, made);
    if (made) {
        std::fprintf(stderr, "stratovex-sim: cannot create %s\n", options->out.string().c_str());
        return 2;
    }
    // The options are moved from here, so later code reads them through run.GetOptions().
    Simulation run(std::move(*options));
    // A failed run short-circuits, so no report is written for it.
    if (!run.Run(error) || !RunReport::Write(run, error)) {
        std::fprintf(stderr, "stratovex-sim: %s\n", error.c_str());
        return 2;
    }
    const Simulation::Outcome& outcome = run.GetOutcome();
    // A wall time of zero prints 0 frames/s rather than dividing by it.
    std::printf(
        "stratovex-sim: %s, %.2f h of game time, %.2f h played, %lld frames in %.1f s (%.0f frames/s)%s\n",
        run.GetOptions().profile.name.c_str(), outcome.gameSeconds / 3600.0, outcome.playSeconds / 3600.0,
        static_cast<long long>(outcome.frames), outcome.wallSeconds,
        outcome.wallSeconds > 0 ? double(outcome.frames) / outcome.wallSeconds : 0.0,
        outcome.isStalled ? ", stalled" : "");
    return outcome.isStalled ? 1 : 0;
}
