#pragma once

#include "platform/core/Color.h"

// The colours of one planet: its sky, ground layers and the accent used for glows and the
// planet globe. Stone is grey, Darkiron blue-black, Dryope green, Gaia blue-green and
// Hellawillis red.
struct PlanetPalette {
    platform::Color skyTop;
    platform::Color skyBottom;
    platform::Color groundTop;
    platform::Color groundBottom;
    platform::Color rock;
    platform::Color accent;

    // The palette of a planet by index; out-of-range indices wrap into the five.
    static const PlanetPalette& Of(int planet);
};
