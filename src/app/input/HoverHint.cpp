/*
 * Names whatever lies under the mouse on a small plate beside it. OnFirstFrame fills two tables,
 * one of fixed controls and one of sprite ids, each entry with a function that fetches its text
 * only when needed. On a frame OnFrame asks HintAt, which tries the controls first and then,
 * through PictureNameAt, the topmost picture; PlateSize and PlaceBeside then fit and position the
 * plate. The control table holds plain pointers taken once, so those objects have to outlive the
 * hint. TopPictureAt remembers its last answer to avoid searching the draw list again.
 */
#include "app/input/HoverHint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "app/art/SpriteIds.h"
#include "app/input/KeyboardShortcuts.h"
#include "app/input/TextWidth.h"
#include "game/data/TextManager.h"
#include "game/world/GameManager.h"
#include "platform/core/InputState.h"
#include "platform/core/Services.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

// The plate fits its text with this much room on either side, and a line more for each
// further line of it; never narrower than a short word's plate, never wider than the canvas.
constexpr float PADDING = 12.0f;
// Width and height of a one-line plate at its smallest; PlateSize adds LINE_H for each line after
// the first.
constexpr float MIN_PLATE_W = 56.0f;
constexpr float PLATE_H = 32.0f;
constexpr float LINE_H = 22.0f;
constexpr int FONT_SIZE = 18;
constexpr int GOLD_TEXT = 400;
constexpr int STAR_TEXT = 1286;
// The tip button shows a sign, not a caption.
constexpr std::string_view TIP_BUTTON = "HUD/Button_Tip";
constexpr int TIP_TEXT = 1290;
// Lab titles are consecutive texts in lab order: lab 4 reads text 505, and the gold save's vault
// borrows the title of lab 1, text 502.
constexpr int LAB_TITLE_FIRST = 501;
constexpr int GOLD_SAVE_LAB = 1;
// First of five consecutive texts, in the order of PLATES in OnFirstFrame: "textDrillLv" reads 26
// and "textlvCargo" reads 30.
constexpr int LINE_NAME_FIRST = 26;
constexpr int LEVEL_NAME_TEXT = 1808;
// Room between a hint and what it describes.
constexpr float GAP = 6.0f;

} // namespace

HoverHint* HoverHint::Attach(platform::Scene& scene) {
    platform::SceneObject* plate = scene.CreateObject("hoverHint");
    // With the pivot at the corner, localPosition is the plate's top left, which is what
    // PlaceBeside returns.
    plate->pivot = {0.0f, 0.0f};
    plate->size = {MIN_PLATE_W, PLATE_H};
    auto* back = plate->AddComponent<platform::Image>();
    back->color = platform::Color::FromRgba(0x101826E6);
    back->raycastTarget = false; // the hint never takes a click
    platform::SceneObject* caption = scene.CreateObject("caption", plate);
    caption->pivot = {0.0f, 0.0f};
    caption->size = plate->size;
    caption->AddComponent<platform::Text>()->SetFontSize(FONT_SIZE);
    HoverHint* hint = plate->AddComponent<HoverHint>();
    return hint;
}

// Controls that are not found in the scene are left out, so they simply have no hint. The order of
// registration matters, since HintAt takes the first control that contains the point.
void HoverHint::OnFirstFrame() {
    m_label = Owner().FindChild("caption")->GetComponent<platform::Text>();
    platform::SceneObject& root = Owner().GetScene().Root();
    for (const KeyboardShortcuts::Shortcut& s : KeyboardShortcuts::All()) {
        platform::SceneObject* button = root.Find(s.button);
        if (!button || s.button == "HUD/Button_TouchScreen") {
            continue; // the whole ground is a button; a hint there would cover the game
        }
        // The function holds the shortcut and the root by reference, so both must last as long as
        // the targets. A button named Sell on key S would read "Sell  [S]"; one without a name
        // shows the key alone.
        m_targets.push_back({button, [&s, &root] {
                                 // Appended piece by piece: a text put before a temporary
                                 // string makes GCC 12 warn of overlapping copies.
                                 std::string key = "[";
                                 key += KeyboardShortcuts::KeyName(s);
                                 key += ']';
                                 const std::string name = KeyboardShortcuts::ButtonName(s, root);
                                 return name.empty() ? key : name + "  " + key;
                             }});
    }
    for (int i = 0; i < GameManager::MINERAL_CNT; ++i) {
        if (platform::SceneObject* cell =
                root.Find("HUD/MineralBar/mineralCell[" + std::to_string(i) + "]")) {
            m_targets.push_back({cell, [i] { return TextManager::instance->GetMineralName(i); }});
        }
    }
    // The level plates name their line: "Drill level".
    constexpr std::array<const char*, 5> PLATES{"textDrillLv", "textPowerLv", "textEngineLv", "textlv",
                                                "textlvCargo"};
    // The index picks both the plate and its line's name, so reordering PLATES would put wrong
    // names on the plates.
    for (size_t kind = 0; kind < PLATES.size(); ++kind) {
        if (platform::SceneObject* plate = root.Find(std::string("HUD/Levels/") + PLATES[kind] + "Plate")) {
            m_targets.push_back({plate, [kind] {
                                     const TextManager& texts = *TextManager::instance;
                                     return TextManager::Replace(
                                         texts.GetTextValue(LEVEL_NAME_TEXT), "%s",
                                         texts.GetTextValue(LINE_NAME_FIRST + static_cast<int>(kind)));
                                 }});
        }
    }
    if (platform::SceneObject* tip = root.Find(TIP_BUTTON)) {
        m_targets.push_back({tip, [] { return TextManager::instance->GetTextValue(TIP_TEXT); }});
    }
    // Pictures are matched by sprite id and not by object, so those created after this first frame
    // are named as well.
    m_pictureNames.push_back(
        {SpriteIds::GOLD, [] { return TextManager::instance->GetTextValue(GOLD_TEXT); }});
    m_pictureNames.push_back(
        {SpriteIds::STAR, [] { return TextManager::instance->GetTextValue(STAR_TEXT); }});
    for (int i = 0; i < GameManager::MINERAL_CNT; ++i) {
        m_pictureNames.push_back(
            {SpriteIds::Mineral(i), [i] { return TextManager::instance->GetMineralName(i); }});
    }
    // A lab's open and locked pictures have different ids but share one title, so both are
    // registered.
    for (int lab = 0; lab < SpriteIds::LAB_CNT; ++lab) {
        const auto title = [lab] { return TextManager::instance->GetTextValue(LAB_TITLE_FIRST + lab); };
        m_pictureNames.push_back({SpriteIds::Lab(lab), title});
        m_pictureNames.push_back({SpriteIds::LabLocked(lab), title});
    }
    m_pictureNames.push_back({SpriteIds::GOLD_SAVE, [] {
                                  return TextManager::instance->GetTextValue(LAB_TITLE_FIRST + GOLD_SAVE_LAB);
                              }});
}

// The topmost picture under the point names itself when it shows gold, a star, a mineral or a lab,
// wherever it is (a shop row, the planet list, the store); anything else on top hides it.
std::string HoverHint::PictureNameAt(float x, float y, platform::Rect* described) const {
    const platform::SceneObject* top = TopPictureAt(x, y);
    if (!top) {
        return {};
    }
    // TopPictureAt only accepts objects that have an image, so the component can be used without a
    // check.
    const std::string& sprite = top->GetComponent<platform::Image>()->sprite;
    for (const PictureName& named : m_pictureNames) {
        if (named.sprite == sprite) {
            if (described != nullptr) {
                *described = top->CanvasRect();
            }
            return named.name();
        }
    }
    return {};
}

// Returns the remembered picture while the point, both scene revisions and the picture's own look
// and place are unchanged; otherwise it searches the draw list and remembers the outcome.
const platform::SceneObject* HoverHint::TopPictureAt(float x, float y) const {
    const platform::Scene& scene = Owner().GetScene();
    const auto isShownAsSeen = [&](const PictureSeen& seen) {
        // The revisions are compared before the remembered object is followed, so its pointer is
        // not used once either of them has moved on.
        if (seen.at.x != x || seen.at.y != y || seen.shape != scene.ShapeRevision() ||
            seen.cover != scene.CoverRevision()) {
            return false;
        }
        // Finding no picture is a valid answer too, and is reused until the point or a revision
        // changes.
        if (seen.object == nullptr) {
            return true;
        }
        const auto* image = seen.object->GetComponent<platform::Image>();
        const platform::Rect rect = seen.object->CanvasRect();
        // Visibility and rectangle are compared directly, so a picture that was hidden, faded out
        // or moved leads to a new search.
        return image->enabled && image->color.a > 0.0f && rect.x == seen.rect.x && rect.y == seen.rect.y &&
               rect.w == seen.rect.w && rect.h == seen.rect.h;
    };
    if (m_pictureSeen && isShownAsSeen(*m_pictureSeen)) {
        return m_pictureSeen->object;
    }
    // Only visible images drawn without a camera count, and only where their clip lets them show.
    // The plate itself is skipped, as it would otherwise hide the picture it describes when it
    // lies under the mouse.
    const auto top = platform::DrawList::Topmost(
        scene,
        [&](const platform::DrawList::Item& item) {
            const platform::SceneObject& object = *item.object;
            const auto* image = object.GetComponent<platform::Image>();
            return item.camera == nullptr && &object != &Owner() && image != nullptr && image->enabled &&
                   image->color.a > 0.0f && (!item.clip || item.clip->Contains({x, y})) &&
                   object.CanvasRect().Contains({x, y});
        },
        platform::Vector2{x, y});
    PictureSeen seen{{x, y}, scene.ShapeRevision(), scene.CoverRevision(), nullptr, {}};
    if (top) {
        seen.object = top->object;
        seen.rect = top->object->CanvasRect();
    }
    m_pictureSeen = std::move(seen);
    return m_pictureSeen->object;
}

std::string HoverHint::HintAt(float x, float y, platform::Rect* described) const {
    // Over a popup the main screen's controls are out of reach, so are their hints.
    const GameManager* gm = GameManager::instance;
    // The hint functions use the text manager without checking it, so this test has to come before
    // any of them is called.
    if (TextManager::instance == nullptr) {
        return {};
    }
    const bool isPopupOpen = gm && gm->panel_Popup && gm->panel_Popup->ActiveInHierarchy();
    // An open popup rules out every control in this list, but the search still goes on to the
    // pictures, so those inside the popup keep their hints.
    for (const Target& t : m_targets) {
        if (!isPopupOpen && t.object->ActiveInHierarchy() && t.object->CanvasRect().Contains({x, y})) {
            if (described != nullptr) {
                *described = t.object->CanvasRect();
            }
            return t.hint();
        }
    }
    return PictureNameAt(x, y, described);
}

void HoverHint::OnFrame() {
    const platform::Vector2 mouse = GetServices().input->MousePosition();
    const bool isAtRest = m_lastMouse && m_lastMouse->x == mouse.x && m_lastMouse->y == mouse.y;
    // A resting mouse with no hint needs no lookup. While a hint is showing, the lookup runs on
    // every frame, so the hint goes away when its control is hidden or a popup opens over it.
    if (isAtRest && m_label->GetText().empty()) {
        return;
    }
    m_lastMouse = mouse;
    // Starts as an empty rectangle at the mouse, since HintAt writes it only when something is
    // found.
    platform::Rect described{mouse.x, mouse.y, 0, 0};
    const std::string hint = HintAt(mouse.x, mouse.y, &described);
    auto* plate = Owner().GetComponent<platform::Image>();
    plate->enabled = !hint.empty();
    // Text is measured only when the hint changes; the plate and its caption are then resized
    // together.
    if (m_label->GetText() != hint) {
        m_label->SetText(hint);
        const platform::Vector2 size = PlateSize(hint);
        Owner().size = size;
        m_label->Owner().size = size;
    }
    if (hint.empty()) {
        return;
    }
    // Done on every frame with a hint, so the plate follows a control that moves under a resting
    // mouse.
    const platform::Vector2 at = PlaceBeside(described, Owner().size);
    Owner().localPosition = {at.x, at.y, 0.0f};
}

platform::Vector2 HoverHint::PlateSize(const std::string& hint) {
    const TextWidth::Extent text = TextWidth::Of(hint, FONT_SIZE);
    // A text 80.3 wide gives 81 + 24 = 105, while one 20 wide would give 44 and is raised to 56.
    const float w = std::clamp(std::ceil(text.width) + 2 * PADDING, MIN_PLATE_W, 1280.0f);
    // One line is 32 high and two lines are 54.
    return {w, PLATE_H + LINE_H * static_cast<float>(text.lines - 1)};
}

platform::Vector2 HoverHint::PlaceBeside(const platform::Rect& described, const platform::Vector2& plate) {
    // Above what it describes, centred on it, so the numbers under icons stay readable; below
    // when there is no room above. Always on the canvas.
    const float x = std::clamp(described.x + (described.w - plate.x) / 2, 0.0f, 1280.0f - plate.x);
    const float above = described.y - GAP - plate.y;
    // For a plate 32 high and a control 40 high, y 400 puts the plate at 362; y 20 would give -18,
    // so it goes below, at 66.
    const float y = above >= 0.0f ? above : std::min(described.y + described.h + GAP, 720.0f - plate.y);
    return {x, y};
}
