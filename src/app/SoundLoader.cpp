#include "app/SoundLoader.h"

#include <algorithm>

#include "platform/audio/ClipBank.h"

SoundLoader::SoundLoader(platform::ClipBank& clips) : m_clips(clips), m_recipes(SoundBank::Recipes()) {}

void SoundLoader::RegisterFirst(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        const auto it =
            std::find_if(m_recipes.begin() + static_cast<std::ptrdiff_t>(m_iNext), m_recipes.end(),
                         [&id](const SoundRecipe& recipe) { return recipe.id == id; });
        if (it == m_recipes.end()) {
            continue;
        }
        // Moved to the front of what is left, so the rest follow in their own order.
        std::rotate(m_recipes.begin() + static_cast<std::ptrdiff_t>(m_iNext), it, it + 1);
        RegisterNext();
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
