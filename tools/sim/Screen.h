#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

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
    // The first of them named `name`; null when none is drawn.
    const Item* FirstUnder(std::string_view prefix, std::string_view name) const;

    // A number as the game writes it ("1,234", "12.5K", "3.20M"); none for other text.
    static std::optional<double> ReadNumber(std::string_view text);

private:
    // What a look makes of an object: whether it is drawn, and how; its label is read out only
    // when asked for. An entry is kept for the next looks, which read it out anew, so that its
    // texts keep their room.
    struct Entry {
        std::uint64_t look = 0; // the look that read it out
        bool isDrawn = false;
        Item item;
        bool isTextRead = false;
        std::string text;
    };
    // Whether an object is drawn, and the part of the canvas the scroll views holding it
    // leave visible (none outside any view), as the draw list works them out.
    struct Reach {
        bool isReached = false;
        std::optional<platform::Rect> clip;
    };
    // Paths hash as the text they are, so that a look up by a view of one builds no string.
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };

    // An object the walk over a part of the tree has yet to visit.
    struct Open {
        const platform::SceneObject* object;
        Reach reach;
    };
    // The path of an object met on a walk from `root`, found at `rootPath`; made only when asked.
    struct PathTo {
        const platform::SceneObject* root;
        std::string_view rootPath;
        const platform::SceneObject* object;
        void operator()(std::string& path) const;
    };

    bool IsSceneRoot(const platform::SceneObject& object) const;
    Reach ReachOf(const platform::SceneObject& object) const;
    // The object as the look sees it, `reach` saying whether and how it is drawn, and whether
    // this look had not seen it before (its item, if drawn, then waits for its path).
    std::pair<Entry&, bool> Describe(const platform::SceneObject& object, const Reach& reach) const;
    Entry* FindEntry(std::string_view path) const;
    // Calls `visit(object, reach, path)` for the shown objects inside the one at `prefix`, in
    // tree order, until it returns true.
    template <class Visit> void Walk(std::string_view prefix, const Visit& visit) const;

    const platform::Scene* m_scene = nullptr;
    // What has been read out, by object (this look's entries are those of `m_look`), and the
    // objects found by path (null where there is none), since the tree took the shape `m_shape`.
    mutable std::unordered_map<const platform::SceneObject*, Entry> m_read;
    std::uint64_t m_look = 0;
    std::uint64_t m_shape = 0;
    mutable std::unordered_map<std::string, const platform::SceneObject*, PathHash, std::equal_to<>> m_found;
};
