/*
 * Converts float colour channels to SDL bytes, clamped to 0..1 and rounded to nearest: 0.5 gives
 * 128.
 */
#pragma once

#include "platform/core/Color.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

inline Uint8 ToSdlChannel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

inline SDL_Color ToSdlColor(const Color& c) {
    return {ToSdlChannel(c.r), ToSdlChannel(c.g), ToSdlChannel(c.b), ToSdlChannel(c.a)};
}

} // namespace platform
