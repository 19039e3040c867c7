#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/DataTable.h"

class AssetStore;

// The player-visible words by text number, in the player's language, and the fixed
// captions of the main scene.
class TextManager {
public:
    // The system language, by its English name, that selects the Korean table.
    static constexpr std::string_view KOREAN = "Korean";

    static TextManager* instance;

    // XML texts of the two text tables, set by the scene before creation.
    std::string textKo;
    std::string textEn;
    // The system language by its English name, set by the scene before creation.
    std::string m_sSystemLanguage;

    DataTable xmlTextData;

    // Fills both text tables from the game's content files.
    void SetTableTexts(const AssetStore& assets);
    // Parses the Korean table when the system language is Korean, else the English one.
    void LoadLanguage();

    // Text number `idx` with its mark-up brackets "[" "]" turned into "<" ">".
    const std::string& GetTextValue(int idx) const { return xmlTextData.Get(idx, "value"); }
    // The same for column `kind` of row `idx`.
    const std::string& GetTextValue(int idx, std::string_view kind) const {
        return xmlTextData.Get(idx, kind);
    }
    const std::string& GetMineralName(int idx) const { return GetTextValue(idx + 401); }
    // Why lab `idx` is locked; labs 13 and 14 never are, so their numbers go to 15 and 16.
    const std::string& GetLabOpenInfo(int idx) const {
        return GetTextValue(idx < 15 ? idx + 123 : idx + 121);
    }
    const std::string& GetQuestInfo(int idx) const { return GetTextValue(idx + 601); }
    const std::string& GetTip(int idx) const { return GetTextValue(idx + 1101); }

    // "[" → "<" and "]" → ">".
    static std::string ConvertMarkup(std::string text);
};
