#pragma once

#include "platform/draw/Painter.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace platform {

// The procedurally drawn sprites, by sprite id. The game registers one small routine per
// sprite; the renderer calls it with a painter mapped onto the sprite's box, so the
// routine draws in the box (0,0)-(width,height) and knows nothing of the screen.
class SpriteRegistry {
public:
    using Drawer = std::function<void(Painter& painter, float width, float height)>;

    // Adds a drawer, or replaces the one registered under that id.
    void Register(const std::string& id, Drawer drawer);
    // Null when no drawer is registered for the id.
    const Drawer* Find(const std::string& id) const;

private:
    std::unordered_map<std::string, Drawer> m_drawers;
};

} // namespace platform
