#include "StallScreen.h"

#include "app/ShellSprites.h"
#include "app/art/ArtBook.h"
#include "platform/core/MemoryLog.h"
#include "platform/sdl/SdlFrontEnd.h"

bool StallScreen::Write(const platform::Scene& scene, const std::optional<std::string>& assets,
                        const std::filesystem::path& png, std::string& why) {
    platform::SdlFrontEnd::Options options;
    options.isOffscreen = true;
    options.window.isVsync = false;
    options.window.isPaced = false;
    platform::MemoryLog log;
    const auto front = platform::SdlFrontEnd::Open(options, log, why);
    if (!front) {
        return false;
    }
    // A picture without its labels would hide what the player was shown.
    if (!front->Fonts().IsAvailable()) {
        why = log.lines.empty() ? std::string("no text: no font") : log.lines.back();
        return false;
    }
    // The pictures the windowed game registers, from the same content as the run.
    ShellSprites::Register(front->Sprites());
    ArtBook::Register(front->Sprites(), assets ? AssetStore::FromFolder(*assets) : AssetStore::Embedded());
    return front->WriteScreenshot(scene, png.string(), why);
}
