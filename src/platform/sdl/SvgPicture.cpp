#include "platform/sdl/SvgPicture.h"

#include <SDL_image.h>

#include <algorithm>

namespace platform {

namespace {

// SDL2_image keeps the picture's proportions inside the size asked for; the sprite's box
// may differ slightly, so the picture is drawn at its own size and then stretched.
SDL_Surface* Load(std::string_view source, int width, int height) {
    if (source.empty() || source.size() > SvgPicture::MAX_SOURCE_BYTES || width <= 0 || height <= 0) {
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    if (rw == nullptr) {
        return nullptr;
    }
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, std::min(width, SvgPicture::MAX_SIDE),
                                              std::min(height, SvgPicture::MAX_SIDE));
    SDL_RWclose(rw);
    return loaded;
}

} // namespace

SDL_Surface* SvgPicture::Render(std::string_view source, int width, int height) {
    width = std::min(width, MAX_SIDE);
    height = std::min(height, MAX_SIDE);
    SDL_Surface* loaded = Load(source, width, height);
    if (loaded == nullptr) {
        return nullptr;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out != nullptr) {
        SDL_FillRect(out, nullptr, 0);
        SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE);
        if (loaded->w == width && loaded->h == height) {
            SDL_BlitSurface(loaded, nullptr, out, nullptr);
        } else {
            SDL_BlitScaled(loaded, nullptr, out, nullptr);
        }
    }
    SDL_FreeSurface(loaded);
    return out;
}

bool SvgPicture::IsReadable(std::string_view source, std::string& why) {
    if (source.empty()) {
        why = "the file is empty";
        return false;
    }
    if (source.size() > MAX_SOURCE_BYTES) {
        why = "the file is larger than " + std::to_string(MAX_SOURCE_BYTES) + " bytes";
        return false;
    }
    if (source.find("<svg") == std::string_view::npos) {
        why = "the file is not an SVG picture";
        return false;
    }
    // A small rendering proves the library reads it: it refuses a picture of no size.
    SDL_Surface* probe = Load(source, 16, 16);
    if (probe == nullptr) {
        why = std::string("the picture cannot be read (") + IMG_GetError() + ")";
        return false;
    }
    SDL_FreeSurface(probe);
    return true;
}

} // namespace platform
