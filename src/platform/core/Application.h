#pragma once

namespace platform {

// Requests from the game to the host program: quit, keep the screen awake, screen size.
// The main loop reads them after each frame.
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

private:
    bool isQuitRequested = false;
    bool isKeepScreenOn = false;
    int m_iScreenWidth = 1280;
    int m_iScreenHeight = 720;
    int m_iRequestedWidth = 0;
    int m_iRequestedHeight = 0;
    bool isRequestedFullScreen = false;
};

} // namespace platform
