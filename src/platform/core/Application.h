#pragma once

#include <filesystem>
#include <optional>
#include <utility>

namespace platform {

// Requests from the game to the host program (quit, keep the screen awake, screen size),
// which the main loop reads after each frame, and what the host was told at start-up.
class Application {
public:
    void RequestQuit() { isQuitRequested = true; }
    bool IsQuitRequested() const { return isQuitRequested; }

    void SetKeepScreenOn(bool on) { isKeepScreenOn = on; }
    bool IsKeepScreenOn() const { return isKeepScreenOn; }

    // The screen the game runs on, in pixels; the backend keeps it current.
    int ScreenWidth() const { return m_iScreenWidth; }
    int ScreenHeight() const { return m_iScreenHeight; }
    void SetScreenSize(int width, int height) {
        m_iScreenWidth = width;
        m_iScreenHeight = height;
    }
    // The game asks for a resolution; the desktop keeps its 16:9 letterboxed canvas either way.
    void SetResolution(int width, int height, bool fullScreen) {
        m_iRequestedWidth = width;
        m_iRequestedHeight = height;
        isRequestedFullScreen = fullScreen;
    }
    int RequestedWidth() const { return m_iRequestedWidth; }
    int RequestedHeight() const { return m_iRequestedHeight; }
    bool IsRequestedFullScreen() const { return isRequestedFullScreen; }

    // A new size for the desktop window, in pixels (a preference changed in the game); the
    // backend takes the request once, after the frame that made it.
    struct WindowSize {
        int width = 0;
        int height = 0;
    };
    void RequestWindowSize(int width, int height) { m_windowSizeRequest = WindowSize{width, height}; }
    std::optional<WindowSize> TakeWindowSizeRequest() {
        return std::exchange(m_windowSizeRequest, std::nullopt);
    }

    // Where the save file and settings live as given on the command line; empty means the
    // platform's default folder, which the storage layer resolves.
    const std::filesystem::path& DataFolder() const { return m_dataFolder; }
    void SetDataFolder(std::filesystem::path folder) { m_dataFolder = std::move(folder); }

private:
    bool isQuitRequested = false;
    bool isKeepScreenOn = false;
    int m_iScreenWidth = 1280;
    int m_iScreenHeight = 720;
    int m_iRequestedWidth = 0;
    int m_iRequestedHeight = 0;
    bool isRequestedFullScreen = false;
    std::optional<WindowSize> m_windowSizeRequest;
    std::filesystem::path m_dataFolder;
};

} // namespace platform
