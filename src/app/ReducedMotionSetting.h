#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
class SceneObject;
}

// The player's wish for less movement and flashing on screen, a preference of this computer
// kept in the key-value settings beside the save. While it is on, the picture does not shake,
// flashing clips hold still, and the effects leave out their particles and rising numbers.
class ReducedMotionSetting : public platform::Behaviour {
public:
    static constexpr const char* KEY = "reduced_motion";
    static constexpr const char* ON = "on";
    static constexpr const char* OFF = "off";

    // The switch's check mark, shown while the setting is on.
    platform::SceneObject* checkMark = nullptr;

    // On only when "on" is stored; nothing or anything else stored counts as off.
    bool IsOn() const;
    // Turns it over, stores it and applies it at once.
    void Toggle();

    std::string_view Kind() const override { return "ReducedMotionSetting"; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void Apply();
};
