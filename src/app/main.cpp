#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLineOptions.h"
#include "app/DataCheck.h"
#include "app/HeadlessRunner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = CommandLineOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "stratovex: %s\n%s", error.c_str(), CommandLineOptions::Usage().c_str());
        return 2;
    }
    if (options->isHelp) {
        std::fputs(CommandLineOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (options->isCheckData) {
        std::string report;
        if (const auto fault = CheckGameData(options->assets, report)) {
            std::fprintf(stderr, "stratovex: %s\n", fault->c_str());
            return 1;
        }
        std::printf("stratovex: %s\n", report.c_str());
        return 0;
    }
    if (options->isHeadless) {
        return HeadlessRunner::Run(*options);
    }
    // The window arrives with the SDL backend; until then only headless runs exist.
    std::fprintf(stderr, "stratovex: this build has no window yet; run with --headless\n");
    return 1;
}
