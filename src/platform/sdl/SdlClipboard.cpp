#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

namespace platform {

std::optional<std::string> SdlClipboard::GetText() const {
    if (SDL_HasClipboardText() != SDL_TRUE) {
        return std::nullopt;
    }
    // SDL answers "" rather than null when the text cannot be had.
    char* text = SDL_GetClipboardText();
    if (text == nullptr) {
        return std::nullopt;
    }
    std::string copy(text);
    SDL_free(text);
    if (copy.empty()) {
        return std::nullopt;
    }
    return copy;
}

bool SdlClipboard::SetText(std::string_view text) {
    return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

} // namespace platform
