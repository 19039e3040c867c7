#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class Scene;
class SceneObject;
class Text;
} // namespace platform

// A small label by the mouse pointer naming what it rests on: a button of the main screen
// with its key, a mineral, gold or a star wherever one is pictured. It lives on its own
// object drawn over everything.
class HoverHint : public platform::Behaviour {
public:
    std::string_view Kind() const override { return "HoverHint"; }

    // Makes the hint's object (a dark plate with a label) as the last child of the scene top.
    static HoverHint* Attach(platform::Scene& scene);

    // What the hint says over that canvas point, empty when nothing named is there; the
    // rectangle of the thing it names goes to `described` when given.
    std::string HintAt(float x, float y, platform::Rect* described = nullptr) const;
    // The size of the plate that shows `hint`: its text and a margin.
    static platform::Vector2 PlateSize(const std::string& hint);
    // Where a plate of size `plate` goes for a thing at `described`: beside it, never over it.
    static platform::Vector2 PlaceBeside(const platform::Rect& described, const platform::Vector2& plate);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::string PictureNameAt(float x, float y, platform::Rect* described) const;
    // The topmost picture at the point, or null where none shows.
    const platform::SceneObject* TopPictureAt(float x, float y) const;

    struct Target {
        platform::SceneObject* object = nullptr;
        // Read when shown, so captions written later or in another language are current.
        std::function<std::string()> hint;
    };
    std::vector<Target> m_targets;
    struct PictureName {
        std::string sprite;
        std::function<std::string()> name;
    };
    std::vector<PictureName> m_pictureNames;
    platform::Text* m_label = nullptr;
    // Where the pointer was last looked at; while no hint shows, a pointer at rest is not
    // looked at again.
    std::optional<platform::Vector2> m_lastMouse;
    // The topmost picture last found, a walk over the whole scene: it is looked for again
    // when the point moves, objects come or go, something that takes the pointer comes into
    // view, or the picture no longer shows there as it did. Its name is read from it as it is
    // then. Passing effects that take no pointer do not hide it.
    struct PictureSeen {
        platform::Vector2 at;
        std::uint64_t shape = 0;
        std::uint64_t cover = 0;
        const platform::SceneObject* object = nullptr;
        platform::Rect rect;
    };
    mutable std::optional<PictureSeen> m_pictureSeen;
};
