/*
 * Connects the history log in the game data with the rows of the history page. `AddHistory`
 * gathers the managers, the local time and the quest label, and has `HistoryLog` compose and
 * insert the entry. `SetLabHistory` later fills the rows from the log, choosing the amount group
 * by the same kinds that `Compose` used. It reads stored texts only, so new entries show up when
 * it is next called.
 */
#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/labs/HistoryLog.h"
#include "game/labs/LabManager.h"
#include "game/quests/QuestManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Services.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

constexpr int ICON_GOLD = -1;
constexpr int ICON_STAR = -2;

} // namespace

void LabManager::AddHistory(int hKind, int mKind, double val) {
    GameData& data = Data();
    const QuestManager* quests = QuestManager::instance;
    // The context keeps only a view of this text, so the string must live until `Compose` returns.
    // Without a quest board or its label the count is empty.
    const std::string& questCount =
        quests && quests->textCompleteCount ? quests->textCompleteCount->GetText() : std::string();
    const HistoryLog::Context context{*TextManager::instance, *NumberManager::instance,
                                      GetServices().clock->LocalNow(), questCount};
    // The touch index is part of the game data, so the cycle of milestone texts carries on from
    // one call to the next.
    HistoryLog::Insert(data.arLabHistoryData,
                       HistoryLog::Compose(hKind, mKind, val, context, data.m_iHistoryTouchIdx));
}

void LabManager::ShowHistoryMineral(LabHistory& row, const GameHistoryData& entry) const {
    row.textMineral->SetText(entry.textMineral.value_or(std::string()));
    row.group_Mineral->SetActive(true);
    // An icon index no mineral has (from a damaged save) shows no icon.
    const bool isMineral =
        entry.m_iMineralIcon >= 0 && size_t(entry.m_iMineralIcon) < labMineral.srpMineral.size();
    // Set both ways, because a reused row may still have its icon switched on or off by an earlier
    // entry. The amount is shown in either case.
    row.imageMineralIcon->enabled = isMineral;
    if (isMineral) {
        row.imageMineralIcon->sprite = labMineral.srpMineral[size_t(entry.m_iMineralIcon)];
    }
}

void LabManager::SetLabHistory() {
    // Every row is cleared first: rows beyond the end of the log stay blank, and no group from an
    // earlier fill remains visible.
    for (LabHistory& row : labHistory) {
        for (platform::Text* text :
             {row.textInfo, row.textTime, row.textGold, row.textStar, row.textMineral}) {
            text->SetText("");
        }
        row.group_Gold->SetActive(false);
        row.group_Star->SetActive(false);
        row.group_Mineral->SetActive(false);
    }
    const std::vector<GameHistoryData>& log = Data().arLabHistoryData;
    // Stops at the shorter of the two. The log is newest first, so the top row shows the latest
    // entry.
    for (size_t i = 0; i < labHistory.size() && i < log.size(); ++i) {
        LabHistory& row = labHistory[i];
        const GameHistoryData& entry = log[i];
        row.textInfo->SetText(entry.textInfo.value_or(std::string()));
        row.textTime->SetText(entry.textTime.value_or(std::string()));
        const auto showGold = [&] {
            row.textGold->SetText(entry.textGold.value_or(std::string()));
            row.group_Gold->SetActive(true);
        };
        switch (entry.m_iKind) {
        case 0:
        case 1:
        case 17:
            showGold();
            break;
        case 7:
            // These entries carry both a gold and a mineral text; the sign of the icon index
            // decides which is shown.
            if (entry.m_iMineralIcon < 0) {
                showGold();
            } else {
                ShowHistoryMineral(row, entry);
            }
            break;
        case 8:
        case 9:
            if (entry.m_iMineralIcon == ICON_STAR) {
                row.textStar->SetText(entry.textStar.value_or(std::string()));
                row.group_Star->SetActive(true);
            } else if (entry.m_iMineralIcon == ICON_GOLD) {
                showGold();
            } else if (entry.m_iMineralIcon >= 0) {
                // Any other negative index shows the info and time without an amount.
                ShowHistoryMineral(row, entry);
            }
            break;
        case 18:
            ShowHistoryMineral(row, entry);
            break;
        // The remaining kinds have their numbers, if any, inside the info text, so no group is
        // opened.
        default:
            break;
        }
    }
}
