#include "platform/draw/SpriteRegistry.h"

namespace platform {

void SpriteRegistry::Register(const std::string& id, Drawer drawer) {
    m_drawers[id] = std::move(drawer);
}

const SpriteRegistry::Drawer* SpriteRegistry::Find(const std::string& id) const {
    const auto it = m_drawers.find(id);
    return it == m_drawers.end() || !it->second ? nullptr : &it->second;
}

} // namespace platform
