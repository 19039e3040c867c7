/*
 * Builds the help popup's pages and hands their objects and labels to HelpManager, which the
 * arrows call to turn pages. Pages and labels are appended in number order, so a position in
 * helpPages or in a textHelp list is the page or label number. The price page is a grid of mineral
 * cells, while the others take their label boxes from TextLayout.
 */
#include "app/HelpPopupBuilder.h"
#include "app/UiPalette.h"

#include <string>
#include <vector>

#include "app/MainSceneLayout.h"
#include "app/art/SpriteIds.h"
#include "game/shell/HelpManager.h"
#include "game/shell/HelpPageTexts.h"
#include "game/state/GameData.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

using platform::Color;
using platform::Rect;
using platform::SceneObject;
using UiPalette::BUTTON_BLUE;
using UiPalette::TEXT_GOLD;
using UiPalette::WHITE;

// The pages lie between the title and the arrows; the key list takes the foot.
constexpr Rect PAGE{30, 60, 840, 290};
constexpr int FONT = 18;
constexpr size_t PRICE_COLUMNS = 6;
constexpr float PRICE_W = 140.0f;
constexpr float PRICE_H = 72.0f;

std::string ListName(const std::string& field, size_t idx) {
    return field + "[" + std::to_string(idx) + "]";
}

// Where each page's labels go, in label order, within the page.
std::vector<Rect> TextLayout(int page) {
    // The boxes are relative to the page and fit its 840 by 290 area; on page 2 the last one ends
    // at 180 + 110 = 290. The number of boxes also sets how many labels the page gets.
    switch (page) {
    case 2:
        return {{0, 0, 840, 80}, {0, 90, 840, 80}, {0, 180, 840, 110}};
    case 3:
        return {{0, 0, 840, 64},    {0, 70, 840, 64},    {0, 140, 410, 30},
                {0, 172, 410, 118}, {430, 140, 410, 30}, {430, 172, 410, 118}};
    case 5:
    case 6:
    case 8:
        return {{0, 0, 840, 140}, {0, 150, 840, 140}};
    default:
        return {{0, 0, 840, 290}};
    }
}

} // namespace

void BuildHelpPopup(MainSceneLayout& layout, SceneObject& popup, platform::Text& popupTitle,
                    HelpManager& help) {
    // The page's title takes the place of the popup's own.
    popupTitle.Owner().SetActive(false);
    help.textTitle = layout.Label("textTitle", &popup, {0, 8, popup.size.x, 44}, 28);
    // Indexed by page number, so the order here must follow the numbering of the pages.
    std::vector<platform::Text*>* labels[HelpPageTexts::PAGE_CNT] = {
        &help.textHelp_0, &help.textHelp_1, &help.textHelp_2, &help.textHelp_3, &help.textHelp_4,
        &help.textHelp_5, &help.textHelp_6, &help.textHelp_7, &help.textHelp_8};
    for (int p = 0; p < HelpPageTexts::PAGE_CNT; ++p) {
        SceneObject* page = layout.Object(ListName("helpPages", p), &popup, PAGE);
        // Each page starts hidden because they all occupy the same rectangle.
        page->SetActive(false);
        help.helpPages.push_back(page);
        const std::string field = "textHelp_" + std::to_string(p);
        if (p == HelpPageTexts::PRICE_PAGE) {
            // A price under each mineral's picture, six to a row.
            for (size_t m = 0; m < GameData::MINERAL_CNT; ++m) {
                // Mineral 13 falls in column 13 % 6 = 1 and row 13 / 6 = 2, so its cell starts at
                // 140, 144.
                const float x = static_cast<float>(m % PRICE_COLUMNS) * PRICE_W;
                const float y = static_cast<float>(m / PRICE_COLUMNS) * PRICE_H;
                SceneObject* cell = layout.Object(ListName("price", m), page, {x, y, PRICE_W, PRICE_H});
                layout.Panel("icon", cell, {54, 0, 32, 32}, WHITE, SpriteIds::Mineral(static_cast<int>(m)));
                labels[p]->push_back(layout.Label(ListName(field, m), cell, {0, 36, PRICE_W, 30}, FONT));
            }
            // This wide label comes after the prices in the list, at index MINERAL_CNT, and lies
            // below the grid.
            labels[p]->push_back(
                layout.Label(ListName(field, GameData::MINERAL_CNT), page, {0, 226, 840, 60}, FONT));
            continue;
        }
        const std::vector<Rect> rects = TextLayout(p);
        for (size_t i = 0; i < rects.size(); ++i) {
            platform::Text* label = layout.Label(ListName(field, i), page, rects[i], FONT);
            label->SetAlignment(platform::Text::HAlign::Left, platform::Text::VAlign::Top);
            // Page 3's third and fifth labels head the columns below them.
            if (p == 3 && (i == 2 || i == 4)) {
                label->SetColor(TEXT_GOLD);
            }
            labels[p]->push_back(label);
        }
    }
    // The arrow handlers keep this pointer after the build returns, so `help` must outlive the
    // buttons.
    HelpManager* manager = &help;
    layout.ButtonBox(
        "Button_Left", &popup, {300, 356, 64, 40}, BUTTON_BLUE, [manager] { manager->OnClickLeft(); }, "<",
        24);
    help.textPage = layout.Label("textPage", &popup, {370, 356, 160, 40}, 22);
    layout.ButtonBox(
        "Button_Right", &popup, {536, 356, 64, 40}, BUTTON_BLUE, [manager] { manager->OnClickRight(); }, ">",
        24);
}
