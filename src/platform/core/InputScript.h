#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector2.h"

namespace platform {

class InputState;

// Scripted input for headless and automated runs, one action a line:
//   FRAME tap X Y | FRAME press X Y | FRAME release X Y | FRAME move X Y | FRAME key NAME | FRAME shake
//   | FRAME wheel X Y NOTCHES | FRAME drop PATH
// in canvas coordinates; '#' starts a comment. A tap presses on its frame and releases on
// the next one; a wheel turn (positive away from the user) happens with the mouse at X Y;
// a drop drops the file PATH (the rest of the line) on the window.
class InputScript {
public:
    static constexpr std::size_t MAX_ACTIONS = 100000;
    static constexpr std::size_t MAX_LINE_LENGTH = 256;

    enum class Kind { Press, Release, Move, Key, Shake, Wheel, Drop };
    struct Action {
        std::int64_t frame = 0;
        Kind kind = Kind::Press;
        Vector2 position;
        std::string key; // a key's name; a dropped file's path
        float notches = 0.0f;
    };

    // Parses a whole script; on a bad line returns nothing and names the line in `error`.
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);

    // Feeds the actions of `frame` into the input state (call after InputState::BeginFrame).
    void Apply(std::int64_t frame, InputState& input) const;
    const std::vector<Action>& Actions() const { return m_actions; }
    // The last frame any action falls on; 0 for an empty script.
    std::int64_t LastFrame() const;

private:
    std::vector<Action> m_actions; // sorted by frame, stable
};

} // namespace platform
