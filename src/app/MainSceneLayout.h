#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"

namespace platform {
class Animator;
class AnimatorController;
class Button;
class Image;
class SceneObject;
class Scene;
class Text;
} // namespace platform

// Small helpers that lay out view elements on the 1280x720 canvas: every element is a
// named object with a rectangle, given by its top-left corner relative to its parent.
class MainSceneLayout {
public:
    explicit MainSceneLayout(platform::Scene& scene) : m_scene(scene) {}

    // The name of entry `idx` of a list field: "popups[1]".
    static std::string ListName(const std::string& field, int idx) {
        return field + "[" + std::to_string(idx) + "]";
    }

    platform::SceneObject* Object(const std::string& name, platform::SceneObject* parent,
                                  const platform::Rect& rect);
    platform::Image* Panel(const std::string& name, platform::SceneObject* parent, const platform::Rect& rect,
                           const platform::Color& color, const std::string& sprite = "");
    // A picture on an object that exists already.
    static platform::Image* AddImage(platform::SceneObject* object, const std::string& sprite,
                                     const platform::Color& color);
    platform::Text* Label(const std::string& name, platform::SceneObject* parent, const platform::Rect& rect,
                          int fontSize, const std::string& text = "");
    // A coloured button with an optional caption label (handed back through `captionLabel`).
    platform::Button* ButtonBox(const std::string& name, platform::SceneObject* parent,
                                const platform::Rect& rect, const platform::Color& color,
                                std::function<void()> onClick, const std::string& caption = "",
                                int fontSize = 20, platform::Text** captionLabel = nullptr);
    platform::Animator* AnimatorOf(platform::SceneObject* object,
                                   std::shared_ptr<const platform::AnimatorController> controller);

private:
    platform::Scene& m_scene;
};
