#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/SoundBank.h"

namespace platform {
class ClipBank;
}

// Makes the game's sounds a few at a time, so that the first picture need not wait for
// all of them: the ones asked for first, then one per call, or all that are left at once.
class SoundLoader {
public:
    explicit SoundLoader(platform::ClipBank& clips);

    // Makes the sounds with these ids now, in this order.
    void RegisterFirst(const std::vector<std::string>& ids);
    // Puts the sounds with these ids, in this order, at the head of those left.
    void Prefer(const std::vector<std::string>& ids);
    // Makes the next sound left; false when none is.
    bool RegisterNext();
    void RegisterAll();
    bool IsDone() const { return m_iNext >= m_recipes.size(); }

private:
    // Moves the sound `id` to position `to` of those left; false when it is not left.
    bool MoveTo(const std::string& id, std::size_t to);

    platform::ClipBank& m_clips;
    std::vector<SoundRecipe> m_recipes;
    std::size_t m_iNext = 0;
};
