/*
 * Opens the upgrade popup's pages and keeps the visible one current. ShowPopup clears the previous
 * page, then sets the stage, list scroll, comparison line and level locks of the new one from the
 * levels in use. OnFrame afterwards rewrites the visible list and lets FollowPointer preview the
 * row under the pointer. The page index links the parallel lists of tabs, marks, pages and scroll
 * contents, and At turns an index outside a list into null, which the helpers accept.
 */
#include "game/preview/PreviewManager.h"

#include "game/data/GameDataManager.h"
#include "game/economy/EquipKind.h"
#include "game/economy/LevelLocks.h"
#include "game/preview/LevelScroll.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TutorialManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScrollContent.h"

PreviewManager* PreviewManager::instance = nullptr;

namespace {

void PlayEffect(int idx) {
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(idx);
    }
}

void SetStep(int step) {
    if (TutorialManager::instance) {
        TutorialManager::instance->SetStep(step);
    }
}

void Show(platform::SceneObject* object, bool on) {
    if (object) {
        object->SetActive(on);
    }
}

template <typename T> T* At(const std::vector<T*>& list, int idx) {
    return idx >= 0 && idx < static_cast<int>(list.size()) ? list[static_cast<size_t>(idx)] : nullptr;
}

// How far down a list can scroll: its content's height beyond the view.
float ScrollLength(const platform::ScrollContent* rect) {
    // The content's lowest position is the negated scroll range: a minPosition.y of -300 means the
    // list can scroll 300 down.
    return rect ? -rect->minPosition.y : 0.0f;
}

} // namespace

void PreviewManager::OnCreate() {
    RegisterInstance(instance);
}

// The reset and the sound come before the name is checked, so an unknown name still closes what
// was open.
void PreviewManager::ShowPopup(const std::string& name) {
    for (platform::Image* tab : menus) {
        tab->enabled = true;
    }
    for (platform::SceneObject* mark : menuSelect) {
        mark->SetActive(false);
    }
    ShowOff();
    PlayEffect(13);
    // Page -1 matches no real page, so the next FollowPointer looks at the pointer afresh even if
    // it has not moved. The hovered level is dropped because it belonged to the page just closed.
    m_iPointerPage = -1;
    m_iHoverLv.reset();

    const int kind = EquipKind::OfUpgradePage(name);
    if (kind < 0 || !GameManager::instance || !GameDataManager::instance) {
        return;
    }
    const GameManager& gm = *GameManager::instance;
    GameData& data = GameDataManager::instance->gameData;
    const int lv = CurrentLevel(kind);
    Show(At(previewGrp, kind), true);
    SelectMenu(kind);
    // Drill, power and engine are drawn on one ship, so all three animators are set whichever of
    // these pages opens.
    if (kind <= POPUP_ENGINE) {
        Show(preivewDrill, true);
        SetPreviewLv(animDrill, gm.m_iDrillLv);
        SetPreviewLv(animPower, gm.m_iPowerLv);
        SetPreviewLv(animEngine, gm.m_iEngineLv);
    } else if (kind == POPUP_FACTORY) {
        Show(preivewFactory, true);
        SetPreviewLv(animFactory, lv);
        SetPreviewCam(preivewCamFactory, preivewCamPosFactory, lv);
    } else {
        Show(prievewCargo, true);
        SetPreviewLv(animCargo, lv);
        SetPreviewCam(preivewCamCargo, preivewCamPosCargo, lv);
    }
    platform::ScrollContent* list = At(scrollContent, kind);
    SetScroll(list, lv, 0.0f, ScrollLength(list));
    SetPreviewValue(kind, lv);

    using namespace LevelLocks;
    // CheckLabOpen and CheckBodyOpen below are this class's members: class scope is searched
    // before the names that the using directive brings in.
    switch (kind) {
    case POPUP_DRILL:
        CheckLabOpen(LAB_DRILL, LOCK_DRILL, data.arDrillState);
        SetStep(3);
        break;
    case POPUP_POWER:
        CheckBodyOpen(data.arPowerState);
        break;
    case POPUP_ENGINE:
        CheckLabOpen(LAB_ENGINE, LOCK_ENGINE, data.arEngineState);
        break;
    case POPUP_FACTORY:
        // Factory and cargo have a record per planet, chosen by m_iNowPlanet; the ship's lines use
        // record 0.
        CheckLabOpen(LAB_FACTORY, LOCK_FACTORY, data.arFactoryState, gm.m_iNowPlanet);
        SetStep(5);
        break;
    default:
        CheckLabOpen(LAB_CARGO, LOCK_CARGO, data.arCargoState, gm.m_iNowPlanet);
        SetStep(7);
        break;
    }
    // The rows show the locks at once, whichever step of the frame opened the page.
    RefreshList(kind);
}

void PreviewManager::ShowOff() {
    for (platform::SceneObject* page : previewGrp) {
        page->SetActive(false);
    }
    Show(preivewDrill, false);
    Show(preivewFactory, false);
    Show(prievewCargo, false);
}

void PreviewManager::SelectMenu(int kind) {
    if (platform::Image* tab = At(menus, kind)) {
        tab->enabled = false;
    }
    Show(At(menuSelect, kind), true);
}

// With rows about 154.5 high, level 3 lies about 309 down, so the content's y becomes -309 if max
// allows it. The x position is kept.
void PreviewManager::SetScroll(platform::ScrollContent* rect, int lv, float min, float max) {
    if (!rect) {
        return;
    }
    // The desktop's lists run down the screen: scrolling down moves the content up.
    const float y = LevelScroll::Distance(scrollBaseGabY, lv, min, max);
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, -y});
}

void PreviewManager::CheckBodyOpen(std::vector<GameDataState>& list) {
    if (!list.empty()) {
        LevelLocks::CheckBodyOpen(list[0]);
    }
}

void PreviewManager::CheckLabOpen(int labIdx, int stLv, std::vector<GameDataState>& list) {
    CheckLabOpen(labIdx, stLv, list, 0);
}

void PreviewManager::CheckLabOpen(int labIdx, int stLv, std::vector<GameDataState>& list, int pKind) {
    if (!GameDataManager::instance || pKind < 0 || pKind >= static_cast<int>(list.size())) {
        return;
    }
    // Only a state above 0 counts as bought; a lab that is open but not yet bought has state 0 and
    // keeps its levels waiting.
    const bool isLabBought = GameDataManager::instance->GetLabState(labIdx) > 0;
    LevelLocks::CheckLabOpen(isLabBought, stLv, list[static_cast<size_t>(pKind)]);
}

// Visibility is read from the scene, so a page hidden through a parent is skipped too. The pointer
// is followed once per frame, for the last visible page found, because its remembered state covers
// a single page.
void PreviewManager::OnFrame() {
    int shown = -1;
    for (int kind = 0; kind < static_cast<int>(previewGrp.size()); ++kind) {
        if (previewGrp[static_cast<size_t>(kind)]->ActiveInHierarchy()) {
            RefreshList(kind);
            shown = kind;
        }
    }
    if (shown >= 0) {
        FollowPointer(shown);
    }
}

// Rewrites the whole list from the game data; ShowPopup calls it after the locks are applied so
// that the rows reflect them.
void PreviewManager::RefreshList(int kind) {
    GameDataManager* owner = GameDataManager::instance;
    if (!owner) {
        return;
    }
    switch (kind) {
    case POPUP_DRILL:
        owner->SetDrillBuyOK();
        break;
    case POPUP_POWER:
        owner->SetPowerBuyOK();
        break;
    case POPUP_ENGINE:
        owner->SetEngineBuyOK();
        break;
    case POPUP_FACTORY:
        owner->SetFactoryBuyOK();
        break;
    case POPUP_CARGO:
        owner->SetCargoBuyOK();
        break;
    default:
        break;
    }
}
