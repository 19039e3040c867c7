/*
 * Keeps drawers and pictures in two separate maps keyed by id, so one id can hold both, and a
 * lookup in one map says nothing about the other.
 */
#include "platform/draw/SpriteRegistry.h"

#include <algorithm>

namespace platform {

void SpriteRegistry::Register(const std::string& id, Drawer drawer) {
    m_drawers[id] = std::move(drawer);
}

void SpriteRegistry::RegisterPicture(const std::string& id, Picture picture) {
    m_pictures[id] = std::move(picture);
}

const SpriteRegistry::Drawer* SpriteRegistry::Find(const std::string& id) const {
    const auto it = m_drawers.find(id);
    // An empty std::function counts as not registered, so a non-null result can be called.
    return it == m_drawers.end() || !it->second ? nullptr : &it->second;
}

const SpriteRegistry::Picture* SpriteRegistry::FindPicture(const std::string& id) const {
    const auto it = m_pictures.find(id);
    return it == m_pictures.end() || !it->second.source ? nullptr : &it->second;
}

std::vector<std::string> SpriteRegistry::Ids() const {
    std::vector<std::string> ids;
    ids.reserve(m_drawers.size() + m_pictures.size());
    for (const auto& [id, drawer] : m_drawers) {
        ids.push_back(id);
    }
    for (const auto& [id, picture] : m_pictures) {
        // An id in both maps was already listed by the first loop.
        if (!m_drawers.contains(id)) {
            ids.push_back(id);
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace platform
