#include "app/input/KeyboardShortcuts.h"

#include <array>

#include "game/world/GameManager.h"
#include "platform/core/InputState.h"
#include "platform/core/Services.h"
#include "platform/scene/Button.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr std::array<KeyboardShortcuts::Shortcut, 11> SHORTCUTS{{
    {"Space", "HUD/Button_TouchScreen"},
    {"Return", "HUD/animSelling"},
    {"P", "HUD/Menu/Button_PlanetMove"},
    {"T", "HUD/Menu/Button_Store"},
    {"L", "HUD/Menu/Button_Lab"},
    {"Q", "HUD/Menu/Button_Quest"},
    {"H", "HUD/Menu/Button_Help"},
    {"O", "HUD/Button_Setup"},
    {"U", "HUD/Button_UpgradeShip"},
    {"F", "HUD/Button_UpgradeFactory"},
    {"C", "HUD/Button_UpgradeCargo"},
}};

} // namespace

std::span<const KeyboardShortcuts::Shortcut> KeyboardShortcuts::All() {
    return SHORTCUTS;
}

std::string_view KeyboardShortcuts::KeyFor(std::string_view buttonPath) {
    for (const Shortcut& s : SHORTCUTS) {
        if (s.button == buttonPath) {
            return s.key;
        }
    }
    return {};
}

platform::SceneObject* KeyboardShortcuts::Root() const {
    return &Owner().GetScene().Root();
}

void KeyboardShortcuts::OnFrame() {
    const platform::InputState& input = *GetServices().input;
    const GameManager* gm = GameManager::instance;
    // A popup's backdrop takes the clicks meant for the main screen; so do the keys.
    if (gm == nullptr || (gm->panel_Popup != nullptr && gm->panel_Popup->ActiveInHierarchy())) {
        return;
    }
    for (const Shortcut& s : SHORTCUTS) {
        if (!input.GetKeyDown(s.key)) {
            continue;
        }
        platform::SceneObject* object = Root()->Find(s.button);
        platform::Button* button = object ? object->GetComponent<platform::Button>() : nullptr;
        if (button && object->ActiveInHierarchy() && button->interactable && button->onClick) {
            button->onClick();
        }
    }
}
