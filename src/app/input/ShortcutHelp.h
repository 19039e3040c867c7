#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

// The keys of the main screen's actions, listed in the help popup as "caption: key" with
// the buttons' own captions, so the list reads in the player's language.
class ShortcutHelp : public platform::Behaviour {
public:
    std::string_view Kind() const override { return "ShortcutHelp"; }

    // Puts the list's label at the bottom of the help popup.
    static ShortcutHelp* Attach(platform::Scene& scene, platform::SceneObject& helpPopup);

protected:
    void OnEnable() override;
};
