/*
 * Compares the backdrop's visibility with the last known state and moves the panels when it
 * changes; a null backdrop counts as no popup.
 */
#include "app/TutorialPlacement.h"

#include "platform/scene/SceneObject.h"

void TutorialPlacement::OnFrame() {
    const bool overPopup = popupBackdrop != nullptr && popupBackdrop->ActiveInHierarchy();
    if (overPopup == isOverPopup) {
        return;
    }
    isOverPopup = overPopup;
    for (platform::SceneObject* panel : panels) {
        panel->localPosition.y = overPopup ? OVER_POPUP_Y : MAIN_SCREEN_Y;
    }
}
