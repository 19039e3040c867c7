#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/scene/Behaviour.h"

namespace platform {
class SceneObject;
}

// Keys for the main screen's actions. A key presses the same button a click would, so a
// shortcut does exactly what the click does, and only while a click on the button would
// reach it: shown, and nothing (a popup, a full-screen panel, a blocker) over it. Escape (the back key) and S
// (the shake) are the input layer's and the game's own.
class KeyboardShortcuts : public platform::Behaviour {
public:
    struct Shortcut {
        std::string_view key;    // as the input layer names it ("Return", "P")
        std::string_view button; // path of the button from the scene's top
        int keyText = 0;         // text of the key's name as the player reads it; 0: `key` itself
        int nameText = 0;        // text naming a button that shows a picture, not a caption
    };
    static std::span<const Shortcut> All();
    // The key of the button at that path, or empty when it has none.
    static std::string_view KeyFor(std::string_view buttonPath);
    // The key's name in the player's language ("Enter", "엔터", "P").
    static std::string KeyName(const Shortcut& shortcut);
    // What the button is called on screen: its caption, else its name from the text table;
    // empty when it has neither (or is not in the scene).
    static std::string ButtonName(const Shortcut& shortcut, const platform::SceneObject& root);

    std::string_view Kind() const override { return "KeyboardShortcuts"; }

protected:
    void OnFrame() override;

private:
    platform::SceneObject* Root() const;
    // A click on the middle of the button would reach it.
    bool WouldTakeClick(const platform::SceneObject& button) const;
};
