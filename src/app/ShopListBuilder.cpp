/*
 * Builds the five shop lists and stores their rows in the game data. For each page, BuildList adds
 * a scroll view and one tall content object, then has BuildRow fill it row by row. A row comes
 * back as a group of pointers to its scene objects, while its label for what the level gives
 * travels separately to a ShopRowGives on the page. Only the layout is made here; no wording is
 * set.
 */
#include "app/ShopListBuilder.h"
#include "app/UiPalette.h"

#include <algorithm>
#include <array>

#include "app/MainSceneLayout.h"
#include "app/ShopRowGives.h"
#include "app/art/SpriteIds.h"
#include "platform/core/Color.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScrollContent.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/Text.h"

namespace {

using platform::Color;
using platform::Vector2;
using platform::Vector3;
using UiPalette::BUTTON_BUY;
using UiPalette::PROGRESS;
using UiPalette::ROW;
using UiPalette::TEXT_GOLD;
using UiPalette::TEXT_GREY;

constexpr float PAD = 16.0f;
constexpr float SLOT_SIZE = 48.0f;
constexpr float SLOT_STEP = 74.0f;
// The row's left part ends here; the price, the gives line and the buy button share the column to
// the right.
constexpr float RIGHT_X = 470.0f;

// A child object with its top-left corner at `pos` in the parent's rectangle.
platform::SceneObject* Place(platform::Scene& scene, platform::SceneObject& parent, const std::string& name,
                             Vector2 pos, Vector2 size) {
    return MainSceneLayout(scene).Object(name, &parent, {pos.x, pos.y, size.x, size.y});
}

platform::Text* Label(platform::Scene& scene, platform::SceneObject& parent, std::string name, Vector2 pos,
                      Vector2 size, int fontSize, platform::Text::HAlign align, Color color = {}) {
    auto* label = Place(scene, parent, std::move(name), pos, size)->AddComponent<platform::Text>();
    label->SetFontSize(fontSize);
    label->SetAlignment(align, platform::Text::VAlign::Middle);
    label->SetColor(color);
    return label;
}

platform::Image* Picture(platform::SceneObject& obj, const std::string& sprite, Color color = {}) {
    return MainSceneLayout::AddImage(&obj, sprite, color);
}

// Returns the row's widgets and hands the gives label out through the reference, since it is not
// part of the group. Child names start with the row's id, which keeps them distinct between rows
// and lists.
DataGroupDrill BuildRow(platform::Scene& scene, platform::SceneObject& content, const std::string& name,
                        int i, float width, platform::Text*& gives) {
    using HAlign = platform::Text::HAlign;
    const std::string id = MainSceneLayout::ListName(name, i);
    // Rows step by the full height but are drawn shorter by the gap, which leaves a strip between
    // neighbours.
    platform::SceneObject* row = Place(scene, content, id, {0.0f, i * ShopListBuilder::ROW_HEIGHT},
                                       {width, ShopListBuilder::ROW_HEIGHT - ShopListBuilder::ROW_GAP});
    Picture(*row, SpriteIds::PANEL, ROW);
    // Width left for the right column: a row 800 wide gives 314. The price label takes 40 less, so
    // the row must be wider than 526.
    const float right = width - RIGHT_X - PAD;

    DataGroupDrill grp;
    grp.title = Label(scene, *row, id + ".title", {PAD, 8.0f}, {RIGHT_X - PAD, 36.0f}, 26, HAlign::Left);
    // This text, the two open-info texts and the material slots overlap in the same band of the
    // row. Which of them shows is not decided here.
    grp.textUpgradeComplete = Label(scene, *row, id + ".textUpgradeComplete", {PAD, 60.0f},
                                    {RIGHT_X - PAD, 40.0f}, 22, HAlign::Left);
    grp.textOpenInfoTitle = Label(scene, *row, id + ".textOpenInfoTitle", {PAD, 52.0f},
                                  {width - 2 * PAD, 30.0f}, 20, HAlign::Left, TEXT_GREY);
    grp.textOpenInfo = Label(scene, *row, id + ".textOpenInfo", {PAD, 84.0f}, {width - 2 * PAD, 56.0f}, 18,
                             HAlign::Left, TEXT_GREY);
    // Icons and counts are added in step, so one index means the same slot in both vectors.
    for (int j = 0; j < GameDataManager::REQUIRE_SLOT_CNT; ++j) {
        const float x = PAD + j * SLOT_STEP;
        grp.icon.push_back(Picture(*Place(scene, *row, MainSceneLayout::ListName(id + ".icon", j), {x, 52.0f},
                                          {SLOT_SIZE, SLOT_SIZE}),
                                   ""));
        // The label is 70 wide and starts 10 left of the icon, which puts it almost centred below.
        // Slot 1 has its icon at 90 and its label from 80 to 150, 4 short of the next label.
        grp.textMineraCnt.push_back(Label(scene, *row, MainSceneLayout::ListName(id + ".textMineraCnt", j),
                                          {x - 10.0f, 104.0f}, {SLOT_STEP - 4.0f, 32.0f}, 18,
                                          HAlign::Center));
    }
    grp.iconGold = Place(scene, *row, id + ".iconGold", {RIGHT_X, 10.0f}, {32.0f, 32.0f});
    Picture(*grp.iconGold, SpriteIds::GOLD);
    grp.textBuyCost = Label(scene, *row, id + ".textBuyCost", {RIGHT_X + 40.0f, 6.0f}, {right - 40.0f, 40.0f},
                            26, HAlign::Left, TEXT_GOLD);
    // What the level gives, between the price and the button.
    gives =
        Label(scene, *row, id + ".textGives", {RIGHT_X, 44.0f}, {right, 24.0f}, 17, HAlign::Left, PROGRESS);
    platform::SceneObject* button = Place(scene, *row, id + ".imgBuyBtn", {RIGHT_X, 70.0f}, {right, 64.0f});
    grp.imgBuyBtn = Picture(*button, SpriteIds::BUTTON, BUTTON_BUY);
    button->AddComponent<platform::Button>();
    // A child of the button, so its position is relative to the button and it covers the whole
    // face.
    grp.textBuyEquip =
        Label(scene, *button, id + ".textBuyEquip", {0.0f, 0.0f}, {right, 64.0f}, 24, HAlign::Center);
    // The tick ends 8 short of the right column, level with the button, and starts hidden.
    grp.imgSelect = Place(scene, *row, id + ".imgSelect", {RIGHT_X - 36.0f, 86.0f}, {28.0f, 28.0f});
    Picture(*grp.imgSelect, SpriteIds::CHECK);
    grp.imgSelect->SetActive(false);
    return grp;
}

// The line a list shows, 0 drill .. 4 cargo, from its name; -1 for any other list.
int LineOf(std::string_view name) {
    // The position in this array is the number returned, so "engine" gives 2. Reordering it
    // changes the kind each list passes to ShopRowGives.
    constexpr std::array<std::string_view, 5> LISTS{"drill", "power", "engine", "factory", "cargo"};
    for (size_t k = 0; k < LISTS.size(); ++k) {
        if (LISTS[k] == name) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

} // namespace

std::vector<DataGroupDrill> ShopListBuilder::BuildList(platform::Scene& scene, platform::SceneObject& page,
                                                       std::string_view name, int rows,
                                                       platform::ScrollContent** content) {
    // A page without a width of its own falls back to the standard row width.
    const float width = page.size.x > 0 ? page.size.x : ROW_WIDTH;
    const float height = rows * ROW_HEIGHT;
    // The page is the viewport: rows scrolled past its edges are cut off and cannot be pressed.
    page.AddComponent<platform::ScrollView>();
    platform::SceneObject* rowsParent =
        Place(scene, page, std::string(name) + ".content", {0.0f, 0.0f}, {width, height});
    auto* scroll = rowsParent->AddComponent<platform::ScrollContent>();
    // The content moves up by its overhang at most: 1000 of rows on a page 400 high gives -600.
    // When the rows fit, the min yields 0 and the list stays put.
    scroll->minPosition = {0.0f, std::min(0.0f, page.size.y - height)};
    scroll->maxPosition = {0.0f, 0.0f};
    if (content) {
        *content = scroll;
    }

    std::vector<DataGroupDrill> list;
    list.reserve(rows);
    // Sized in advance because BuildRow writes its label straight into the element for its row.
    std::vector<platform::Text*> gives(rows, nullptr);
    for (int i = 0; i < rows; ++i) {
        list.push_back(BuildRow(scene, *rowsParent, std::string(name), i, width, gives[i]));
    }
    // A list with another name still gets its gives labels, but no writer is attached to them.
    if (const int kind = LineOf(name); kind >= 0) {
        auto* writer = page.AddComponent<ShopRowGives>();
        writer->kind = kind;
        writer->rows = std::move(gives);
    }
    return list;
}

// The pages must come in the order drill, power, engine, factory, cargo, and none may be null.
// Call it once for a set of pages: another call would replace the stored rows but add new objects
// beside the old ones.
std::array<platform::ScrollContent*, 5>
ShopListBuilder::Build(platform::Scene& scene, const std::array<platform::SceneObject*, 5>& pages,
                       GameDataManager& data) {
    std::array<platform::ScrollContent*, 5> contents{};
    data.drill = BuildList(scene, *pages[0], "drill", GameData::LINE_LEVEL_CNT, &contents[0]);
    data.power = BuildList(scene, *pages[1], "power", GameData::LINE_LEVEL_CNT, &contents[1]);
    data.engine = BuildList(scene, *pages[2], "engine", GameData::LINE_LEVEL_CNT, &contents[2]);
    data.factory = BuildList(scene, *pages[3], "factory", GameData::FC_LEVEL_CNT, &contents[3]);
    data.cargo = BuildList(scene, *pages[4], "cargo", GameData::FC_LEVEL_CNT, &contents[4]);
    // Cleared first so that the index stays equal to the mineral kind even if the vector already
    // held sprites.
    data.sprMineral.clear();
    for (int m = 0; m < GameData::MINERAL_CNT; ++m) {
        data.sprMineral.push_back(MineralSprite(m));
    }
    return contents;
}

std::string ShopListBuilder::MineralSprite(int kind) {
    return SpriteIds::Mineral(kind);
}
