#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
class Text;
}

// The desktop's interface scale: how large the window is, in percent of the 1280x720
// canvas. It is a preference of this computer, so it lives in the key-value settings
// beside the save, never in the game record. "-" and "=" step it, as do the buttons of its
// row in the settings popup; the window takes the new size at once, and opens at it next
// time (the window can still be dragged to any size, letterboxed).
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

    // The label of the settings row that shows the scale, as "120%".
    platform::Text* textUiScale = nullptr;

    // The scale in use: the stored one, in range.
    int Percent() const;
    // Moves the scale by `delta` percent within its range, stores it, shows it and asks the
    // window for its new size; nothing happens at either end of the range.
    void Step(int delta);

    std::string_view Kind() const override { return "UiScale"; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ShowPercent();
};
