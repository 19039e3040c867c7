#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

namespace platform {

// Vector pictures (SVG) rasterised by SDL2_image at the size they are shown, so they stay
// sharp at any window scale.
class SvgPicture {
public:
    // Sources beyond this many bytes are refused: a picture of the game is a few kilobytes.
    static constexpr std::size_t MAX_SOURCE_BYTES = 512u << 10;
    // Neither side of a picture is rendered larger than this many pixels.
    static constexpr int MAX_SIDE = 2048;

    // The picture stretched to width x height pixels (ARGB, straight alpha), or null when the
    // source is refused or cannot be read. The caller frees the surface.
    static SDL_Surface* Render(std::string_view source, int width, int height);
    // Whether the source is a picture Render can draw; why not, when it is not.
    static bool IsReadable(std::string_view source, std::string& why);
};

} // namespace platform
