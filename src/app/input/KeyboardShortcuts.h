#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/scene/Behaviour.h"

namespace platform {
class SceneObject;
}

// Keys for the main screen's actions. A key presses the same button a click would, so a
// shortcut does exactly what the click does, and only while that button can be clicked:
// shown, and no popup over the main screen. Escape (the back key) and S (the shake) are
// the input layer's and the game's own.
class KeyboardShortcuts : public platform::Behaviour {
public:
    struct Shortcut {
        std::string_view key;    // as the input layer names it ("Return", "P")
        std::string_view button; // path of the button from the scene's top
    };
    static std::span<const Shortcut> All();
    // The key of the button at that path, or empty when it has none.
    static std::string_view KeyFor(std::string_view buttonPath);

    std::string_view Kind() const override { return "KeyboardShortcuts"; }

protected:
    void OnFrame() override;

private:
    platform::SceneObject* Root() const;
};
