#pragma once

#include <string>

#include "platform/core/Color.h"

namespace platform {
class SpriteRegistry;
}

// The 18 mineral icons and the small icons (gold, star, cube, lock, ship, check, notice).
// Each mineral has its own outline as well as its own colour, so players who cannot tell
// the colours apart still can tell the minerals apart.
class IconArt {
public:
    // The outline a mineral is drawn with; no two minerals share one.
    enum class Outline {
        Circle,
        Triangle,
        Square,
        Diamond,
        Pentagon,
        Hexagon,
        Octagon,
        Star5,
        Star4,
        Star6,
        Cross,
        Drop,
        Shield,
        Kite,
        Trapezoid,
        Chevron,
        Heptagon,
        Crescent
    };
    static Outline MineralOutline(int mineral);
    static platform::Color MineralColor(int mineral);

    static void Register(platform::SpriteRegistry& sprites);
};
