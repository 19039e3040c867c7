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
// The upgrade popup's stage behind the part on show.
inline constexpr platform::Color STAGE_BACK = platform::Color::FromRgba(0x161C28FF);
// A popup's title bar; the selected tab, lighter than the others, and its underline.
inline constexpr platform::Color TITLE_BAR = platform::Color::FromRgba(0x22406AFF);
inline constexpr platform::Color TAB_UNDERLINE = platform::Color::FromRgba(0xF5C542FF);
inline constexpr platform::Color TAB_SELECTED = platform::Color::FromRgba(0x5FA0E0FF);
// List rows: shop levels, quests; lighter ones in the labs; finished ones.
inline constexpr platform::Color ROW = platform::Color::FromRgba(0x2A3340FF);
inline constexpr platform::Color ROW_LIGHT = platform::Color::FromRgba(0x232C3EFF);
inline constexpr platform::Color LAB_COMPLETE = platform::Color::FromRgba(0x2F6B44FF);
inline constexpr platform::Color ROW_DONE = platform::Color::FromRgba(0x2F4A36FF);
inline constexpr platform::Color QUEST_COMPLETE = platform::Color::FromRgba(0xE8B93A48);
inline constexpr platform::Color REWARD_BACK = platform::Color::FromRgba(0x1E2530FF);
// Texts: prices, headings and amounts in gold; highlights; quiet notes; times.
inline constexpr platform::Color TEXT_GOLD = platform::Color::FromRgba(0xFFD54AFF);
inline constexpr platform::Color TEXT_YELLOW = platform::Color::FromRgba(0xFFE45AFF);
inline constexpr platform::Color TEXT_GREY = platform::Color::FromRgba(0xB0B8C4FF);
inline constexpr platform::Color TEXT_TIME = platform::Color::FromRgba(0xA8B4C8FF);
// Quest progress, the quest board's "new" mark.
inline constexpr platform::Color PROGRESS = platform::Color::FromRgba(0x9FD8FFFF);
inline constexpr platform::Color MARK_RED = platform::Color::FromRgba(0xE8413AFF);
// A skill that cannot be used now; buttons that only close or decline.
inline constexpr platform::Color DIM = platform::Color::FromRgba(0x5A5F6AFF);
inline constexpr platform::Color BUTTON_GREY = platform::Color::FromRgba(0x5A6478FF);
// The shop rows' buy button.
inline constexpr platform::Color BUTTON_BUY = platform::Color::FromRgba(0x3C8D5AFF);
// Shades behind a modal box and behind the popups.
inline constexpr platform::Color SHADE = platform::Color::FromRgba(0x000000A0);
inline constexpr platform::Color SHADE_POPUP = platform::Color::FromRgba(0x00000099);
inline constexpr platform::Color CLEAR = platform::Color::FromRgba(0x00000000);
// Drawn pictures carry their own colours.
inline constexpr platform::Color WHITE = platform::Color::FromRgba(0xFFFFFFFF);

} // namespace UiPalette
