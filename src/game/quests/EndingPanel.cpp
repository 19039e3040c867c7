/*
 * Builds the player's closing totals as one block of text and runs the panel that shows it.
 * Enabling the panel fills the label once from the game record, and later frames only watch for
 * the back key. Both ways of closing end in OnClickClose, which the back key reaches one frame
 * late through isClosing.
 */
#include "game/quests/EndingPanel.h"

#include <cmath>
#include <string_view>

#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/quests/QuestBoard.h"
#include "game/shell/SoundManager.h"
#include "game/world/GameManager.h"
#include "platform/core/InputState.h"
#include "platform/core/Services.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

constexpr int TEXT_HEADING = 1381;
constexpr int TEXT_PLANET_DEPTH = 1382;
constexpr int TEXT_TOTAL_DEPTH = 1383;
constexpr int TEXT_GOLD = 1384;
constexpr int TEXT_QUESTS = 1385;
constexpr int TEXT_TAPS = 1386;
constexpr int PLANET_NAME_FIRST = 419;

// Replaces only the first occurrence of the key; a text without it comes back unchanged, so the
// value is simply not shown.
std::string Fill(std::string text, std::string_view key, std::string_view value) {
    if (const size_t at = text.find(key); at != std::string::npos) {
        text.replace(at, key.size(), value);
    }
    return text;
}

void AddLine(std::string& out, const std::string& line) {
    out += '\n';
    out += line;
}

} // namespace

// Uses the text and number managers directly, so both must exist before the call; OnEnable tests
// for them.
std::string EndingPanel::Totals(const GameData& data) {
    const TextManager& texts = *TextManager::instance;
    const NumberManager& numbers = *NumberManager::instance;
    std::string out = "<color=#FFE45AFF>";
    out += texts.GetTextValue(TEXT_HEADING);
    out += "</color>";
    double totalKm = 0;
    for (size_t p = 0; p < data.m_fKMeter.size(); ++p) {
        // Cutting each depth to whole kilometres before adding keeps the total equal to the sum of
        // the lines shown: 3.7 and 2.6 give 3 + 2 = 5, not 6.
        const double km = std::trunc(static_cast<double>(data.m_fKMeter[p]));
        totalKm += km;
        // Planet names follow planet order from text 419, so planet 2 takes text 421.
        std::string line = Fill(texts.GetTextValue(TEXT_PLANET_DEPTH), "%s",
                                texts.GetTextValue(PLANET_NAME_FIRST + static_cast<int>(p)));
        AddLine(out, Fill(std::move(line), "%d", numbers.GetThousandCommaText(km)));
    }
    int quests = 0;
    for (size_t q = 0; q < data.arQuestState.size(); ++q) {
        const int st = QuestStatus(data.arQuestState[q]);
        // The last entry in the list counts from status 1, the others only at status 2: statuses
        // 2, 1, 1 give 2 quests done.
        const bool isFinalTaken = q + 1 == data.arQuestState.size() && st == QuestBoard::QUEST_COMPLETE;
        quests += st == QuestBoard::QUEST_COMPLETE_END || isFinalTaken ? 1 : 0;
    }
    AddLine(out, Fill(texts.GetTextValue(TEXT_TOTAL_DEPTH), "%d", numbers.GetThousandCommaText(totalKm)));
    AddLine(out, Fill(texts.GetTextValue(TEXT_GOLD), "%d", numbers.GetNumber(data.m_dUserGold, true)));
    AddLine(out, Fill(texts.GetTextValue(TEXT_QUESTS), "%d", std::to_string(quests)));
    AddLine(out, Fill(texts.GetTextValue(TEXT_TAPS), "%d", numbers.GetNumber(data.m_dTouchCount, true)));
    return out;
}

void EndingPanel::OnEnable() {
    isClosing = false;
    if (textTotals && GameDataManager::instance && TextManager::instance && NumberManager::instance) {
        textTotals->SetText(Totals(GameDataManager::instance->gameData));
    }
}

void EndingPanel::OnFrame() {
    if (isClosing) {
        OnClickClose();
    } else if (GetServices().input->BackKeyDown()) {
        isClosing = true;
    }
}

void EndingPanel::OnClickClose() {
    isClosing = false;
    Owner().SetActive(false);
    if (SoundManager::instance && GameManager::instance) {
        SoundManager::instance->SetBGM(GameManager::instance->GetNowPlanet());
    }
}
