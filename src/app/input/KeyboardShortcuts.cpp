/*
 * Turns key presses into clicks on the main screen's buttons, driven by one constant table that
 * pairs a key with a button path. OnFrame finds the button of a pressed key from the scene root
 * and runs its click handler once WouldTakeClick agrees. The static functions work from the same
 * rows to name keys and buttons for other code, and keep no state.
 */
#include "app/input/KeyboardShortcuts.h"

#include <array>

#include "game/data/TextManager.h"
#include "platform/core/InputState.h"
#include "platform/core/Services.h"
#include "platform/scene/Button.h"
#include "platform/scene/HitTest.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

constexpr int SPACE_TEXT = 1288;
constexpr int ENTER_TEXT = 1289;
constexpr int GATHER_TEXT = 1291;
constexpr int SETTINGS_TEXT = 1281;

// A row that leaves out its last fields gets 0 there, which stands for no text id. Each path has
// to match the scene's object names: where Find gives null, the key does nothing and ButtonName is
// empty.
constexpr std::array<KeyboardShortcuts::Shortcut, 11> SHORTCUTS{{
    {"Space", "HUD/Button_TouchScreen", SPACE_TEXT, GATHER_TEXT},
    {"Return", "HUD/animSelling", ENTER_TEXT},
    {"P", "HUD/Menu/Button_PlanetMove"},
    {"T", "HUD/Menu/Button_Store"},
    {"L", "HUD/Menu/Button_Lab"},
    {"Q", "HUD/Menu/Button_Quest"},
    {"H", "HUD/Menu/Button_Help"},
    {"O", "HUD/Button_Setup", 0, SETTINGS_TEXT},
    {"U", "HUD/Button_UpgradeShip"},
    {"F", "HUD/Button_UpgradeFactory"},
    {"C", "HUD/Button_UpgradeCargo"},
}};

} // namespace

std::span<const KeyboardShortcuts::Shortcut> KeyboardShortcuts::All() {
    return SHORTCUTS;
}

// Matches the whole path exactly. The view returned points into the constant table, so it stays
// valid for the whole run.
std::string_view KeyboardShortcuts::KeyFor(std::string_view buttonPath) {
    for (const Shortcut& s : SHORTCUTS) {
        if (s.button == buttonPath) {
            return s.key;
        }
    }
    return {};
}

std::string KeyboardShortcuts::KeyName(const Shortcut& shortcut) {
    if (shortcut.keyText == 0 || TextManager::instance == nullptr) {
        return std::string(shortcut.key);
    }
    return TextManager::instance->GetTextValue(shortcut.keyText);
}

std::string KeyboardShortcuts::ButtonName(const Shortcut& shortcut, const platform::SceneObject& root) {
    const platform::SceneObject* button = root.Find(shortcut.button);
    if (button == nullptr) {
        return {};
    }
    // The caption on show wins over the text table; nameText serves only where the caption child,
    // its Text or its words are missing.
    const platform::SceneObject* captionObject = button->FindChild("caption");
    const platform::Text* caption = captionObject ? captionObject->GetComponent<platform::Text>() : nullptr;
    if (caption && !caption->GetText().empty()) {
        return caption->GetText();
    }
    if (shortcut.nameText == 0 || TextManager::instance == nullptr) {
        return {};
    }
    return TextManager::instance->GetTextValue(shortcut.nameText);
}

platform::SceneObject* KeyboardShortcuts::Root() const {
    return &Owner().GetScene().Root();
}

bool KeyboardShortcuts::WouldTakeClick(const platform::SceneObject& button) const {
    if (!button.ActiveInHierarchy()) {
        return false;
    }
    // Whatever a click on the button's middle would land on: a popup's backdrop, a panel
    // over the whole screen or a blocker takes it, and then the key does nothing either.
    const platform::Rect rect = button.CanvasRect();
    const platform::SceneObject* target =
        platform::HitTest::PointerTarget(Owner().GetScene(), {rect.x + rect.w / 2, rect.y + rect.h / 2});
    // The hit may be a child drawn on the button, such as its caption, so the walk climbs the
    // parents until it meets the button or runs out.
    for (const platform::SceneObject* o = target; o != nullptr; o = o->Parent()) {
        if (o == &button) {
            return true;
        }
    }
    return false;
}

void KeyboardShortcuts::OnFrame() {
    const platform::InputState& input = *GetServices().input;
    // The loop goes on after a press, so two keys going down in one frame are both handled, the
    // second against the scene as the first handler left it.
    for (const Shortcut& s : SHORTCUTS) {
        if (!input.GetKeyDown(s.key)) {
            continue;
        }
        platform::SceneObject* object = Root()->Find(s.button);
        platform::Button* button = object ? object->GetComponent<platform::Button>() : nullptr;
        // A button found implies a non-null object, so the last test can dereference it.
        if (button && button->interactable && button->onClick && WouldTakeClick(*object)) {
            button->onClick();
        }
    }
}
