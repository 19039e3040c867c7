#pragma once

#include <array>

#include "platform/scene/Behaviour.h"

namespace platform {
class Scene;
class SceneObject;
class Text;
} // namespace platform

// Every key of the game, listed in the help popup under a heading as "name: key" in three
// columns: the main screen's buttons by their own captions, then the keys without a
// button (back, shake, full screen, interface size), so the list reads in the player's
// language.
class ShortcutHelp : public platform::Behaviour {
public:
    static constexpr int COLUMNS = 3;

    std::string_view Kind() const override { return "ShortcutHelp"; }

    // Puts the heading and the columns at the bottom of the help popup.
    static ShortcutHelp* Attach(platform::Scene& scene, platform::SceneObject& helpPopup);

protected:
    void OnEnable() override;

private:
    platform::Text* m_heading = nullptr;
    std::array<platform::Text*, COLUMNS> m_columns{};
};
