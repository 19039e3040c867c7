/*
 * Holds a colour as four floats, opaque white by default, and unpacks one from a 32-bit value.
 */
#pragma once

#include <cstdint>

namespace platform {

// A colour with straight alpha, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    // From 0xRRGGBBAA.
    static constexpr Color FromRgba(std::uint32_t rgba) {
        // Dividing by 255 makes 0xFF exactly 1, so 0xFF000080 gives red 1 and alpha about 0.502.
        return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f,
                static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
    }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace platform
