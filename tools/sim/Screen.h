#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/scene/DrawList.h"

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

// What the player sees at one moment: the objects drawn this frame, each with the part of the
// canvas it covers and the text of its label, found by its path of names as the scene dump
// writes it. The player decides from this alone, and from the record it may read. Only what
// the player asks about is read out of the scene, so a look stays cheap.
class Screen {
public:
    struct Item {
        std::string path;
        platform::Rect rect;
        std::string text;
        // The picture an image shows; empty for other objects.
        std::string sprite;
        bool isButton = false;
        const platform::SceneObject* object = nullptr;
    };

    // Looks at the scene as drawn now; the scene must outlive the look's questions, and the
    // answers hold until the next look.
    void Look(const platform::Scene& scene);

    // A drawn object by its path; null when it is not drawn.
    const Item* Find(std::string_view path) const;
    bool IsShown(std::string_view path) const { return Find(path) != nullptr; }
    // The label of a shown object; empty when it is not shown.
    const std::string& TextOf(std::string_view path) const;
    // The middle of a shown object's visible part, where a finger taps it.
    std::optional<platform::Vector2> Centre(std::string_view path) const;
    // The middle of a shown object when a finger there would reach it, not something drawn
    // over it.
    std::optional<platform::Vector2> Reachable(std::string_view path) const;
    // A finger at that point would press the object or something inside it.
    bool Reaches(const platform::Vector2& at, std::string_view path) const;
    // The drawn objects inside the one at `prefix` (a path ending in '/'), in tree order.
    std::vector<const Item*> Under(std::string_view prefix) const;

    // A number as the game writes it ("1,234", "12.5K", "3.20M"); none for other text.
    static std::optional<double> ReadNumber(std::string_view text);

private:
    const Item* Describe(const platform::SceneObject& object, std::string path) const;

    const platform::Scene* m_scene = nullptr;
    // Which objects are drawn, and the canvas part their scroll views leave visible, worked
    // out only for the objects asked about.
    std::optional<platform::DrawList::Lookup> m_drawn;
    // What has been read out this look, by path; none for paths that show nothing.
    mutable std::unordered_map<std::string, std::optional<Item>> m_read;
};
