#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/DataTable.h"
#include "platform/scene/Behaviour.h"

class AssetStore;

namespace platform {
class Text;
}

// The player-visible words by text number, in the player's language, and the fixed
// captions of the main scene.
struct DataGroupDrill;

class TextManager : public platform::Behaviour {
public:
    // The system language, by its English name, that selects the Korean table.
    static constexpr std::string_view KOREAN = "Korean";

    static TextManager* instance;

    // XML texts of the two text tables, set by the scene before creation.
    std::string textKo;
    std::string textEn;
    DataTable xmlTextData;

    // Labels with fixed captions; the scene fills them, and a missing one is skipped.
    platform::Text* textSelling = nullptr;
    std::vector<platform::Text*> textUpgradeBase;
    std::vector<platform::Text*> textPlanetName;
    std::vector<platform::Text*> textGameSetting;
    std::vector<platform::Text*> textLabTab;
    std::vector<platform::Text*> textLabInfoSpeed;
    std::vector<platform::Text*> textLabInfoCargo;
    std::vector<platform::Text*> textLabMineral;
    std::vector<platform::Text*> textStarMineral;
    platform::Text* textStarTitle = nullptr;
    std::vector<platform::Text*> textQuestTab;
    platform::Text* textPlanetTab = nullptr;
    std::vector<platform::Text*> textPlanetInfo;
    std::vector<platform::Text*> textPlanetMineral;
    std::vector<platform::Text*> textPlanetRock;
    platform::Text* textStoreTab = nullptr;
    std::vector<platform::Text*> textExit;
    platform::Text* textSkip = nullptr;
    std::vector<platform::Text*> textTutorial;
    std::vector<platform::Text*> textReivew;

    // Creation: registers and loads the table of the system language.
    void OnCreate() override;
    // First frame: writes the fixed captions.
    void OnFirstFrame() override;

    // Fills both text tables from the game's content files.
    void SetTableTexts(const AssetStore& assets);
    // Parses the Korean table when `language` (an English name) is Korean, else the English one.
    void LoadLanguage(const std::string& language);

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
    // `text` with every `key` (a placeholder such as "%d" or "%e1") replaced by `value`.
    static std::string Replace(std::string text, std::string_view key, std::string_view value);
    // Reads a text table's rows (this one's or the title's, of the same form) with their
    // mark-up converted; a text that is not a table leaves it empty.
    static void LoadTexts(DataTable& table, std::string_view xml);

private:
    // Label i of `text` gets text startIdx + i.
    void SetText(const std::vector<platform::Text*>& text, int startIdx) const;
    // Writes text `idx` into the label, when the label exists.
    void SetLabel(platform::Text* label, int idx) const;
    // Writes text `idx` into label i of the list, when it exists.
    void SetLabel(const std::vector<platform::Text*>& labels, size_t i, int idx) const;
    // Row i of a shop list gets "No.<i + 1>" and level name firstName + i as its title, and
    // the bought note.
    void SetShopTitles(const std::vector<DataGroupDrill>& rows, int firstName) const;
};
