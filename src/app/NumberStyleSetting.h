#pragma once

#include <optional>
#include <string_view>

#include "game/data/NumberStyle.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class Text;
}

// The player's choice of how amounts are written, a preference of this computer kept in
// the key-value settings beside the save. It applies from the scene's creation on; the
// settings popup's row steps through the styles and every amount shows the new one at once.
class NumberStyleSetting : public platform::Behaviour {
public:
    static constexpr const char* KEY = "number_style";
    // The stored names, in the order the row steps through them.
    static constexpr const char* NAMES[] = {"short", "scientific", "engineering"};
    static constexpr int STYLE_CNT = 3;
    // Text numbers of the styles' names, in the same order.
    static constexpr int FIRST_NAME_TEXT = 1701;

    // A stored name; none for anything else.
    static std::optional<NumberStyle> Parse(std::string_view name);

    // The row's label that names the style in use.
    platform::Text* textNumberStyle = nullptr;

    // The stored style, the short form when none or an unknown one is stored.
    NumberStyle Style() const;
    // Moves `delta` styles on, round the list, stores it, applies it and names it.
    void Step(int delta);

    std::string_view Kind() const override { return "NumberStyleSetting"; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void ShowName();
};
