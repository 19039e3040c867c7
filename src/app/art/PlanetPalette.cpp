/*
 * Holds the fixed colour table of the planets and hands out references into it, which stay valid
 * until the program ends.
 */
#include "app/art/PlanetPalette.h"

#include <array>

using platform::Color;

const PlanetPalette& PlanetPalette::Of(int planet) {
    // Each row follows the order of the struct's fields: sky top, sky bottom, ground top, ground
    // bottom, rock, accent. Reordering the fields would silently swap colours.
    static const std::array<PlanetPalette, 5> PALETTES = {{
        // Stone
        {Color::FromRgba(0x0E1016FF), Color::FromRgba(0x3A3E48FF), Color::FromRgba(0x7A7A7EFF),
         Color::FromRgba(0x3C3C40FF), Color::FromRgba(0xA4A4A8FF), Color::FromRgba(0xB8BCC6FF)},
        // Darkiron
        {Color::FromRgba(0x04060EFF), Color::FromRgba(0x18223CFF), Color::FromRgba(0x34405CFF),
         Color::FromRgba(0x12161FFF), Color::FromRgba(0x56668CFF), Color::FromRgba(0x5A78C8FF)},
        // Dryope
        {Color::FromRgba(0x050E08FF), Color::FromRgba(0x1C3A22FF), Color::FromRgba(0x4E7A36FF),
         Color::FromRgba(0x22381AFF), Color::FromRgba(0x86B060FF), Color::FromRgba(0x8FD45EFF)},
        // Gaia
        {Color::FromRgba(0x041214FF), Color::FromRgba(0x164650FF), Color::FromRgba(0x2E8476FF),
         Color::FromRgba(0x164240FF), Color::FromRgba(0x62C4B4FF), Color::FromRgba(0x4FC8E0FF)},
        // Hellawillis
        {Color::FromRgba(0x140404FF), Color::FromRgba(0x4A1410FF), Color::FromRgba(0x963022FF),
         Color::FromRgba(0x4A120CFF), Color::FromRgba(0xD0644AFF), Color::FromRgba(0xFF7A3AFF)},
    }};
    const int count = static_cast<int>(PALETTES.size());
    // In C++ the remainder of a negative number is negative, hence the added count: -1 gives -1,
    // then 4, the last palette; 7 gives 2.
    return PALETTES[static_cast<std::size_t>(((planet % count) + count) % count)];
}
