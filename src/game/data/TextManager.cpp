/*
 * Holds the text table of the chosen language and writes the fixed captions from it. SetTableTexts
 * has to come before OnCreate, which picks one of the two XML texts and loads it with its mark-up
 * already converted. OnFirstFrame then pushes table texts into the labels through the SetLabel and
 * SetText helpers, which skip null labels. Loading another language changes the table alone;
 * labels already written keep their words until something writes them again.
 */
#include "game/data/TextManager.h"

#include <algorithm>

#include "game/data/AssetStore.h"
#include "game/data/ContentFiles.h"
#include "game/data/GameDataManager.h"
#include "game/quests/QuestManager.h"
#include "game/shell/HelpManager.h"
#include "game/skills/SkillManager.h"
#include "platform/core/Services.h"
#include "platform/core/SystemInfo.h"
#include "platform/scene/Text.h"

TextManager* TextManager::instance = nullptr;

void TextManager::SetTableTexts(const AssetStore& assets) {
    // A file that cannot be read becomes an empty text here, and the failure surfaces later as an
    // empty table instead of an error.
    textKo = assets.Read(ContentFiles::TEXT_KO).value_or(std::string());
    textEn = assets.Read(ContentFiles::TEXT_EN).value_or(std::string());
}

void TextManager::OnCreate() {
    RegisterInstance(instance);
    LoadLanguage(GetServices().system->language);
}

void TextManager::LoadLanguage(const std::string& language) {
    // Any language other than Korean gets the English table, so an unsupported system language
    // still has words.
    LoadTexts(xmlTextData, language == KOREAN ? textKo : textEn);
}

void TextManager::LoadTexts(DataTable& table, std::string_view xml) {
    // Start-up validation has already reported a broken table; an unreadable one stays empty.
    std::string error;
    table.Load(xml, ContentFiles::ROWS_TEXT, error);
    // Stored once converted, so that every lookup is a plain read.
    table.TransformTexts(ConvertMarkup);
}

std::string TextManager::ConvertMarkup(std::string text) {
    std::replace(text.begin(), text.end(), '[', '<');
    std::replace(text.begin(), text.end(), ']', '>');
    return text;
}

std::string TextManager::Replace(std::string text, std::string_view key, std::string_view value) {
    // The search resumes behind the inserted value, so a value containing the key is not expanded
    // again. With key "%d" and value "5%d", "a%db" becomes "a5%db" and the next search starts at
    // index 4. The key must not be empty, as an empty one matches at each position.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
    }
    return text;
}

void TextManager::SetLabel(platform::Text* label, int idx) const {
    if (label) {
        label->SetText(GetTextValue(idx));
    }
}

void TextManager::SetShopTitles(const std::vector<DataGroupDrill>& rows, int firstName) const {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].title) {
            // Rows count from 0 but levels are shown from 1: row 2 of the drill list, whose names
            // start at 201, reads "No.3" followed by text 203.
            rows[i].title->SetText("<color=#FFFF00FF>No." + std::to_string(i + 1) + " </color>" +
                                   GetTextValue(firstName + static_cast<int>(i)));
        }
        SetLabel(rows[i].textUpgradeComplete, 19);
    }
}

void TextManager::SetLabel(const std::vector<platform::Text*>& labels, size_t i, int idx) const {
    if (i < labels.size()) {
        SetLabel(labels[i], idx);
    }
}

void TextManager::SetText(const std::vector<platform::Text*>& text, int startIdx) const {
    for (size_t i = 0; i < text.size(); ++i) {
        SetLabel(text[i], startIdx + static_cast<int>(i));
    }
}

void TextManager::OnFirstFrame() {
    if (HelpManager::instance) {
        HelpManager::instance->SetHelpText();
    }
    SetText(textUpgradeBase, 26);
    // Each list takes consecutive numbers from its first name, so the gaps between the starts
    // limit its length: drill names have 201 to 230 before the power names begin.
    if (const GameDataManager* data = GameDataManager::instance) {
        SetShopTitles(data->drill, 201);
        SetShopTitles(data->power, 231);
        SetShopTitles(data->engine, 261);
        SetShopTitles(data->factory, 301);
        SetShopTitles(data->cargo, 351);
    }
    if (const QuestManager* quests = QuestManager::instance) {
        for (const QuestManager::QuestGrp& row : quests->questGrp) {
            SetLabel(row.textStarRefinery, 98);
        }
    }
    SetLabel(textPlanetTab, 45);
    SetText(textPlanetName, 419);
    SetText(textPlanetInfo, 47);
    for (platform::Text* label : textPlanetMineral) {
        SetLabel(label, 46);
    }
    SetText(textPlanetRock, 52);
    SetText(textGameSetting, 60);
    if (textGameSetting.size() > 3 && textGameSetting[3]) {
        // The fourth label has just received text 63 from SetText; text 106 is appended as a
        // smaller second line. Because SetText rewrites the label first, a repeated run does not
        // append twice.
        textGameSetting[3]->SetText(textGameSetting[3]->GetText() + "\n<size=15>" + GetTextValue(106) +
                                    "</size>");
    }
    constexpr int LAB_TABS[] = {107, 54, 55, 87};
    constexpr int LAB_MINERALS[] = {57, 58, 56, 86};
    constexpr int STAR_MINERALS[] = {57, 58, 59, 24};
    for (size_t i = 0; i < 4; ++i) {
        SetLabel(textLabTab, i, LAB_TABS[i]);
    }
    for (size_t i = 0; i < 4; ++i) {
        SetLabel(textLabMineral, i, LAB_MINERALS[i]);
    }
    for (size_t i = 0; i < 4; ++i) {
        SetLabel(textStarMineral, i, STAR_MINERALS[i]);
    }
    SetLabel(textStarTitle, 85);
    SetLabel(textSelling, 86);
    // The speed list sets the number of rounds; the bounds check in SetLabel lets the cargo list
    // be shorter.
    for (size_t i = 0; i < textLabInfoSpeed.size(); ++i) {
        SetLabel(textLabInfoSpeed, i, 120);
        SetLabel(textLabInfoCargo, i, 109);
    }
    SetText(textQuestTab, 81);
    SetLabel(textStoreTab, 121);
    SetLabel(textExit, 0, 1279);
    SetLabel(textExit, 1, 1280);
    SetLabel(textSkip, 99);
    SetText(textTutorial, 430);
    SetLabel(textReivew, 0, 175);
    SetLabel(textReivew, 1, 176);
    if (SkillManager::instance) {
        for (platform::Text* label : SkillManager::instance->textCharging) {
            SetLabel(label, 79);
        }
    }
}

