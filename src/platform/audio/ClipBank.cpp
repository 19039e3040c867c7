/*
 * Stores clips in a map by id, stamping each registration, replacements included, with the next
 * serial number.
 */
#include "platform/audio/ClipBank.h"

namespace platform {

void ClipBank::Register(const std::string& id, std::vector<int16_t> pcm) {
    m_clips[id] = {std::move(pcm), m_iNextSerial++};
}

const ClipBank::Clip* ClipBank::Find(const std::string& id) const {
    const auto it = m_clips.find(id);
    return it == m_clips.end() ? nullptr : &it->second;
}

} // namespace platform
