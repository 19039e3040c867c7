/*
 * Draws the equipment and the comparison line at a chosen level, and finds that level from the
 * pointer. FollowPointer asks RowLevelAt which row is hit and calls PreviewLevel when the answer
 * changes; ShowPreview reaches the same method from a request name. PreviewLevel sets animator
 * layers and camera, then SetPreviewValue writes the value in use beside the previewed one. The
 * remembered page, pointer, scroll and hovered level keep an unchanged pointer from redrawing
 * anything.
 */
#include <cmath>

#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/preview/ComparisonLine.h"
#include "game/preview/PreviewLevelName.h"
#include "game/preview/PreviewManager.h"
#include "game/shell/SoundManager.h"
#include "game/world/GameManager.h"
#include "platform/core/InputState.h"
#include "platform/core/Services.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScrollContent.h"
#include "platform/scene/Text.h"

namespace {

// The comparison's label by page: drill power, power output, engine power, gathering, capacity.
constexpr int LABEL_FIRST = 36;

} // namespace

// Leaves m_iHoverLv alone, so a resting pointer does not undo this preview; the next change of
// hovered row replaces it.
void PreviewManager::ShowPreview(const std::string& name) {
    const auto request = PreviewLevelName::Parse(name);
    if (!request) {
        return;
    }
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(0);
    }
    PreviewLevel(request->kind, request->lv);
}

void PreviewManager::PreviewLevel(int kind, int lv) {
    const GameManager* gm = GameManager::instance;
    if (!gm) {
        return;
    }
    // On the ship's stage just the page's own part takes the previewed level. The other two are
    // set back to the levels in use, so the picture differs from the real ship in one part.
    switch (kind) {
    case POPUP_DRILL:
        SetPreviewLv(animDrill, lv);
        SetPreviewLv(animPower, gm->m_iPowerLv);
        SetPreviewLv(animEngine, gm->m_iEngineLv);
        break;
    case POPUP_POWER:
        SetPreviewLv(animPower, lv);
        SetPreviewLv(animDrill, gm->m_iDrillLv);
        SetPreviewLv(animEngine, gm->m_iEngineLv);
        break;
    case POPUP_ENGINE:
        SetPreviewLv(animEngine, lv);
        SetPreviewLv(animDrill, gm->m_iDrillLv);
        SetPreviewLv(animPower, gm->m_iPowerLv);
        break;
    case POPUP_FACTORY:
        SetPreviewLv(animFactory, lv);
        SetPreviewCam(preivewCamFactory, preivewCamPosFactory, lv);
        break;
    case POPUP_CARGO:
        SetPreviewLv(animCargo, lv);
        SetPreviewCam(preivewCamCargo, preivewCamPosCargo, lv);
        break;
    default:
        // An unknown page leaves here and does not reach the comparison line.
        return;
    }
    SetPreviewValue(kind, lv);
}

void PreviewManager::SetPreviewLv(platform::Animator* anim, int lv) {
    if (!anim) {
        return;
    }
    // Starts at 1 because layer 0 is the base layer and keeps its weight. Level 0, or a level
    // beyond the last layer, therefore shows the base alone.
    for (int layer = 1; layer < anim->LayerCount(); ++layer) {
        anim->SetLayerWeight(layer, layer == lv ? 1.0f : 0.0f);
    }
}

void PreviewManager::SetPreviewCam(platform::Camera* cam, const PreivewCamPos& pos, int lv) {
    if (!cam || lv < 0 || lv >= static_cast<int>(pos.posAndCamSize.size())) {
        return;
    }
    // The table is indexed by the level itself, not level - 1, so entry 0 belongs to level 0. The
    // camera's depth stays fixed at -10.
    const platform::Vector3& v = pos.posAndCamSize[static_cast<size_t>(lv)];
    cam->Owner().localPosition = {v.x, v.y, -10.0f};
    cam->orthographicSize = v.z;
}

int PreviewManager::CurrentLevel(int kind) {
    const GameManager* gm = GameManager::instance;
    if (!gm) {
        return 0;
    }
    switch (kind) {
    case POPUP_DRILL:
        return gm->m_iDrillLv;
    case POPUP_POWER:
        return gm->m_iPowerLv;
    case POPUP_ENGINE:
        return gm->m_iEngineLv;
    case POPUP_FACTORY:
        return gm->m_iFactoryLv;
    case POPUP_CARGO:
        return gm->m_iCargoLv;
    default:
        return 0;
    }
}

// Uses the data and game managers without a check, so callers must make sure that both exist, as
// SetPreviewValue does.
std::string PreviewManager::PowerText(int kind, int lv) const {
    const GameDataManager& owner = *GameDataManager::instance;
    // Factory and cargo tables hold the planets in blocks of 100 rows: planet 2 at level 5 reads
    // row 205. The ship's lines use the level alone.
    const int p = GameManager::instance->m_iNowPlanet * 100;
    switch (kind) {
    case POPUP_DRILL:
        return owner.GetDrillValue(lv, "power").Text();
    case POPUP_POWER:
        return owner.GetPowerValue(lv, "power").Text();
    case POPUP_ENGINE:
        return owner.GetEngineValue(lv, "power").Text();
    case POPUP_FACTORY:
        return owner.GetFactoryValue(p + lv, "power").Text();
    case POPUP_CARGO:
        return NumberManager::instance
                   ? NumberManager::instance->GetNumber(owner.GetCargoValue(p + lv, "power").ToDouble(), true)
                   : std::string();
    default:
        return {};
    }
}

void PreviewManager::SetPreviewValue(int kind, int lv) {
    platform::Text* line = kind >= 0 && kind < static_cast<int>(textPoint.size()) ? textPoint[kind] : nullptr;
    if (!line || !GameDataManager::instance || !GameManager::instance || !TextManager::instance) {
        return;
    }
    // The label is found by page, 36 for drill up to 40 for cargo. The strings from PowerText are
    // temporaries that live until Write returns, which is long enough because Write copies them
    // into sb.
    ComparisonLine::Write(sb, TextManager::instance->GetTextValue(LABEL_FIRST + kind),
                          PowerText(kind, CurrentLevel(kind)), PowerText(kind, lv));
    line->SetText(sb);
}

void PreviewManager::FollowPointer(int kind) {
    const platform::Vector2 pointer = GetServices().input->MousePosition();
    const platform::ScrollContent* list =
        kind < static_cast<int>(scrollContent.size()) ? scrollContent[static_cast<size_t>(kind)] : nullptr;
    // The scroll counts as movement as well: when the list moves under a resting pointer, another
    // row comes to lie beneath it.
    const float scroll = list ? list->AnchoredPosition().y : 0.0f;
    // A pointer at rest over a list at rest points at the same row as before.
    if (kind == m_iPointerPage && pointer == m_lastPointer && scroll == m_fLastScroll) {
        return;
    }
    const bool isNewPage = kind != m_iPointerPage;
    m_iPointerPage = kind;
    m_lastPointer = pointer;
    m_fLastScroll = scroll;
    const std::optional<int> lv = RowLevelAt(kind, pointer);
    // Moving within one row, or anywhere off the rows, gives the same answer as before and needs
    // no redraw.
    if (lv == m_iHoverLv) {
        return;
    }
    const bool wasHovering = m_iHoverLv.has_value();
    m_iHoverLv = lv;
    if (lv) {
        PreviewLevel(kind, *lv);
    } else if (wasHovering && !isNewPage) {
        PreviewLevel(kind, CurrentLevel(kind));
    }
}

std::optional<int> PreviewManager::RowLevelAt(int kind, const platform::Vector2& point) const {
    if (kind < 0 || kind >= static_cast<int>(scrollContent.size()) || !scrollContent[kind]) {
        return std::nullopt;
    }
    // The rows lie one under the other, scrollBaseGabY apart, in the list's view.
    const platform::SceneObject& content = scrollContent[static_cast<size_t>(kind)]->Owner();
    const platform::SceneObject* view = content.Parent();
    // The view is tested as well as the rows, since rows scrolled out of it still have positions
    // on the canvas. Refusing a row height of 0 or less also keeps the division below valid.
    if (!view || !view->CanvasRect().Contains(point) || scrollBaseGabY <= 0.0f) {
        return std::nullopt;
    }
    // The content's rectangle moves with the scroll, so its top already accounts for it. With the
    // top at 100 and the pointer at 400, 300 / 154.5 is about 1.94, which gives row 1 and level 2.
    // floor turns a point just above the first row into -1, where a plain cast would make it row
    // 0.
    const float row = std::floor((point.y - content.CanvasRect().y) / scrollBaseGabY);
    if (row < 0.0f || row >= static_cast<float>(content.ChildCount())) {
        return std::nullopt;
    }
    return static_cast<int>(row) + 1;
}
