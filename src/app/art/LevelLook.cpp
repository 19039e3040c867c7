#include "app/art/LevelLook.h"

#include "app/art/SpriteIds.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"

int LevelLook::ShownLevel() const {
    const auto* animator = Owner().GetComponent<platform::Animator>();
    if (!animator) {
        return 0;
    }
    for (int layer = animator->LayerCount() - 1; layer > 0; --layer) {
        if (animator->GetLayerWeight(layer) >= 0.5f) {
            return layer;
        }
    }
    return 0;
}

void LevelLook::OnFrame() {
    const int level = ShownLevel();
    if (level == m_iShownLevel) {
        return;
    }
    m_iShownLevel = level;
    const std::string sprite = SpriteIds::Level(base, level);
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
