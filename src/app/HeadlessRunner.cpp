/*
 * Plays a fixed number of equal frames without drawing and turns the outcome into an exit code: 2
 * when the run cannot start, 1 when Finish reports a failure, 0 otherwise.
 */
#include "app/HeadlessRunner.h"

#include <cstdio>

#include "app/GameSession.h"

int HeadlessRunner::Run(const CommandLineOptions& options) {
    if (options.screenshot) {
        std::fprintf(stderr, "stratovex: --screenshot needs the window; leave out --headless\n");
        return 2;
    }
    std::string error;
    auto session = GameSession::Create(options, error);
    if (!session) {
        std::fprintf(stderr, "stratovex: %s\n", error.c_str());
        return 2;
    }
    const long long frames = options.frames ? *options.frames : DEFAULT_FRAMES;
    const float dt = options.fixedDt ? *options.fixedDt : GameSession::HEADLESS_DT;
    for (long long i = 0; i < frames; ++i) {
        session->BeginFrame();
        // A quit or script error ends the loop early, yet Finish still runs and decides the exit
        // code.
        if (!session->StepFrame(dt)) {
            break;
        }
    }
    if (!session->Finish(error)) {
        std::fprintf(stderr, "stratovex: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
