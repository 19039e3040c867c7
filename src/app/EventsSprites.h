#pragma once

#include <string>
#include <vector>

namespace platform {
class SpriteRegistry;
}

// The pictures of the random events and the settings: drawn light, so that each view's
// colour tints them.
class EventsSprites {
public:
    static constexpr const char* UFO = "event/ufo";
    static constexpr const char* HERO = "event/hero";
    static constexpr const char* CUBE = "event/cube";
    static constexpr const char* CANNON = "event/cannon";
    static constexpr const char* SHELL = "event/shell";
    static constexpr const char* REPAIR = "event/repair";
    static constexpr const char* TOUCH = "event/touch";
    static constexpr const char* CHECK = "icon/check";
    // Every id registered by Register.
    static std::vector<std::string> Ids();

    static void Register(platform::SpriteRegistry& sprites);
};
