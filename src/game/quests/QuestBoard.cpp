#include "game/quests/QuestBoard.h"

#include <algorithm>

int QuestStatus(const GameDataQuestState& entry) {
    // A status read from a file may be any double; one that is no whole code's is no status.
    // The range test comes first, so that the cast truncates only values it can hold.
    const double status = entry.state.size() > 2 ? entry.state[2] : -1.0;
    return status > -1.0 && status < QuestBoard::QUEST_COMPLETE_END + 1.0 ? static_cast<int>(status) : -1;
}

double QuestProgress(const GameDataQuestState& entry) {
    return entry.state.size() > 1 ? entry.state[1] : 0.0;
}

QuestBoard QuestBoard::Choose(const std::vector<GameDataQuestState>& quests) {
    QuestBoard board;
    board.slots.fill(EMPTY_SLOT);
    int slot = 0;
    for (size_t j = 0; j < quests.size(); ++j) {
        const int st = QuestStatus(quests[j]);
        if (st == QUEST_COMPLETE_END) {
            board.finished += 1;
            continue;
        }
        if (st != QUEST_NOT_COMPLETE && st != QUEST_COMPLETE) {
            continue;
        }
        board.remaining += 1;
        if (slot < SLOT_CNT) {
            // The entry's position is its quest index: a load repairs any stored index to it.
            board.slots[static_cast<size_t>(slot)] = static_cast<int>(j);
            slot += 1;
            if (st == QUEST_COMPLETE) {
                board.waiting += 1;
            }
        }
    }
    return board;
}

int QuestBoard::ShownRows() const {
    return remaining >= SLOT_CNT ? SLOT_CNT : std::max(remaining, 1);
}

float QuestBoard::ContentHeight() const {
    if (remaining >= SLOT_CNT) {
        return FULL_HEIGHT;
    }
    return std::max(static_cast<float>(ShownRows()) * ROW_HEIGHT, MIN_HEIGHT);
}
