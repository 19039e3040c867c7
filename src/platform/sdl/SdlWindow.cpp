#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// True when the renderer draws through OpenGL emulated on the CPU (Mesa's llvmpipe or
// softpipe, as under Xvfb): SDL's own software renderer is then several times faster.
bool IsEmulatedGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    const unsigned char* name = getString != nullptr ? getString(GL_RENDERER_NAME) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const char* text = reinterpret_cast<const char*>(name);
    return std::strstr(text, "llvmpipe") != nullptr || std::strstr(text, "softpipe") != nullptr ||
           std::strstr(text, "Software Rasterizer") != nullptr;
}

// Whether the machine has a device OpenGL could draw with. Without one (a server, a container)
// OpenGL could only be emulated on the CPU, so the software renderer is taken without loading
// the GL libraries, which map and allocate some 90 MB that are never freed.
bool HasGraphicsDevice() {
#ifdef __linux__
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidia0", error)) {
        return true;
    }
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) {
            return true;
        }
    }
    return false;
#else
    return true;
#endif
}

} // namespace

namespace platform {

SdlWindow::~SdlWindow() {
    if (isWatching) {
        SDL_DelEventWatch(&SdlWindow::WatchWindowEvents, this);
    }
    if (m_canvas != nullptr) {
        SDL_DestroyTexture(m_canvas);
    }
    if (m_renderer != nullptr) {
        SDL_DestroyRenderer(m_renderer);
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
    }
}

bool SdlWindow::Open(const Options& options, std::string& error) {
    isPaced = options.isPaced;
    // Keep smooth scaling of the canvas on big windows.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // With the software renderer, show frames through X's shared memory rather than a GL
    // texture: on a machine without a GPU that is several times faster.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, flags);
    if (m_window == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(m_window, CANVAS_WIDTH / 4, CANVAS_HEIGHT / 4);
    // A size stored on a larger screen opens fitted to this one, as a changed size is.
    int width = options.width;
    int height = options.height;
    FitToDisplay(width, height);
    if (width != options.width || height != options.height) {
        SDL_SetWindowSize(m_window, width, height);
        SDL_SetWindowPosition(m_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    const Uint32 rendererFlags =
        SDL_RENDERER_TARGETTEXTURE | (options.isVsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    const char* chosen = std::getenv("SDL_RENDER_DRIVER");
    const bool isChosen = chosen != nullptr && *chosen != '\0';
    if (!isChosen && !HasGraphicsDevice()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    m_renderer = SDL_CreateRenderer(m_window, -1, rendererFlags);
    // With a device, OpenGL may still turn out to be emulated (a virtual machine, a remote
    // display); its libraries then stay loaded, but the faster renderer is used.
    if (m_renderer != nullptr && !isChosen && IsEmulatedGl(m_renderer)) {
        SDL_DestroyRenderer(m_renderer);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        m_renderer = SDL_CreateRenderer(m_window, -1, rendererFlags);
    }
    if (m_renderer == nullptr) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RenderSetLogicalSize(m_renderer, CANVAS_WIDTH, CANVAS_HEIGHT);
    m_canvas = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, CANVAS_WIDTH,
                                 CANVAS_HEIGHT);
    if (m_canvas == nullptr) {
        error = std::string("cannot create the canvas texture: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_AddEventWatch(&SdlWindow::WatchWindowEvents, this);
    isWatching = true;
    // An idle game is watched more than touched: keep the screen on.
    SDL_DisableScreenSaver();
    m_iFrameStart = SDL_GetPerformanceCounter();
    return true;
}

bool SdlWindow::IsFullscreen() const {
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::ToggleFullscreen() {
    isSurfaceLost = true;
    SDL_SetWindowFullscreen(m_window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::FitToDisplay(int& width, int& height) const {
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(m_window);
    if (display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const double fit =
            std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
        width = std::max(static_cast<int>(width * fit), 1);
        height = std::max(static_cast<int>(height * fit), 1);
    }
}

void SdlWindow::Resize(int width, int height) {
    FitToDisplay(width, height);
    isSurfaceLost = true;
    if ((SDL_GetWindowFlags(m_window) & SDL_WINDOW_MAXIMIZED) != 0) {
        SDL_RestoreWindow(m_window);
    }
    SDL_SetWindowSize(m_window, width, height);
}

SDL_Rect SdlWindow::GetCanvasRect() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    // Largest 16:9 rectangle that fits, centred.
    SDL_Rect r{0, 0, w, h};
    if (static_cast<int64_t>(w) * CANVAS_HEIGHT > static_cast<int64_t>(h) * CANVAS_WIDTH) {
        r.w = static_cast<int>(static_cast<int64_t>(h) * CANVAS_WIDTH / CANVAS_HEIGHT);
        r.x = (w - r.w) / 2;
    } else {
        r.h = static_cast<int>(static_cast<int64_t>(w) * CANVAS_HEIGHT / CANVAS_WIDTH);
        r.y = (h - r.h) / 2;
    }
    return r;
}

void SdlWindow::BeginFrame(bool toTexture) {
    isToTexture = toTexture;
    SDL_SetRenderTarget(m_renderer, toTexture ? m_canvas : nullptr);
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    const SDL_Rect canvas = GetCanvasRect();
    if (!toTexture && (canvas.x != 0 || canvas.y != 0 || canvas.w != w || canvas.h != h)) {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer); // the bars
    }
}

std::vector<uint8_t> SdlWindow::ReadCanvas() const {
    std::vector<uint8_t> pixels;
    if (!isToTexture) {
        return pixels;
    }
    pixels.resize(static_cast<size_t>(CANVAS_WIDTH) * CANVAS_HEIGHT * 4);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), CANVAS_WIDTH * 4) !=
        0) {
        pixels.clear();
    }
    return pixels;
}

void SdlWindow::EndFrame(const std::vector<SDL_Rect>* changed) {
    if (isToTexture) {
        SDL_SetRenderTarget(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        SDL_RenderCopy(m_renderer, m_canvas, nullptr, nullptr);
        isToTexture = false;
    } else if (changed != nullptr) {
        // Presenting would send the whole surface to the display every frame; what is queued
        // is drawn first, then only the changed rectangles go.
        SDL_RenderFlush(m_renderer);
        if (changed->empty() ||
            SDL_UpdateWindowSurfaceRects(m_window, changed->data(), static_cast<int>(changed->size())) == 0) {
            WaitOutFrame();
            return;
        }
    }
    SDL_RenderPresent(m_renderer);
    WaitOutFrame();
}

int SdlWindow::WatchWindowEvents(void* self, SDL_Event* event) {
    auto* window = static_cast<SdlWindow*>(self);
    if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(window->m_window)) {
        switch (event->window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            window->isSurfaceLost = true;
            break;
        default:
            break;
        }
    }
    return 0;
}

bool SdlWindow::TakeSurfaceLost() {
    const bool isLost = isSurfaceLost;
    isSurfaceLost = false;
    return isLost;
}

void SdlWindow::SkipFrame() {
    WaitOutFrame();
}

void SdlWindow::WaitOutFrame() {
    if (isPaced) {
        const uint64_t frequency = SDL_GetPerformanceFrequency();
        const uint64_t frameTicks = frequency / FRAMES_PER_SECOND;
        const uint64_t elapsed = SDL_GetPerformanceCounter() - m_iFrameStart;
        if (elapsed < frameTicks) {
            SDL_Delay(static_cast<Uint32>((frameTicks - elapsed) * 1000 / frequency));
        }
    }
    m_iFrameStart = SDL_GetPerformanceCounter();
}

} // namespace platform
