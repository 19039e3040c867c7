/*
 * Turns animator layer weights into a sprite name. OnFrame leaves early when neither the animator
 * nor its weights revision has changed, and again when the level comes out the same; ShownLevel
 * bypasses that cache and reads the weights afresh.
 */
#include "app/art/LevelLook.h"

#include "app/art/SpriteIds.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"

namespace {

int HighestShownLayer(const platform::Animator* animator) {
    if (!animator) {
        return 0;
    }
    // Searching from the top makes the first hit the highest: weights 1, 0.7, 0.5, 0.2 give 2.
    for (int layer = animator->LayerCount() - 1; layer > 0; --layer) {
        if (animator->GetLayerWeight(layer) >= 0.5f) {
            return layer;
        }
    }
    return 0;
}

} // namespace

int LevelLook::ShownLevel() const {
    return HighestShownLayer(Owner().GetComponent<platform::Animator>());
}

void LevelLook::OnFrame() {
    bool isStale = m_iShownLevel < 0;
    const std::size_t count = Owner().Components().size();
    if (count != m_iComponentCnt) {
        m_iComponentCnt = count;
        platform::Animator* animator = Owner().GetComponent<platform::Animator>();
        // A different animator could carry the same revision number, so the change itself must
        // force a new look.
        isStale = isStale || animator != m_animator;
        m_animator = animator;
    }
    const std::uint64_t revision = m_animator ? m_animator->WeightsRevision() : 0;
    if (!isStale && revision == m_iWeightsRevision) {
        return;
    }
    m_iWeightsRevision = revision;
    const int level = HighestShownLayer(m_animator);
    if (level == m_iShownLevel) {
        return;
    }
    m_iShownLevel = level;
    const std::string sprite = SpriteIds::Level(base, level);
    // A SpriteRenderer takes precedence; an Image is used only without one.
    if (auto* renderer = Owner().GetComponent<platform::SpriteRenderer>()) {
        if (renderer->sprite != sprite) {
            renderer->sprite = sprite;
        }
    } else if (auto* image = Owner().GetComponent<platform::Image>()) {
        if (image->sprite != sprite) {
            image->sprite = sprite;
        }
    }
}
