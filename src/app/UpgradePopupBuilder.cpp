/*
 * Fills the upgrade popup: a tab and a page with a shop list per equipment line, and a preview
 * stage on the left. The ship's parts are previewed as canvas pictures inside the popup, while
 * factory and cargo stand on world-space stages seen by cameras of their own that draw into the
 * same rectangle. Everything the running game has to switch or animate is handed to the
 * PreviewManager, mostly in lists indexed by line, so the lines must be added in EquipKind's
 * order. Pages, tab marks and stages start hidden. The Builder itself lives just for the one call.
 */
#include "app/UpgradePopupBuilder.h"
#include "app/UiPalette.h"

#include <array>
#include <string>

#include "app/CanBuyBadge.h"
#include "app/MainSceneCaptions.h"
#include "app/MainSceneClips.h"
#include "app/MainSceneLayout.h"
#include "app/ShopListBuilder.h"
#include "app/art/LevelLook.h"
#include "app/art/SpriteIds.h"
#include "game/data/GameDataManager.h"
#include "game/data/TextManager.h"
#include "game/economy/EquipKind.h"
#include "game/preview/PreviewManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScrollContent.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"

namespace {

using platform::Color;
using platform::Rect;
using platform::SceneObject;
using UiPalette::BUTTON_BLUE;
using UiPalette::STAGE_BACK;
using UiPalette::TAB_SELECTED;
using UiPalette::TAB_UNDERLINE;
using UiPalette::WHITE;

// The popup's title per line ("Drill Upgrades" ...).
constexpr int PAGE_TITLE_FIRST = 31;

// Measured from the popup's top left corner. The stage ends at x 380 and y 480, which leaves 20
// before the list and 8 above the point text.
constexpr Rect STAGE{20, 120, 360, 360};
constexpr Rect LIST{400, 120, 820, 420};
constexpr Rect POINT{20, 488, 360, 56};

// The world places of the factory and depot stages, far from the planet's own view.
constexpr platform::Vector3 FACTORY_STAGE{100.0f, 0.0f, 0.0f};
// 20 units from the factory's stage, far more than the largest camera size of 1.6, so neither
// building comes into the other's picture.
constexpr platform::Vector3 CARGO_STAGE{120.0f, 0.0f, 0.0f};

std::string ListName(const std::string& field, size_t idx) {
    return field + "[" + std::to_string(idx) + "]";
}

class Builder {
public:
    Builder(const UpgradePopupParts& parts, SceneObject& popup) : m_parts(parts), m_popup(popup) {}

    void Build();

private:
    void BuildTabs();
    void BuildPages();
    void BuildShipStage();
    // A world-space stage of one part, its camera and the camera's placement by level.
    platform::Animator* BuildWorldStage(const std::string& name, const std::string& partName,
                                        const platform::Vector3& at, const std::string& sprite, int levels,
                                        SceneObject*& stage, platform::Camera*& camera,
                                        PreviewManager::PreivewCamPos& placement);
    // A part of the ship stage showing the level of its animator's heaviest layer.
    platform::Animator* Part(SceneObject* stage, const std::string& name, const Rect& rect,
                             const std::string& sprite, int layers);

    const UpgradePopupParts& m_parts;
    SceneObject& m_popup;
};

void Builder::Build() {
    MainSceneLayout& layout = m_parts.layout;
    // Each page carries its own title.
    m_parts.popupTitle.Owner().SetActive(false);
    // Made before the ship stage, which takes the same rectangle, so that this plain backing lies
    // behind the parts.
    layout.Panel("stage", &m_popup, STAGE, STAGE_BACK)->raycastTarget = false;
    BuildTabs();
    BuildPages();
    BuildShipStage();
    PreviewManager& preview = m_parts.preview;
    // The stage and camera pointers are written straight into the preview manager through
    // reference parameters, and its list of camera placements is filled the same way; the animator
    // is the return value.
    preview.animFactory = BuildWorldStage("preivewFactory", "animFactory", FACTORY_STAGE, SpriteIds::FACTORY,
                                          SpriteIds::FC_LEVELS, preview.preivewFactory,
                                          preview.preivewCamFactory, preview.preivewCamPosFactory);
    preview.animCargo =
        BuildWorldStage("prievewCargo", "animCargo", CARGO_STAGE, SpriteIds::CARGO, SpriteIds::FC_LEVELS,
                        preview.prievewCargo, preview.preivewCamCargo, preview.preivewCamPosCargo);
}

// The tabs open their line's page through the popup controller. A selected tab's own
// picture goes and its mark, lying under it, shows.
void Builder::BuildTabs() {
    MainSceneLayout& layout = m_parts.layout;
    for (size_t kind = 0; kind < EquipKind::LINE_NAMES.size(); ++kind) {
        // Tabs are 164 wide at steps of 172, which leaves 8 between them: the first covers x 20 to
        // 184 and the second starts at 192.
        const Rect rect{20.0f + kind * 172.0f, 60, 164, 50};
        // Made before the tab's button, as it has to lie beneath it.
        SceneObject* mark =
            &layout.Panel(ListName("menuSelect", kind), &m_popup, rect, TAB_SELECTED, SpriteIds::TAB)
                 ->Owner();
        mark->GetComponent<platform::Image>()->raycastTarget = false;
        // The selected tab reaches down to its page and is underlined.
        mark->size.y = STAGE.y - rect.y;
        // A child of the mark, so it shows and hides together with it.
        layout.Panel("underline", mark, {8, rect.h - 8, rect.w - 16, 4}, TAB_UNDERLINE)->raycastTarget =
            false;
        mark->SetActive(false);
        m_parts.preview.menuSelect.push_back(mark);
        platform::Text* caption = nullptr;
        // The caption starts as a blank, and its label goes into textUpgradeBase for the words.
        // The callback looks up GameManager::instance when the tab is pressed, so the instance
        // need not exist while the popup is built.
        platform::Button* tab = layout.ButtonBox(
            "Tab_" + std::string(EquipKind::LINE_NAMES[kind]), &m_popup, rect, BUTTON_BLUE,
            [kind] { GameManager::instance->ShowPopup(std::string(EquipKind::UPGRADE_PAGES[kind])); }, " ",
            20, &caption);
        m_parts.preview.menus.push_back(tab->Owner().GetComponent<platform::Image>());
        m_parts.texts.textUpgradeBase.push_back(caption);
        // At x 134 and 32 wide, the badge sticks out 2 past the tab's right edge and 10 above its
        // top. It is given a question to ask, not an answer, so it can follow what the player can
        // afford.
        CanBuyBadge::Attach(layout, tab->Owner(), {rect.w - 30, -10, 32, 32}, "canBuy", [kind] {
            return CanBuyBadge::LineHasBuyable(static_cast<int>(kind));
        })->SetText("!");
    }
}

void Builder::BuildPages() {
    MainSceneLayout& layout = m_parts.layout;
    PreviewManager& preview = m_parts.preview;
    // Indexed by line like the lists in the preview manager; a sixth line would need this array
    // and the rows below to grow.
    std::array<SceneObject*, 5> lists{};
    for (size_t kind = 0; kind < EquipKind::LINE_NAMES.size(); ++kind) {
        SceneObject* page =
            layout.Object(ListName("previewGrp", kind), &m_popup, {0, 0, m_popup.size.x, m_popup.size.y});
        page->SetActive(false);
        preview.previewGrp.push_back(page);
        // Title texts follow one another in line order, from 31 for the first line to 35 for the
        // fifth.
        m_parts.captions.Add(layout.Label("title", page, {0, 8, m_popup.size.x, 44}, 28),
                             PAGE_TITLE_FIRST + static_cast<int>(kind));
        lists[kind] = layout.Object("page_" + std::string(EquipKind::LINE_NAMES[kind]), page, LIST);
        platform::Text* point = layout.Label(ListName("textPoint", kind), page, POINT, 20);
        point->SetAlignment(platform::Text::HAlign::Center, platform::Text::VAlign::Middle);
        preview.textPoint.push_back(point);
    }
    // The shop lists fill the pages; each row's buy button is the level button, named and
    // bound as the line word, "_" and the level.
    const auto contents = ShopListBuilder::Build(m_parts.scene, lists, m_parts.owner);
    // This order must match EquipKind::LINE_NAMES, since one index picks the row list, the name
    // and the scroll content. With two entries swapped, a row's button would buy for the other
    // line. The loop reads the rows' buy buttons, so it has to come after the lists are built.
    const std::array<std::vector<DataGroupDrill>*, 5> rows{&m_parts.owner.drill, &m_parts.owner.power,
                                                           &m_parts.owner.engine, &m_parts.owner.factory,
                                                           &m_parts.owner.cargo};
    for (size_t kind = 0; kind < rows.size(); ++kind) {
        for (size_t row = 0; row < rows[kind]->size(); ++row) {
            // Rows count from 0 and levels from 1: row 0 of a line gets the line's name followed
            // by "_1".
            const std::string name = std::string(EquipKind::LINE_NAMES[kind]) + "_" + std::to_string(row + 1);
            SceneObject& button = (*rows[kind])[row].imgBuyBtn->Owner();
            button.SetName(name);
            // The name is captured by value because the local string ends with this pass of the
            // loop, long before a press.
            button.GetComponent<platform::Button>()->onClick = [name] {
                GameManager::instance->BuyBtn(name);
            };
        }
        preview.scrollContent.push_back(contents[kind]);
    }
    // The scroll distance per row has to equal the height the rows are built with, or scrolling to
    // a level would miss its row.
    preview.scrollBaseGabY = ShopListBuilder::ROW_HEIGHT;
}

platform::Animator* Builder::Part(SceneObject* stage, const std::string& name, const Rect& rect,
                                  const std::string& sprite, int layers) {
    platform::Image* image = m_parts.layout.Panel(name, stage, rect, WHITE, SpriteIds::Level(sprite, 0));
    image->raycastTarget = false;
    // LevelLook gets the sprite's base name, from which the picture for a level is formed; level 0
    // is on show until then.
    image->Owner().AddComponent<LevelLook>()->base = sprite;
    return m_parts.layout.AnimatorOf(&image->Owner(), MainSceneClips::Layered("Preview" + name, layers));
}

// The drilling ship as it stands on the planet, engine over power unit over pipe over drill.
void Builder::BuildShipStage() {
    PreviewManager& preview = m_parts.preview;
    SceneObject* stage = m_parts.layout.Object("preivewDrill", &m_popup, STAGE);
    stage->SetActive(false);
    preview.preivewDrill = stage;
    // One layer per level plus one for level 0.
    const int layers = SpriteIds::LINE_LEVELS + 1;
    // The parts stack without gaps: engine y 25 to 95, power 95 to 185, pipe 185 to 275, drill 275
    // to 335. All are centred on x 180, the middle of the 360 wide stage, so a changed height
    // means moving the parts below.
    preview.animEngine = Part(stage, "animEngine", {100, 25, 160, 70}, SpriteIds::ENGINE, layers);
    preview.animPower = Part(stage, "animPower", {110, 95, 140, 90}, SpriteIds::POWER, layers);
    // The pipe keeps its level 0 picture and needs no animator.
    m_parts.layout.Panel("pipe", stage, {165, 185, 30, 90}, WHITE, SpriteIds::Level(SpriteIds::PIPE, 0))
        ->raycastTarget = false;
    preview.animDrill = Part(stage, "animDrill", {150, 275, 60, 60}, SpriteIds::DRILL, layers);
}

platform::Animator* Builder::BuildWorldStage(const std::string& name, const std::string& partName,
                                             const platform::Vector3& at, const std::string& sprite,
                                             int levels, SceneObject*& stage, platform::Camera*& camera,
                                             PreviewManager::PreivewCamPos& placement) {
    platform::Scene& scene = m_parts.scene;
    stage = scene.CreateObject(name);
    stage->isWorldSpace = true;
    stage->localPosition = at;
    // The camera and the part are children of the stage, so this one switch turns the whole
    // preview on and off.
    stage->SetActive(false);

    SceneObject* eye = scene.CreateObject(name + ".camera", stage);
    camera = eye->AddComponent<platform::Camera>();
    // On the popup's stage, drawn over the popup.
    const platform::Vector2 popupAt{m_popup.localPosition.x, m_popup.localPosition.y};
    // The viewport is in canvas coordinates, so the popup's own position is added to the stage's.
    // It is worked out once, from where the popup stands now.
    camera->viewport = {popupAt.x + STAGE.x, popupAt.y + STAGE.y, STAGE.w, STAGE.h};
    camera->depth = 1;
    // Right after the popup, under the messages shown over it.
    camera->drawAfter = &m_popup;
    camera->renderRoot = stage;
    // Higher levels build wider and taller: the camera draws back a little with each level
    // and rises to keep the building centred.
    for (int lv = 0; lv <= levels; ++lv) {
        // Entry lv holds x, y and camera size for that level, level 0 included. The size runs from
        // 1.3 to 1.6 and y from 0 to 0.08; halfway up, t is 0.5 and gives 0.04 and 1.45. The
        // division needs levels to be above zero.
        const float t = static_cast<float>(lv) / static_cast<float>(levels);
        placement.posAndCamSize.push_back({0.0f, 0.08f * t, 1.3f + 0.3f * t});
    }
    eye->localPosition = {0.0f, 0.0f, -10.0f};
    // The camera starts with the size for level 0, matching the level 0 sprite given to the part
    // below.
    camera->orthographicSize = placement.posAndCamSize[0].z;

    SceneObject* part = scene.CreateObject(partName, stage);
    part->size = {2.6f, 2.0f};
    auto* renderer = part->AddComponent<platform::SpriteRenderer>();
    renderer->sprite = SpriteIds::Level(sprite, 0);
    part->AddComponent<LevelLook>()->base = sprite;
    return m_parts.layout.AnimatorOf(part, MainSceneClips::Layered("Preview" + name, levels + 1));
}

} // namespace

// The parts and the popup are held by reference during this call; the button callbacks keep copies
// of a line index or a name, nothing of the Builder.
void BuildUpgradePopup(const UpgradePopupParts& parts, platform::SceneObject& popup) {
    Builder(parts, popup).Build();
}
