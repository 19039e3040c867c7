/*
 * Builds and fills the key list at the foot of the help popup. Attach creates the heading and
 * column labels once and leaves them blank; OnEnable then writes their text from the shortcut
 * table and the fixed list of other keys. It writes through the label pointers unchecked, so
 * Attach has to have set them before it runs.
 */
#include "app/input/ShortcutHelp.h"

#include <string>
#include <string_view>
#include <vector>

#include "app/input/KeyboardShortcuts.h"
#include "game/data/TextManager.h"
#include "platform/core/Rect.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

constexpr int HEADING_TEXT = 1295;
constexpr int FONT_SIZE = 18;
constexpr float MARGIN = 30.0f;
constexpr float HEADING_H = 28.0f;
constexpr float COLUMNS_H = 118.0f;

// Keys that press no button of the main screen: the back key and the shake are the input
// layer's, full screen the window's, the interface size the desktop settings'.
struct OtherKey {
    std::string_view key;
    int text;
};
// The number is the text id of what the key does; the key itself is shown as written here,
// untranslated.
constexpr std::array<OtherKey, 4> OTHER_KEYS{{
    {"Esc", 1292},
    {"S", 1293},
    {"F11", 1294},
    {"- / =", 1287},
}};

// The zero pivot makes localPosition the label's corner, so `rect` reads as offsets inside the
// parent.
platform::Text* ListLabel(platform::Scene& scene, platform::SceneObject& parent, const char* name,
                          const platform::Rect& rect) {
    platform::SceneObject* object = scene.CreateObject(name, &parent);
    object->pivot = {0.0f, 0.0f};
    object->localPosition = {rect.x, rect.y, 0.0f};
    object->size = {rect.w, rect.h};
    auto* label = object->AddComponent<platform::Text>();
    label->SetFontSize(FONT_SIZE);
    label->SetAlignment(platform::Text::HAlign::Left, platform::Text::VAlign::Top);
    return label;
}

} // namespace

ShortcutHelp* ShortcutHelp::Attach(platform::Scene& scene, platform::SceneObject& helpPopup) {
    const float width = helpPopup.size.x - 2.0f * MARGIN;
    // Measured up from the popup's lower edge, leaving 12 pixels free below the columns: a popup
    // 720 high puts the list at 720 - 118 - 28 - 12 = 562.
    const float top = helpPopup.size.y - COLUMNS_H - HEADING_H - 12.0f;
    platform::SceneObject* list = scene.CreateObject("textShortcuts", &helpPopup);
    list->pivot = {0.0f, 0.0f};
    list->localPosition = {MARGIN, top, 0.0f};
    list->size = {width, HEADING_H + COLUMNS_H};
    auto* help = list->AddComponent<ShortcutHelp>();
    help->m_heading = ListLabel(scene, *list, "heading", {0.0f, 0.0f, width, HEADING_H});
    const float columnW = width / COLUMNS;
    for (int k = 0; k < COLUMNS; ++k) {
        const std::string name = "column[" + std::to_string(k) + "]";
        // Each label is 10 pixels narrower than its column, which keeps a gap between neighbours:
        // a width of 600 gives columns at 0, 200 and 400, each 190 wide.
        help->m_columns[k] =
            ListLabel(scene, *list, name.c_str(), {k * columnW, HEADING_H, columnW - 10.0f, COLUMNS_H});
    }
    return help;
}

// Written each time the help opens, so the names are those on show.
void ShortcutHelp::OnEnable() {
    if (TextManager::instance == nullptr) {
        return;
    }
    const TextManager& texts = *TextManager::instance;
    std::vector<std::string> lines;
    const platform::SceneObject& root = Owner().GetScene().Root();
    for (const KeyboardShortcuts::Shortcut& s : KeyboardShortcuts::All()) {
        const std::string name = KeyboardShortcuts::ButtonName(s, root);
        // A button with neither a caption nor a text id, or absent from the scene, gets no line,
        // so the number of lines can vary.
        if (!name.empty()) {
            lines.push_back(name + ": " + KeyboardShortcuts::KeyName(s));
        }
    }
    for (const OtherKey& other : OTHER_KEYS) {
        lines.push_back(texts.GetTextValue(other.text) + ": " + std::string(other.key));
    }
    // Filled column by column, top to bottom.
    const size_t perColumn = (lines.size() + COLUMNS - 1) / COLUMNS;
    // perColumn is rounded up so that no line is left over: 13 lines give (13 + 2) / 3 = 5, split
    // 5, 5 and 3. With 4 lines it is 2 and the last column is empty, which also clears any text it
    // had.
    for (size_t k = 0; k < m_columns.size(); ++k) {
        std::string column;
        for (size_t i = k * perColumn; i < lines.size() && i < (k + 1) * perColumn; ++i) {
            if (!column.empty()) {
                column += '\n';
            }
            column += lines[i];
        }
        m_columns[k]->SetText(column);
    }
    m_heading->SetText(texts.GetTextValue(HEADING_TEXT));
}
