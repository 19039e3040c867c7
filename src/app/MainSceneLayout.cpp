/*
 * Creates scene objects and attaches the components that make them panels, labels, buttons or
 * animated parts. The helpers build on each other: Object places the rectangle, Panel adds an
 * image to it, and ButtonBox adds a button and caption to a panel. The pointers returned refer to
 * components, so their object is reached through Owner().
 */
#include "app/MainSceneLayout.h"

#include "app/art/SpriteIds.h"

#include "platform/scene/Animator.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

platform::SceneObject* MainSceneLayout::Object(const std::string& name, platform::SceneObject* parent,
                                               const platform::Rect& rect) {
    platform::SceneObject* object = m_scene.CreateObject(name, parent);
    // A pivot of zero makes localPosition the top-left corner; with another pivot every rectangle
    // laid out here would shift.
    object->pivot = {0.0f, 0.0f};
    object->localPosition = {rect.x, rect.y, 0.0f};
    object->size = {rect.w, rect.h};
    return object;
}

platform::Image* MainSceneLayout::Panel(const std::string& name, platform::SceneObject* parent,
                                        const platform::Rect& rect, const platform::Color& color,
                                        const std::string& sprite) {
    return AddImage(Object(name, parent, rect), sprite, color);
}

platform::Image* MainSceneLayout::AddImage(platform::SceneObject* object, const std::string& sprite,
                                           const platform::Color& color) {
    platform::Image* image = object->AddComponent<platform::Image>();
    image->color = color;
    image->sprite = sprite;
    return image;
}

platform::Text* MainSceneLayout::Label(const std::string& name, platform::SceneObject* parent,
                                       const platform::Rect& rect, int fontSize, const std::string& text) {
    platform::Text* label = Object(name, parent, rect)->AddComponent<platform::Text>();
    label->SetFontSize(fontSize);
    label->SetText(text);
    return label;
}

platform::Button* MainSceneLayout::ButtonBox(const std::string& name, platform::SceneObject* parent,
                                             const platform::Rect& rect, const platform::Color& color,
                                             std::function<void()> onClick, const std::string& caption,
                                             int fontSize, platform::Text** captionLabel) {
    // A colour with alpha 0 leaves out the button sprite, which gives an invisible click area. The
    // button goes on the image's own object, so both share one rectangle.
    platform::Image* image = Panel(name, parent, rect, color, color.a > 0.0f ? SpriteIds::BUTTON : "");
    platform::Button* button = image->Owner().AddComponent<platform::Button>();
    button->onClick = std::move(onClick);
    if (!caption.empty()) {
        // The caption is a child of the button, so {0, 0} is the button's corner and the label
        // covers its whole area.
        platform::Text* label = Label("caption", &image->Owner(), {0, 0, rect.w, rect.h}, fontSize, caption);
        // Written just when a caption is created; with an empty caption the caller's pointer keeps
        // its old value, so initialise it first.
        if (captionLabel) {
            *captionLabel = label;
        }
    }
    return button;
}

platform::Animator*
MainSceneLayout::AnimatorOf(platform::SceneObject* object,
                            std::shared_ptr<const platform::AnimatorController> controller) {
    platform::Animator* animator = object->AddComponent<platform::Animator>();
    animator->SetController(std::move(controller));
    return animator;
}
