/*
 * Turns the recipe list into registered clips in an order that can still change on the way.
 * Recipes before m_iNext are done and those from it on are left; reordering touches just the
 * second part, and RegisterNext renders the recipe at m_iNext and moves that boundary on by one.
 */
#include "app/SoundLoader.h"

#include <algorithm>

#include "platform/audio/ClipBank.h"

SoundLoader::SoundLoader(platform::ClipBank& clips) : m_clips(clips), m_recipes(SoundBank::Recipes()) {}

bool SoundLoader::MoveTo(const std::string& id, std::size_t to) {
    const auto it = std::find_if(m_recipes.begin() + static_cast<std::ptrdiff_t>(m_iNext), m_recipes.end(),
                                 [&id](const SoundRecipe& recipe) { return recipe.id == id; });
    if (it == m_recipes.end()) {
        return false;
    }
    // The others keep their own order behind it.
    const auto at = m_recipes.begin() + static_cast<std::ptrdiff_t>(to);
    // Rotating by one brings the found recipe to the front of the range: with A B C D left, D
    // wanted at position 1 gives A D B C.
    if (it >= at) {
        std::rotate(at, it, it + 1);
    }
    return true;
}

void SoundLoader::RegisterFirst(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (MoveTo(id, m_iNext)) {
            RegisterNext();
        }
    }
}

void SoundLoader::Prefer(const std::vector<std::string>& ids) {
    std::size_t to = m_iNext;
    for (const std::string& id : ids) {
        if (MoveTo(id, to)) {
            ++to;
        }
    }
}

bool SoundLoader::RegisterNext() {
    if (IsDone()) {
        return false;
    }
    const SoundRecipe& recipe = m_recipes[m_iNext++];
    m_clips.Register(recipe.id, SoundBank::Render(recipe));
    return true;
}

void SoundLoader::RegisterAll() {
    while (RegisterNext()) {
    }
}
