/*
 * Copies the story's page counter, clamped to the pages that exist, into the owner's image.
 */
#include "app/art/OpeningPageLook.h"

#include <algorithm>

#include "app/ShellSprites.h"
#include "game/shell/OpManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"

void OpeningPageLook::OnFrame() {
    auto* image = Owner().GetComponent<platform::Image>();
    if (story == nullptr || image == nullptr) {
        return;
    }
    const int page = std::clamp(story->m_iState, 0, ShellSprites::OP_PAGES - 1);
    // The shown page starts at -1, so the first frame with a story and an image sets the picture.
    if (page != m_iShownPage) {
        m_iShownPage = page;
        image->sprite = ShellSprites::OpPage(page);
    }
}
