#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector2.h"

namespace platform {

class InputState;

// Scripted input for headless and automated runs, one action a line:
//   FRAME tap X Y | FRAME press X Y | FRAME release X Y | FRAME move X Y | FRAME key NAME | FRAME shake
//   | FRAME wheel X Y NOTCHES | FRAME click PATH
// in canvas coordinates; '#' starts a comment. A tap presses on its frame and releases on
// the next one; a wheel turn (positive away from the user) happens with the mouse at X Y.
// A click is a tap on the centre of the scene object at PATH as it is on the click's frame,
// so scripts follow the objects when the layout moves them.
class InputScript {
public:
    static constexpr std::size_t MAX_ACTIONS = 100000;
    static constexpr std::size_t MAX_LINE_LENGTH = 256;

    enum class Kind { Press, Release, Move, Key, Shake, Wheel, Click, ClickRelease };
    struct Action {
        std::int64_t frame = 0;
        Kind kind = Kind::Press;
        Vector2 position;
        // The key's name, or the path a click aims at.
        std::string key;
        float notches = 0.0f;
        std::size_t line = 0;
    };
    // The centre of the object at `path` on the canvas; nothing, with the reason in
    // `problem`, when there is no such object or it is not shown.
    using Locator = std::function<std::optional<Vector2>(const std::string& path, std::string& problem)>;

    // Parses a whole script; on a bad line returns nothing and names the line in `error`.
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);

    // Feeds the actions of `frame` into the input state (call after InputState::BeginFrame),
    // finding the objects of clicks with `locate`. False, with the line and the path in
    // `error`, when a click finds no shown object; the frame's other actions still apply.
    bool Apply(std::int64_t frame, InputState& input, const Locator& locate, std::string& error);
    // The same for scripts without clicks; a click fails.
    bool Apply(std::int64_t frame, InputState& input);
    const std::vector<Action>& Actions() const { return m_actions; }
    // The last frame any action falls on; 0 for an empty script.
    std::int64_t LastFrame() const;

private:
    std::vector<Action> m_actions; // sorted by frame, stable
    // Where the last click pressed; its release lifts the pointer there.
    Vector2 m_clickedAt;
    bool isClickDown = false;
};

} // namespace platform
