/*
 * Turns a text script into a list of actions sorted by frame and replays them into an InputState.
 * Parse checks each line and splits taps and clicks into a press and a release one frame later.
 * Apply looks up the actions of exactly the frame it is given, so a frame it is not called for is
 * skipped and calling it twice repeats that frame's input. Clicks get their position from the
 * locator at replay time, and the pressed point is remembered between calls for the matching
 * release.
 */
#include "platform/core/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/InputState.h"

namespace platform {

namespace {

// Frames beyond this are taken as a typing error rather than a plan.
constexpr std::int64_t MAX_FRAME = 1'000'000'000;

// The words are views into the line, so they are valid only as long as the script text. Carriage
// returns count as blanks, which lets files with Windows line ends parse.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

bool ParseFrame(std::string_view word, std::int64_t& out) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    // The whole word must be used up, so "12x" is refused rather than read as 12.
    return ec == std::errc{} && end == word.data() + word.size() && out >= 0 && out <= MAX_FRAME;
}

bool ParseCoordinate(std::string_view word, float& out) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    // from_chars accepts "inf" and "nan" for floats, so these need refusing separately.
    return ec == std::errc{} && end == word.data() + word.size() && std::isfinite(out);
}

} // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    InputScript script;
    std::size_t lineNo = 0;
    std::size_t pos = 0;
    // The last line needs no newline: eol then falls on the end of the text and pos moves one past
    // it, ending the loop. An empty text is one blank line and gives an empty script.
    while (pos <= text.size()) {
        const std::size_t eol = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNo;
        const auto fail = [&](const std::string& what) {
            error = "input script line " + std::to_string(lineNo) + ": " + what;
            return std::nullopt;
        };
        // Measured before the comment is cut off, so a long comment also counts towards the limit.
        if (line.size() > MAX_LINE_LENGTH) {
            return fail("line too long");
        }
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        const auto words = SplitWords(line);
        if (words.empty()) {
            continue;
        }
        Action action;
        if (!ParseFrame(words[0], action.frame)) {
            return fail("expected a frame number, got \"" + std::string(words[0]) + "\"");
        }
        if (words.size() < 2) {
            return fail("missing action");
        }
        const std::string_view verb = words[1];
        const bool isPointer = verb == "tap" || verb == "press" || verb == "release" || verb == "move";
        if (isPointer) {
            if (words.size() != 4 || !ParseCoordinate(words[2], action.position.x) ||
                !ParseCoordinate(words[3], action.position.y)) {
                return fail(std::string(verb) + " needs two coordinates X Y");
            }
            // A tap is stored as a Press here; its Release is added further down.
            action.kind = verb == "release" ? Kind::Release : (verb == "move" ? Kind::Move : Kind::Press);
        } else if (verb == "key") {
            if (words.size() != 3) {
                return fail("key needs one key name");
            }
            action.kind = Kind::Key;
            action.key = words[2];
        } else if (verb == "wheel") {
            if (words.size() != 5 || !ParseCoordinate(words[2], action.position.x) ||
                !ParseCoordinate(words[3], action.position.y) || !ParseCoordinate(words[4], action.notches)) {
                return fail("wheel needs two coordinates X Y and a number of notches");
            }
            action.kind = Kind::Wheel;
        } else if (verb == "click") {
            // Words are split at blanks and '#' starts a comment, so a path can contain neither.
            if (words.size() != 3) {
                return fail("click needs the path of one scene object");
            }
            action.kind = Kind::Click;
            action.key = words[2];
        } else if (verb == "shake") {
            if (words.size() != 2) {
                return fail("shake takes no arguments");
            }
            action.kind = Kind::Shake;
        } else {
            return fail("unknown action \"" + std::string(verb) + "\"");
        }
        action.line = lineNo;
        const bool isTwoFrames = verb == "tap" || verb == "click";
        // Taps and clicks count twice towards the limit, checked before adding so that a press is
        // not stored without its release.
        const std::size_t added = isTwoFrames ? 2 : 1;
        if (script.m_actions.size() + added > MAX_ACTIONS) {
            return fail("more than " + std::to_string(MAX_ACTIONS) + " actions");
        }
        script.m_actions.push_back(action);
        if (isTwoFrames) {
            Action release = action;
            release.kind = verb == "tap" ? Kind::Release : Kind::ClickRelease;
            release.frame = action.frame + 1;
            script.m_actions.push_back(release);
        }
    }
    // Stability keeps script order within a frame. With "10 tap 5 5" followed by "11 press 8 8",
    // the tap's release on frame 11 comes before the new press; the other way round, the release
    // would lift the new press.
    std::stable_sort(script.m_actions.begin(), script.m_actions.end(),
                     [](const Action& a, const Action& b) { return a.frame < b.frame; });
    return script;
}

bool InputScript::Apply(std::int64_t frame, InputState& input) {
    std::string error;
    return Apply(
        frame, input,
        [](const std::string&, std::string& problem) {
            problem = "no scene to find it in";
            return std::optional<Vector2>();
        },
        error);
}

bool InputScript::Apply(std::int64_t frame, InputState& input, const Locator& locate, std::string& error) {
    bool isOk = true;
    // The binary search relies on the order set up by Parse. No position is kept between calls, so
    // frames may be asked for in any order.
    const auto first = std::lower_bound(m_actions.begin(), m_actions.end(), frame,
                                        [](const Action& a, std::int64_t f) { return a.frame < f; });
    for (auto it = first; it != m_actions.end() && it->frame == frame; ++it) {
        switch (it->kind) {
        case Kind::Click: {
            std::string problem;
            if (const std::optional<Vector2> centre = locate(it->key, problem)) {
                m_clickedAt = *centre;
                isClickDown = true;
                // Only the first failed click of a frame is reported; the loop carries on, so
                // later actions still reach the input.
                input.PointerDown(m_clickedAt);
            } else if (isOk) {
                isOk = false;
                error = "input script line " + std::to_string(it->line) + ": cannot click " + it->key + ": " +
                        problem;
            }
            break;
        }
        case Kind::ClickRelease:
            // After a click that found no object there is normally no press to lift, and its
            // release does nothing.
            if (isClickDown) {
                isClickDown = false;
                // Uses the remembered point instead of locating the object again, so the release
                // lands where the press did even if the object has moved or gone.
                input.PointerUp(m_clickedAt);
            }
            break;
        case Kind::Press:
            input.PointerDown(it->position);
            break;
        case Kind::Release:
            input.PointerUp(it->position);
            break;
        case Kind::Move:
            input.PointerMove(it->position);
            break;
        case Kind::Key:
            input.PressKey(it->key);
            break;
        case Kind::Shake:
            input.Shake();
            break;
        case Kind::Wheel:
            input.SetMousePosition(it->position);
            // Adds to the current delta, so two wheel lines of 1 and 2 notches on the same frame
            // scroll by 3.
            input.SetScrollDelta(input.ScrollDelta() + it->notches);
            break;
        }
    }
    return isOk;
}

std::int64_t InputScript::LastFrame() const {
    // Sorting puts the highest frame last. A tap on frame 10 makes this 11, because its release
    // counts.
    return m_actions.empty() ? 0 : m_actions.back().frame;
}

} // namespace platform
