/*
 * Decides anew at each OnEnable whether the sprite is drawn, leaving the object's active state
 * alone.
 */
#include "app/feel/FlashingPicture.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"

void FlashingPicture::OnEnable() {
    if (auto* picture = Owner().GetComponent<platform::SpriteRenderer>()) {
        picture->enabled = !Owner().GetScene().isReducedMotion;
    }
}
