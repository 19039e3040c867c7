#pragma once

#include "platform/core/Color.h"

// The colours the main scene's builders share: panels, bars and buttons.
namespace UiPalette {

inline constexpr platform::Color PANEL_DARK = platform::Color::FromRgba(0x1B2230F0);
// The bars along the top and bottom are opaque, so nothing under them needs drawing.
inline constexpr platform::Color BAR = platform::Color::FromRgba(0x1B2230FF);
inline constexpr platform::Color PANEL_POPUP = platform::Color::FromRgba(0x2B3548FF);
// The events' panels let a little of the game show through.
inline constexpr platform::Color PANEL_EVENT = platform::Color::FromRgba(0x2B3548F0);
inline constexpr platform::Color BUTTON_BLUE = platform::Color::FromRgba(0x3A6EA5FF);
inline constexpr platform::Color BUTTON_GREEN = platform::Color::FromRgba(0x3F9B5AFF);
inline constexpr platform::Color BUTTON_RED = platform::Color::FromRgba(0xB04A4AFF);
inline constexpr platform::Color BUTTON_ORANGE = platform::Color::FromRgba(0xD9822BFF);
inline constexpr platform::Color GOLD = platform::Color::FromRgba(0xE8B93AFF);
inline constexpr platform::Color STAR = platform::Color::FromRgba(0xF5E663FF);
inline constexpr platform::Color CHECK = platform::Color::FromRgba(0x6BE07AFF);
// The level word on the level plates, quieter than the number beside it.
inline constexpr platform::Color LEVEL_WORD = platform::Color::FromRgba(0x9FC3E8FF);
inline constexpr platform::Color CLEAR = platform::Color::FromRgba(0x00000000);
// Drawn pictures carry their own colours.
inline constexpr platform::Color WHITE = platform::Color::FromRgba(0xFFFFFFFF);

} // namespace UiPalette
