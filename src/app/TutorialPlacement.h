#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace platform {
class SceneObject;
}

// Keeps the tutorial's panels clear of what they talk about: on the main screen they sit in
// a strip under the top bar; while a popup is open, whose title that strip would hide, they
// move down over the dimmed mineral bar.
class TutorialPlacement : public platform::Behaviour {
public:
    static constexpr float MAIN_SCREEN_Y = 66.0f;
    static constexpr float OVER_POPUP_Y = 644.0f;

    std::vector<platform::SceneObject*> panels;
    // The backdrop shown under every open popup.
    platform::SceneObject* popupBackdrop = nullptr;

    std::string_view Kind() const override { return "TutorialPlacement"; }

protected:
    void OnFrame() override;

private:
    bool isOverPopup = false;
};
