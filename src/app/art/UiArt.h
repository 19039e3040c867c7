#pragma once

namespace platform {
class SpriteRegistry;
}

// Buttons, popup frames, panels and tabs. They are drawn in light greys so the image
// colour tints them: one drawing serves every button colour.
class UiArt {
public:
    static void Register(platform::SpriteRegistry& sprites);
};
