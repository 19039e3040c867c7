#include "app/feel/PressFeedback.h"

#include "platform/core/FrameTime.h"
#include "platform/core/Services.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

void PressFeedback::OnFrame() {
    platform::Scene& scene = Owner().GetScene();
    platform::SceneObject* held = scene.HeldControl();
    m_fShown += GetServices().time->UnscaledDeltaTime();
    if (held != nullptr && held != m_pressed) {
        Release();
        Press(*held);
    } else if (held == nullptr && m_pressed != nullptr && m_fShown >= MIN_SECONDS) {
        Release();
    }
}

void PressFeedback::Press(platform::SceneObject& control) {
    m_pressed = &control;
    m_fShown = 0.0f;
    m_face = control.GetComponent<platform::Image>();
    if (m_face != nullptr) {
        m_faceColor = m_face->color;
        m_pressedColor = {m_faceColor.r * DARKEN, m_faceColor.g * DARKEN, m_faceColor.b * DARKEN,
                          m_faceColor.a};
        m_face->color = m_pressedColor;
    }
    m_iRevision = control.GetScene().DestroyRevision();
    for (std::size_t i = 0; i < control.ChildCount(); ++i) {
        platform::SceneObject* child = control.Child(i);
        if (child->GetComponent<platform::Text>() != nullptr) {
            child->localPosition.y += SINK;
            m_sunk.push_back(child);
        }
    }
}

void PressFeedback::Release() {
    if (m_pressed == nullptr) {
        return;
    }
    // When objects were destroyed since, the button may be gone: let it be.
    if (Owner().GetScene().DestroyRevision() != m_iRevision) {
        m_sunk.clear();
        m_pressed = nullptr;
        m_face = nullptr;
        return;
    }
    // A colour the game set while the button was held is the game's to keep;
    // A new alpha (a dimmed button) is kept with the face's own colour.
    platform::Color& now = m_face != nullptr ? m_face->color : m_faceColor;
    if (now.r == m_pressedColor.r && now.g == m_pressedColor.g && now.b == m_pressedColor.b) {
        now = {m_faceColor.r, m_faceColor.g, m_faceColor.b, now.a};
    }
    for (platform::SceneObject* child : m_sunk) {
        child->localPosition.y -= SINK;
    }
    m_sunk.clear();
    m_pressed = nullptr;
    m_face = nullptr;
}
