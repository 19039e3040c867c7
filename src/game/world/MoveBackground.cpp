/*
 * Scrolls the sprite's texture, not the object: offset drops by speed times frame time, and keeps
 * doing so even without a SpriteRenderer.
 */
#include "game/world/MoveBackground.h"

#include "platform/core/FrameTime.h"
#include "platform/core/Services.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"

void MoveBackground::OnCreate() {
    currentMaterial = Owner().GetComponent<platform::SpriteRenderer>();
}

void MoveBackground::OnFrame() {
    offset -= speed * GetServices().time->DeltaTime();
    if (currentMaterial) {
        currentMaterial->textureOffset = {0.0f, offset};
    }
}
