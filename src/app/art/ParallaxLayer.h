#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace platform {
class SpriteRenderer;
} // namespace platform

// A layer of the backdrop that scrolls with the ground at its own speed, so the layers part
// as the drill goes down: each frame the owner's sprite takes the followed sprite's texture
// offset times `share`, and the picture paired with the followed one's picture (so the
// layer changes with the planet).
class ParallaxLayer : public platform::Behaviour {
public:
    std::string_view Kind() const override { return "ParallaxLayer"; }

    const platform::SpriteRenderer* follow = nullptr;
    // Of the followed offset, in the owner's texture: the speed on screen relative to the
    // followed sprite's, times the followed sprite's height over the owner's.
    float share = 1.0f;
    // The followed sprite's picture, then the owner's picture for it.
    std::vector<std::pair<std::string, std::string>> looks;

protected:
    void OnFrame() override;
};
