#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The game window: a 16:9 logical canvas of 1280x720 scaled into a resizable window with
// black bars where the shapes differ, full screen on request, the screen saver held off
// and frames paced to 60 per second.
class SdlWindow {
public:
    static constexpr int CANVAS_WIDTH = 1280;
    static constexpr int CANVAS_HEIGHT = 720;
    static constexpr int FRAMES_PER_SECOND = 60;

    struct Options {
        std::string title = "Stratovex";
        int width = CANVAS_WIDTH;
        int height = CANVAS_HEIGHT;
        bool isVsync = true;
        bool isPaced = true; // sleep out the rest of each 1/60 s
    };

    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Needs SDL's video subsystem; false with a message when no window can be made.
    bool Open(const Options& options, std::string& error);

    SDL_Window* GetWindow() const { return m_window; }
    SDL_Renderer* GetRenderer() const { return m_renderer; }
    bool IsFullscreen() const;
    void ToggleFullscreen();
    // The windowed size, kept within the screen's usable area at the canvas's shape; a
    // maximised window is restored first. In full screen it is the size to return to.
    void Resize(int width, int height);
    // Where the canvas sits inside the window, in window pixels.
    SDL_Rect GetCanvasRect() const;

    // Starts a frame: clears the bars beside the canvas; clearing the canvas is left to what
    // draws it, which knows what it paints over. With toTexture the frame is drawn into an
    // off-screen canvas instead, to be read back after drawing.
    void BeginFrame(bool toTexture);
    // Canvas pixels as RGBA rows, top first; only valid in a frame begun with toTexture.
    std::vector<uint8_t> ReadCanvas() const;
    // Shows the frame and waits out the rest of the frame time. Given `changed`, the rectangles
    // where a frame drawn straight into the window's surface changed it, only those are shown.
    void EndFrame(const std::vector<SDL_Rect>* changed = nullptr);
    // Keeps the picture shown and only waits out the frame time, for a frame that would
    // draw the same picture again.
    void SkipFrame();
    // Whether the window was resized, shown again or exposed since last asked, so that what
    // was drawn into it before may be gone.
    bool TakeSurfaceLost();
    bool IsSurfaceLost() const { return isSurfaceLost; }

private:
    // Shrinks a size, keeping its shape, to what the window's display can show.
    void FitToDisplay(int& width, int& height) const;
    void WaitOutFrame();
    static int WatchWindowEvents(void* self, SDL_Event* event);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_canvas = nullptr;
    bool isToTexture = false;
    bool isPaced = true;
    bool isSurfaceLost = true;
    bool isWatching = false;
    uint64_t m_iFrameStart = 0;
};

} // namespace platform
