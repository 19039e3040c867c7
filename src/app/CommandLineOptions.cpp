/*
 * Turns the program's arguments into a CommandLineOptions, or into one error message. Parse first
 * builds two tables, one of options that take a value and one of plain flags, whose entries write
 * straight into the result being filled. It then walks the arguments once, splitting, looking up
 * and storing each, and stops at the first fault. Rules that join two options are checked after
 * the walk, so the order of the arguments does not matter. Usage holds the help text, which is
 * kept by hand beside those tables.
 */
#include "app/CommandLineOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "platform/core/ManualClock.h"
#include "platform/services/DesktopAdvertising.h"
#include "platform/services/LocalSocialPlatform.h"

namespace {

// Frame counts beyond this are a typing error rather than a plan.
constexpr std::int64_t MAX_FRAMES = 1'000'000'000;
// The largest frame length in seconds; the message in the --fixed-dt setter spells this limit out
// as 10, so the two change together.
constexpr float MAX_FIXED_DT = 10.0f;

// The whole text must be the number: "12x" stops before the end and fails, as do an empty text, a
// leading space or plus sign, and a value too large for T. An unsigned T also refuses a minus
// sign.
template <class T> bool ParseWhole(const std::string& text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc{} && end == text.data() + text.size();
}

} // namespace

// On success `error` is left as it was, so the caller should go by the returned optional and not
// by the message.
std::optional<CommandLineOptions> CommandLineOptions::Parse(const std::vector<std::string>& args,
                                                            std::string& error) {
    CommandLineOptions o;
    using Setter = std::function<bool(const std::string&)>;
    // Makes a setter for a frame count. The field and the error are held by reference and outlive
    // the table, but the name is copied because the string passed in is a temporary that is gone
    // before the setter runs.
    const auto frameCount = [&error](std::optional<std::int64_t>& field, const std::string& name) {
        return [&field, &error, name](const std::string& v) {
            std::int64_t n = 0;
            if (!ParseWhole(v, n) || n < 0 || n > MAX_FRAMES) {
                error = name + " needs a whole number of frames from 0 to " + std::to_string(MAX_FRAMES);
                return false;
            }
            field = n;
            return true;
        };
    };
    // Makes a setter for free text. An empty value, as in "--assets=", is refused here, so a field
    // that is set is never empty.
    const auto text = [&error](std::optional<std::string>& field, const std::string& name) {
        return [&field, &error, name](const std::string& v) {
            if (v.empty()) {
                error = name + " needs a value";
                return false;
            }
            field = v;
            return true;
        };
    };
    // Each setter checks its value, writes its field only when the value is good, and otherwise
    // fills `error` and returns false.
    const std::map<std::string, Setter> valued = {
        {"--frames", frameCount(o.frames, "--frames")},
        {"--screenshot-frame", frameCount(o.screenshotFrame, "--screenshot-frame")},
        {"--seed",
         [&](const std::string& v) {
             std::uint64_t n = 0;
             // Reading into an unsigned number makes "-1" a fault rather than a huge seed, and
             // 18446744073709551616, one above the largest, fails as out of range.
             if (!ParseWhole(v, n)) {
                 error = "--seed needs a whole number from 0 to 18446744073709551615";
                 return false;
             }
             o.seed = n;
             return true;
         }},
        {"--fixed-dt",
         [&](const std::string& v) {
             float dt = 0.0f;
             const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), dt);
             // The finite test is needed because from_chars also reads "nan", and a NaN would pass
             // both range comparisons after it.
             if (v.empty() || ec != std::errc{} || end != v.data() + v.size() || !std::isfinite(dt) ||
                 dt <= 0.0f || dt > MAX_FIXED_DT) {
                 error = "--fixed-dt needs seconds above 0 and at most 10, such as 0.016";
                 return false;
             }
             o.fixedDt = dt;
             return true;
         }},
        {"--clock",
         [&](const std::string& v) {
             // The parsed time is used only as a test; the field keeps the text, so whoever starts
             // the clock parses it again.
             if (!platform::ManualClock::ParseUtc(v)) {
                 error = "--clock needs a UTC time from 1970 to 9999, such as 2026-12-23T06:00:00Z";
                 return false;
             }
             o.clock = v;
             return true;
         }},
        {"--lang",
         [&](const std::string& v) {
             if (v != "en" && v != "ko") {
                 error = "--lang needs en or ko";
                 return false;
             }
             o.lang = v;
             return true;
         }},
        {"--data-folder", text(o.dataFolder, "--data-folder")},
        {"--assets", text(o.assets, "--assets")},
        {"--input-script", text(o.inputScript, "--input-script")},
        {"--screenshot", text(o.screenshot, "--screenshot")},
        {"--dump-scene", text(o.dumpScene, "--dump-scene")},
        {"--ads",
         [&](const std::string& v) {
             if (!platform::DesktopAdvertising::ParseMode(v)) {
                 error = "--ads needs finish, skip, fail, unavailable or no-reward";
                 return false;
             }
             o.ads = v;
             return true;
         }},
        {"--game-services",
         [&](const std::string& v) {
             if (!platform::LocalSocialPlatform::ParseMode(v)) {
                 error = "--game-services needs ok, fail, signed-out or sign-in-fails";
                 return false;
             }
             o.gameServices = v;
             return true;
         }},
    };
    // Both spellings of help point at the same field. A flag found here takes no value and is set
    // to true on sight.
    const std::map<std::string, bool*> flags = {{"--help", &o.isHelp},
                                                {"-h", &o.isHelp},
                                                {"--version", &o.isVersion},
                                                {"--headless", &o.isHeadless},
                                                {"--skip-title", &o.isSkipTitle},
                                                {"--check-data", &o.isCheckData}};

    std::map<std::string, bool> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Only the first "=" splits, so "--data-folder=a=b" gives the value "a=b". A single-dash
        // argument is not split, which leaves "-h=1" whole and makes it an unknown option.
        if (const std::size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Help is recorded under its long name, so "-h --help" counts as given twice. The message
        // still uses the spelling the user typed.
        const std::string canonical = name == "-h" ? "--help" : name;
        if (seen[canonical]) {
            error = name + " is given twice";
            return std::nullopt;
        }
        seen[canonical] = true;
        if (const auto flag = flags.find(name); flag != flags.end()) {
            if (value) {
                error = name + " takes no value";
                return std::nullopt;
            }
            *flag->second = true;
            continue;
        }
        const auto setter = valued.find(name);
        if (setter == valued.end()) {
            error = "unknown option " + args[i];
            return std::nullopt;
        }
        // Without "=" the next argument is the value, whatever it looks like, and the index moves
        // past it so it is not read as an option. With "--frames 10 --headless" the walk goes from
        // index 0 to 2.
        if (!value) {
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return std::nullopt;
            }
            value = args[++i];
        }
        // The setter has already written the message, so there is nothing to add here.
        if (!setter->second(*value)) {
            return std::nullopt;
        }
    }
    // Checked after the loop so that --screenshot-frame may come before --screenshot. The other
    // way round is fine: a picture without a frame number is allowed.
    if (o.screenshotFrame && !o.screenshot) {
        error = "--screenshot-frame needs --screenshot";
        return std::nullopt;
    }
    return o;
}

// The pieces join into one string. The mode names, languages and limits listed here also stand in
// the setters' messages in Parse, so a new one has to be added in both places.
std::string CommandLineOptions::Usage() {
    return "usage: stratovex [options]\n"
           "  --help                    show this list and exit\n"
           "  --version                 print the version (and the commit built from) and exit\n"
           "  --headless                run with no window (for tests and automation)\n"
           "  --skip-title              start in the main scene, not at the title\n"
           "  --frames N                stop after N frames, saving as at quit\n"
           "                            (headless default: 1)\n"
           "  --seed N                  seed the random source (deterministic runs)\n"
           "  --fixed-dt SECONDS        every frame lasts this long (headless default: 1/60)\n"
           "  --clock 2026-12-23T06:00:00Z\n"
           "                            the UTC clock starts there (1970 to 9999) and advances\n"
           "                            with the frames\n"
           "  --data-folder DIR         where the save file and settings live\n"
           "  --assets DIR              load tables and texts from DIR instead of the built-in ones\n"
           "  --lang en|ko              play in English or Korean (default: the system language)\n"
           "  --input-script FILE       scripted input, one 'FRAME ACTION ARGS' a line in canvas\n"
           "                            coordinates: '120 tap 640 360', '130 press 640 360',\n"
           "                            '150 move 600 360', '190 release 640 360', '300 key Escape',\n"
           "                            '400 shake', '500 wheel 640 360 -2' (notches, positive\n"
           "                            away from the user), '600 drop FILE' (dropped on the\n"
           "                            window); '#' starts a comment\n"
           "  --screenshot FILE.png     save a picture of the window (needs the window)\n"
           "  --screenshot-frame N      ... at frame N (default: frame 1)\n"
           "  --dump-scene FILE         at the last frame, write every shown object: path, component\n"
           "                            kinds, rectangle 'x y w h' on the 1280x720 canvas, text\n"
           "  --check-data              check every data table and text table, then exit\n"
           "  --ads MODE                adverts answer by themselves instead of showing the game's\n"
           "                            cards: finish, skip, fail, unavailable or no-reward\n"
           "  --game-services MODE      the local game services behave as: ok (the default), fail,\n"
           "                            signed-out or sign-in-fails\n"
           "Values may also be given as --option=VALUE.\n";
}
