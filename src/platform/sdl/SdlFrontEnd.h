#pragma once

#include "platform/audio/ClipBank.h"
#include "platform/core/Application.h"
#include "platform/core/AudioOutput.h"
#include "platform/core/InputState.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteRegistry.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/ScreenShake.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Scene;

// Everything the windowed game needs from SDL in one place: the window, the renderer of
// the scene, the label font, the sound device, input mapping, the vibration shake and
// screenshots. Only a window that cannot be opened stops the game; a missing font or
// sound device is reported in the log and the game runs without text or silent.
class SdlFrontEnd {
public:
    struct Options {
        SdlWindow::Options window;
        // Writes the canvas of that frame (numbered from 1) to this PNG file.
        std::string screenshotPath;
        std::int64_t screenshotFrame = 1;
        std::string fontFamily = FontLocator::PREFERRED_FAMILY;
        std::string fallbackFont = "sans-serif";
        // For pictures only: SDL's dummy video driver, whose window is never shown and needs
        // no display, with SDL's software renderer drawing into memory.
        bool isOffscreen = false;
    };

    // Null, with the reason, when SDL or the window cannot start.
    static std::unique_ptr<SdlFrontEnd> Open(const Options& options, Log& log, std::string& error);
    ~SdlFrontEnd();
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    // The sprites and sounds the game registers before its first frame.
    SpriteRegistry& Sprites() { return m_sprites; }
    ClipBank& Clips() { return m_clips; }
    // The sound output for the game's services, playing Clips(); silent without a device.
    // It refers to this front end, which must outlive it.
    std::unique_ptr<AudioOutput> CreateAudio(Log& log);
    // The same with its device not yet opened: it plays nothing until OpenAudio. Asking the
    // sound server for a device can take longer than drawing a frame, so the first frame
    // need not wait for it.
    std::unique_ptr<SdlAudio> CreateUnopenedAudio();
    // Opens the output's device; without one the game runs silent, which the log tells.
    static void OpenAudio(SdlAudio& audio, Log& log);

    // Feeds the waiting window events into the input; the window's own keys (full screen)
    // act here. Returns the application's pause when the window was minimised or restored.
    std::optional<bool> PumpEvents(InputState& input, Application& app);
    // Draws frame number `frame`: vibration requests taken from the input start a shake,
    // and at the screenshot frame the canvas is written. A frame that would show the same
    // picture as the last one drawn, in a window of the same size, is neither drawn nor
    // presented (the window keeps showing it), except once every REFRESH_FRAMES frames so
    // that a window the system damaged is repainted. False, with the reason, only when
    // the screenshot cannot be written.
    bool DrawFrame(const Scene& scene, std::int64_t frame, InputState& input, float unscaledSeconds,
                   std::string& error);

    // Draws the scene as DrawFrame would show it now, into the canvas, and returns its
    // pixels (RGBA rows, top first); empty when they cannot be read.
    std::vector<uint8_t> CaptureFrame(const Scene& scene);
    // Captures the frame as CaptureFrame does and writes it to a PNG file of the canvas's
    // size; false, with the reason, when it cannot be read or written.
    bool WriteScreenshot(const Scene& scene, const std::string& path, std::string& error);

    static constexpr int REFRESH_FRAMES = SdlWindow::FRAMES_PER_SECOND;

    SdlWindow& Window() { return *m_window; }
    // Frames drawn and presented so far, and frames skipped as unchanged.
    uint64_t GetDrawnFrames() const { return m_iDrawnFrames; }
    uint64_t GetSkippedFrames() const { return m_iSkippedFrames; }
    SceneRenderer& Renderer() { return *m_renderer; }
    const FontSet& Fonts() const { return *m_fonts; }
    bool IsScreenshotWritten() const { return isScreenshotWritten; }

private:
    SdlFrontEnd() = default;
    // The signature of what a frame would show now, with the window's size.
    uint64_t FrameSignatureNow(const Scene& scene);

    Options m_options;
    bool isSdl = false;
    bool isTtf = false;
    std::unique_ptr<SdlWindow> m_window;
    SpriteRegistry m_sprites;
    ClipBank m_clips;
    std::unique_ptr<FontSet> m_fonts;
    std::unique_ptr<SceneRenderer> m_renderer;
    SdlInput m_input;
    ScreenShake m_shake;
    bool isScreenshotWritten = false;
    std::optional<uint64_t> m_lastSignature; // of the picture the window shows
    int m_iSinceDrawn = 0;
    uint64_t m_iDrawnFrames = 0;
    uint64_t m_iSkippedFrames = 0;
};

} // namespace platform
