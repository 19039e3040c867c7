#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

// Makes buttons feel pressed: while a finger holds one, and for a moment after a quick
// tap, its face darkens and its caption sinks a little. Only the look changes: the
// button's rectangle, and so where it takes presses, stays as it is.
class PressFeedback : public platform::Behaviour {
public:
    static constexpr float MIN_SECONDS = 0.12f;
    static constexpr float SINK = 3.0f;   // canvas pixels the caption goes down
    static constexpr float DARKEN = 0.8f; // share of the face's brightness kept

    // The button shown pressed now; null when none.
    const platform::SceneObject* Pressed() const { return m_pressed; }

    std::string_view Kind() const override { return "PressFeedback"; }

protected:
    void OnFrame() override;
    void OnDisable() override { Release(); }

private:
    void Press(platform::SceneObject& control);
    void Release();

    platform::SceneObject* m_pressed = nullptr;
    platform::Image* m_face = nullptr;
    platform::Color m_faceColor;
    platform::Color m_pressedColor;
    std::vector<platform::SceneObject*> m_sunk;
    float m_fShown = 0.0f;
    std::uint64_t m_iRevision = 0;
};
