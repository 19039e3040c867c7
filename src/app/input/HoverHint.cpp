#include "app/input/HoverHint.h"

#include <algorithm>
#include <string_view>

#include "app/art/SpriteIds.h"
#include "app/input/KeyboardShortcuts.h"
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

constexpr float PLATE_W = 240.0f;
constexpr float PLATE_H = 32.0f;
constexpr int FONT_SIZE = 18;
constexpr int GOLD_TEXT = 400;
constexpr int STAR_TEXT = 1286;
// The tip button shows a sign, not a caption.
constexpr std::string_view TIP_BUTTON = "HUD/Button_Tip";
constexpr int TIP_TEXT = 1290;
constexpr int LAB_TITLE_FIRST = 501;
constexpr int GOLD_SAVE_LAB = 1;

} // namespace

HoverHint* HoverHint::Attach(platform::Scene& scene) {
    platform::SceneObject* plate = scene.CreateObject("hoverHint");
    plate->pivot = {0.0f, 0.0f};
    plate->size = {PLATE_W, PLATE_H};
    auto* back = plate->AddComponent<platform::Image>();
    back->color = platform::Color::FromRgba(0x101826E6);
    back->raycastTarget = false; // the hint never takes a click
    platform::SceneObject* caption = scene.CreateObject("caption", plate);
    caption->pivot = {0.0f, 0.0f};
    caption->size = {PLATE_W, PLATE_H};
    caption->AddComponent<platform::Text>()->SetFontSize(FONT_SIZE);
    HoverHint* hint = plate->AddComponent<HoverHint>();
    return hint;
}

void HoverHint::OnFirstFrame() {
    m_label = Owner().FindChild("caption")->GetComponent<platform::Text>();
    platform::SceneObject& root = Owner().GetScene().Root();
    for (const KeyboardShortcuts::Shortcut& s : KeyboardShortcuts::All()) {
        platform::SceneObject* button = root.Find(s.button);
        if (!button || s.button == "HUD/Button_TouchScreen") {
            continue; // the whole ground is a button; a hint there would cover the game
        }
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
    if (platform::SceneObject* tip = root.Find(TIP_BUTTON)) {
        m_targets.push_back({tip, [] { return TextManager::instance->GetTextValue(TIP_TEXT); }});
    }
    m_pictureNames.push_back(
        {SpriteIds::GOLD, [] { return TextManager::instance->GetTextValue(GOLD_TEXT); }});
    m_pictureNames.push_back(
        {SpriteIds::STAR, [] { return TextManager::instance->GetTextValue(STAR_TEXT); }});
    for (int i = 0; i < GameManager::MINERAL_CNT; ++i) {
        m_pictureNames.push_back(
            {SpriteIds::Mineral(i), [i] { return TextManager::instance->GetMineralName(i); }});
    }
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
std::string HoverHint::PictureNameAt(float x, float y) const {
    const auto top =
        platform::DrawList::Topmost(Owner().GetScene(), [&](const platform::DrawList::Item& item) {
            const platform::SceneObject& object = *item.object;
            const auto* image = object.GetComponent<platform::Image>();
            return item.camera == nullptr && &object != &Owner() && image != nullptr && image->enabled &&
                   image->color.a > 0.0f && (!item.clip || item.clip->Contains({x, y})) &&
                   object.CanvasRect().Contains({x, y});
        });
    if (!top) {
        return {};
    }
    const std::string& sprite = top->object->GetComponent<platform::Image>()->sprite;
    for (const PictureName& named : m_pictureNames) {
        if (named.sprite == sprite) {
            return named.name();
        }
    }
    return {};
}

std::string HoverHint::HintAt(float x, float y) const {
    // Over a popup the main screen's controls are out of reach, so are their hints.
    const GameManager* gm = GameManager::instance;
    if (TextManager::instance == nullptr) {
        return {};
    }
    const bool isPopupOpen = gm && gm->panel_Popup && gm->panel_Popup->ActiveInHierarchy();
    for (const Target& t : m_targets) {
        if (!isPopupOpen && t.object->ActiveInHierarchy() && t.object->CanvasRect().Contains({x, y})) {
            return t.hint();
        }
    }
    return PictureNameAt(x, y);
}

void HoverHint::OnFrame() {
    const platform::Vector2 mouse = GetServices().input->MousePosition();
    const bool isAtRest = m_lastMouse && m_lastMouse->x == mouse.x && m_lastMouse->y == mouse.y;
    if (isAtRest && m_label->GetText().empty()) {
        return;
    }
    m_lastMouse = mouse;
    const std::string hint = HintAt(mouse.x, mouse.y);
    auto* plate = Owner().GetComponent<platform::Image>();
    plate->enabled = !hint.empty();
    if (m_label->GetText() != hint) {
        m_label->SetText(hint);
    }
    if (hint.empty()) {
        return;
    }
    // Below and right of the pointer, kept on the canvas.
    const float x = std::clamp(mouse.x + 16.0f, 0.0f, 1280.0f - PLATE_W);
    const float y = mouse.y + 24.0f + PLATE_H > 720.0f ? mouse.y - 8.0f - PLATE_H : mouse.y + 24.0f;
    Owner().localPosition = {x, y, 0.0f};
}
