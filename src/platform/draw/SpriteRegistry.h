#pragma once

#include "platform/draw/Painter.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// The game's sprites, by sprite id: vector pictures (SVG source) and procedurally drawn
// ones. For a procedural sprite the game registers one small routine; the renderer calls it
// with a painter mapped onto the sprite's box, so the routine draws in the box
// (0,0)-(width,height) and knows nothing of the screen. A picture registered under an id is
// shown in place of a routine registered under the same id.
class SpriteRegistry {
public:
    using Drawer = std::function<void(Painter& painter, float width, float height)>;
    struct Picture {
        std::string file;                          // where it came from, for messages
        std::shared_ptr<const std::string> source; // shared by every id that shows it
    };

    // Adds a drawer, or replaces the one registered under that id.
    void Register(const std::string& id, Drawer drawer);
    // Adds a picture, or replaces the one registered under that id.
    void RegisterPicture(const std::string& id, Picture picture);
    // Null when no drawer is registered for the id.
    const Drawer* Find(const std::string& id) const;
    // Null when no picture is registered for the id.
    const Picture* FindPicture(const std::string& id) const;
    // Every id with a drawer or a picture, sorted.
    std::vector<std::string> Ids() const;

private:
    std::unordered_map<std::string, Drawer> m_drawers;
    std::unordered_map<std::string, Picture> m_pictures;
};

} // namespace platform
