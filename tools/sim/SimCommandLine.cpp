/*
 * Turns the command line into the options of a run and supplies the usage text. Parse goes through
 * the arguments once; --trace stands alone, and the other options take the next argument as their
 * value. The first fault ends it with a message and no options. Whether the required options were
 * given is tested after the loop, so they may come in any order, and a repeated option keeps its
 * last value.
 */
#include "SimCommandLine.h"

#include <charconv>
#include <cmath>

namespace {

// Longer runs than this are typing errors: the whole game is planned for under 100 hours.
constexpr double MAX_HOURS = 10000.0;

} // namespace

std::optional<Simulation::Options> SimCommandLine::Parse(const std::vector<std::string>& args,
                                                         std::string& error) {
    Simulation::Options options;
    bool hasProfile = false;
    bool hasHours = false;
    bool hasOut = false;
    // The list must not include the program's own name, which would be taken for an option.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--trace") {
            options.isTracing = true;
            continue;
        }
        // This comes before the name is looked at, so an unknown option in last place is reported
        // as needing a value.
        if (i + 1 >= args.size()) {
            error = name.starts_with("--") ? name + " needs a value" : "unexpected argument " + name;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        const char* end = value.data() + value.size();
        if (name == "--profile") {
            const auto profile = Profile::Named(value);
            if (!profile) {
                error = "--profile is one of active, casual, idle";
                return std::nullopt;
            }
            options.profile = *profile;
            hasProfile = true;
        } else if (name == "--hours") {
            const auto [at, ec] = std::from_chars(value.data(), end, options.hours);
            // Comparing with the end refuses leftovers, as in "12h". from_chars also accepts "inf"
            // and "nan", and nan would pass both range comparisons, hence isfinite.
            if (ec != std::errc{} || at != end || !std::isfinite(options.hours) || options.hours <= 0.0 ||
                options.hours > MAX_HOURS) {
                error =
                    "--hours needs a number of hours above 0 and at most " + std::to_string(int(MAX_HOURS));
                return std::nullopt;
            }
            hasHours = true;
        } else if (name == "--seed") {
            const auto [at, ec] = std::from_chars(value.data(), end, options.seed);
            if (ec != std::errc{} || at != end) {
                error = "--seed needs a whole number";
                return std::nullopt;
            }
        } else if (name == "--out") {
            options.out = value;
            // An empty folder name counts as not given and leads to the message after the loop.
            hasOut = !value.empty();
        } else if (name == "--dump-at") {
            double seconds = 0.0;
            const auto [at, ec] = std::from_chars(value.data(), end, seconds);
            // Unlike the hours, 0 is allowed here.
            if (ec != std::errc{} || at != end || !std::isfinite(seconds) || seconds < 0.0) {
                error = "--dump-at needs a number of seconds of game time";
                return std::nullopt;
            }
            options.dumpAt = seconds;
        } else if (name == "--assets") {
            options.assets = value;
        } else {
            error = "unknown option " + name;
            return std::nullopt;
        }
    }
    if (!hasProfile || !hasHours || !hasOut) {
        error = "--profile, --hours and --out are needed";
        return std::nullopt;
    }
    return options;
}

// The options and profile names are spelled out by hand, so a change in Parse or Profile::Named
// has to be repeated here.
std::string SimCommandLine::Usage() {
    return "usage: stratovex-sim --profile active|casual|idle --hours H --seed S --out DIR [--assets DIR] "
           "[--trace]\n       [--dump-at SECONDS]\n"
           "  plays H hours of game time headless as that kind of player (or until the quest chain is\n"
           "  finished) and writes DIR/milestones.csv, DIR/report.md and DIR/plots.svg; --trace also writes\n"
           "  every action of the player to DIR/actions.log, --dump-at the screen at that moment of game\n"
           "  time to DIR/scene-at.tsv.\n"
           "  Exit status: 0 when the run ended normally, 1 when it stalled, 2 on a usage or start fault.\n";
}
