#pragma once

#include "platform/scene/Behaviour.h"

// The desktop's interface scale: how large the window opens, in percent of the 1280x720
// canvas. It is a preference of this computer, so it lives in the key-value settings
// beside the save, never in the game record. "-" and "=" step it; the window takes the new
// size at the next start (until then the window can be dragged to any size, letterboxed).
class UiScale : public platform::Behaviour {
public:
    static constexpr const char* KEY = "ui_scale";
    static constexpr int MIN_PERCENT = 50;
    static constexpr int MAX_PERCENT = 200;
    static constexpr int STEP_PERCENT = 10;
    static constexpr int DEFAULT_PERCENT = 100;

    struct Size {
        int width = 0;
        int height = 0;
    };
    // A stored value brought into range; anything unusable gives the default.
    static int Clamp(int percent);
    static Size WindowSize(int percent);

    std::string_view Kind() const override { return "UiScale"; }

protected:
    void OnFrame() override;
};
