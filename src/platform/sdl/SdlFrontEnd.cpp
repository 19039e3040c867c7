#include "platform/sdl/SdlFrontEnd.h"

#include "platform/scene/Scene.h"
#include "platform/sdl/FrameSignature.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/ScopedEnvironment.h"
#include "platform/sdl/SdlAudio.h"

#include <SDL_ttf.h>

#include <future>

namespace platform {

std::unique_ptr<SdlFrontEnd> SdlFrontEnd::Open(const Options& options, Log& log, std::string& error) {
    std::unique_ptr<SdlFrontEnd> front(new SdlFrontEnd());
    front->m_options = options;
    // The game takes no typed text, so X's input method needs no compose table; reading the
    // system's one is a good part of opening the window. Only this start-up sees the empty
    // table: programs started later (the browser) get the player's own. It is made before
    // the font search's thread and ends after it.
    const ScopedEnvironment noComposeTable("XCOMPOSEFILE", "/dev/null");
    // Asking fontconfig for the fonts takes a while and needs nothing of the window, so it
    // runs while the window opens.
    auto fontSearch = std::async(std::launch::async, [&options] {
        return FontLocator::Find(options.fontFamily, options.fallbackFont, FontLocator::SYMBOL_FAMILY);
    });
    if (options.isOffscreen) {
        // Above whatever the environment asks for; SDL_Quit forgets them again.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    front->isSdl = true;
    front->m_window = std::make_unique<SdlWindow>();
    if (!front->m_window->Open(options.window, error)) {
        return nullptr;
    }

    std::string fontPath;
    std::string symbolPath;
    if (TTF_Init() != 0) {
        log.Write(std::string("no text: the font library did not start: ") + TTF_GetError());
    } else {
        front->isTtf = true;
        const FontLocator::Result font = fontSearch.get();
        if (font.path.empty()) {
            log.Write("no text: no font is installed (install fonts-nanum for " + options.fontFamily + ")");
        } else if (!font.isPreferred) {
            log.Write("font " + options.fontFamily + " is missing (install fonts-nanum); using " + font.path);
        }
        fontPath = font.path;
        symbolPath = font.symbolPath;
    }
    front->m_fonts = std::make_unique<FontSet>(fontPath);
    // Symbols the label font may lack ("►") come from a font that has them.
    if (!symbolPath.empty() && symbolPath != fontPath) {
        front->m_fonts->SetGlyphFallback(symbolPath);
    }
    front->m_renderer =
        std::make_unique<SceneRenderer>(front->m_window->GetRenderer(), *front->m_fonts, front->m_sprites);
    return front;
}

SdlFrontEnd::~SdlFrontEnd() {
    // Textures and fonts go before the libraries that made them.
    m_renderer.reset();
    m_fonts.reset();
    if (isTtf) {
        TTF_Quit();
    }
    m_window.reset();
    if (isSdl) {
        SDL_Quit();
    }
}

std::unique_ptr<AudioOutput> SdlFrontEnd::CreateAudio(Log& log) {
    auto audio = CreateUnopenedAudio();
    OpenAudio(*audio, log);
    return audio;
}

std::unique_ptr<SdlAudio> SdlFrontEnd::CreateUnopenedAudio() {
    return std::make_unique<SdlAudio>(m_clips);
}

void SdlFrontEnd::OpenAudio(SdlAudio& audio, Log& log) {
    std::string error;
    if (!audio.IsOpen() && !audio.Open(error)) {
        log.Write(error + "; the game runs silent");
    }
}

uint64_t SdlFrontEnd::FrameSignatureNow(const Scene& scene) {
    const SDL_Rect canvas = m_window->GetCanvasRect();
    FrameSignature sig;
    sig.Add(m_renderer->Prepare(scene, m_shake.Offset()));
    for (const int v : {canvas.x, canvas.y, canvas.w, canvas.h}) {
        sig.Add(static_cast<uint64_t>(static_cast<uint32_t>(v)));
    }
    return sig.Value();
}

std::vector<uint8_t> SdlFrontEnd::CaptureFrame(const Scene& scene) {
    m_lastSignature = FrameSignatureNow(scene);
    m_iSinceDrawn = 0;
    ++m_iDrawnFrames;
    m_window->BeginFrame(true);
    m_renderer->DrawPrepared(false);
    std::vector<uint8_t> pixels = m_window->ReadCanvas();
    m_window->EndFrame(); // shows the captured canvas too
    return pixels;
}

bool SdlFrontEnd::WriteScreenshot(const Scene& scene, const std::string& path, std::string& error) {
    const std::vector<uint8_t> pixels = CaptureFrame(scene);
    if (pixels.empty()) {
        error = std::string("cannot read the canvas: ") + SDL_GetError();
        return false;
    }
    if (!PngWriter::Write(path, SdlWindow::CANVAS_WIDTH, SdlWindow::CANVAS_HEIGHT, pixels)) {
        error = "cannot write the screenshot " + path;
        return false;
    }
    return true;
}

std::optional<bool> SdlFrontEnd::PumpEvents(InputState& input, Application& app) {
    const SdlInput::Outcome outcome = m_input.Pump(input, app);
    if (outcome.isToggleFullscreen) {
        m_window->ToggleFullscreen();
    }
    if (const auto size = app.TakeWindowSizeRequest()) {
        m_window->Resize(size->width, size->height);
    }
    return outcome.pause;
}

bool SdlFrontEnd::DrawFrame(const Scene& scene, std::int64_t frame, InputState& input, float unscaledSeconds,
                            std::string& error) {
    m_shake.Take(input.TakeVibrationRequests(), scene.isReducedMotion);
    bool ok = true;
    if (!m_options.screenshotPath.empty() && frame == m_options.screenshotFrame) {
        ok = WriteScreenshot(scene, m_options.screenshotPath, error);
        isScreenshotWritten = ok;
    } else {
        const uint64_t signature = FrameSignatureNow(scene);
        const bool isSame = signature == m_lastSignature;
        // A window the system resized or exposed is drawn again at once, however still the picture.
        if (isSame && !m_window->IsSurfaceLost() && ++m_iSinceDrawn < REFRESH_FRAMES) {
            ++m_iSkippedFrames;
            m_window->SkipFrame();
        } else {
            m_lastSignature = signature;
            m_iSinceDrawn = 0;
            ++m_iDrawnFrames;
            m_window->BeginFrame(false);
            // Only what changed is drawn into a window that still holds the last frame; the
            // now-and-then repaint of a still picture draws it whole.
            const bool isSurfaceKept = !m_window->TakeSurfaceLost();
            m_renderer->DrawPrepared(!isSame && isSurfaceKept);
            m_window->EndFrame(m_renderer->GetChangedAreas());
        }
    }
    m_shake.Advance(unscaledSeconds);
    return ok;
}

} // namespace platform
