/*
 * Scales the followed sprite's texture offset into the owner's each frame, then looks up the
 * owner's picture in the pair list.
 */
#include "app/art/ParallaxLayer.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"

void ParallaxLayer::OnFrame() {
    auto* own = Owner().GetComponent<platform::SpriteRenderer>();
    if (own == nullptr || follow == nullptr) {
        return;
    }
    own->textureOffset = {follow->textureOffset.x * share, follow->textureOffset.y * share};
    // The first matching pair wins; without one the owner keeps its picture.
    for (const auto& [followed, shown] : looks) {
        if (followed == follow->sprite) {
            if (own->sprite != shown) {
                own->sprite = shown;
            }
            return;
        }
    }
}
