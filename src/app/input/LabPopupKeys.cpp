/*
 * Gives the lab popup its keys, polled each frame while the popup is active: a digit runs a tab's
 * click handler and ends the frame's work, otherwise an arrow moves the selection of whichever
 * page is showing.
 */
#include "app/input/LabPopupKeys.h"

#include <string>

#include "game/labs/LabManager.h"
#include "game/world/GameManager.h"
#include "platform/core/InputState.h"
#include "platform/core/Services.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr int LAB_CNT = 20;
constexpr int MINERAL_CNT = 18;

// Wraps at both ends. The remainder of a negative number is negative in C++, hence the added cnt:
// from 0 by -1 of 20, -1 becomes 19; from 19 by 1, 20 becomes 0.
int Step(int idx, int by, int cnt) {
    return ((idx + by) % cnt + cnt) % cnt;
}

} // namespace

void LabPopupKeys::OnFrame() {
    LabManager* labs = LabManager::instance;
    const GameManager* gm = GameManager::instance;
    // The size is tested first, so the popup is indexed only when it exists.
    if (!labs || !gm || gm->popups.size() <= GameManager::POPUP_LAB ||
        !gm->popups[GameManager::POPUP_LAB]->ActiveInHierarchy()) {
        return;
    }
    const platform::InputState& input = *GetServices().input;
    for (size_t page = 0; page < labs->menus.size(); ++page) {
        if (input.GetKeyDown(std::to_string(page + 1))) {
            platform::Button* tab = labs->menus[page]->Owner().GetComponent<platform::Button>();
            if (tab && tab->onClick) {
                tab->onClick();
            }
            return;
        }
    }
    // Right wins when both arrows go down in one frame.
    const int by = input.GetKeyDown("Right") ? 1 : input.GetKeyDown("Left") ? -1 : 0;
    if (by == 0 || labs->labGrp.size() < LabManager::PAGE_CNT) {
        return;
    }
    if (labs->labGrp[LabManager::PAGE_LIST]->ActiveInHierarchy()) {
        labs->OnClickLabBase(Step(labs->labBase.m_iSelectIdx, by, LAB_CNT));
    } else if (labs->labGrp[LabManager::PAGE_MINERAL]->ActiveInHierarchy()) {
        labs->SelectMineral(Step(labs->labMineral.m_iSelectIdx, by, MINERAL_CNT));
    }
}
