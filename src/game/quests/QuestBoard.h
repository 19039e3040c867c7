#pragma once

#include <array>
#include <vector>

#include "game/state/GameData.h"

// Which quests the board shows: the ten lowest-numbered quests whose reward has not been
// taken, in index order, with the counts the board and its marker need.
struct QuestBoard {
    static constexpr int SLOT_CNT = 10;
    // A slot with no quest in it; every walk over the slots passes it by.
    static constexpr int EMPTY_SLOT = -1;
    static constexpr float ROW_HEIGHT = 111.49f;
    static constexpr float FULL_HEIGHT = 1114.9f;
    static constexpr float MIN_HEIGHT = 542.0f;

    std::array<int, SLOT_CNT> slots{};
    int remaining = 0; // quests not finished (status 0 or 1)
    int waiting = 0;   // shown quests whose reward waits
    int finished = 0;  // quests whose reward was taken

    // Status codes of a quest state entry.
    static constexpr int QUEST_NOT_COMPLETE = 0;
    static constexpr int QUEST_COMPLETE = 1;
    static constexpr int QUEST_COMPLETE_END = 2;

    // Walks the entries in list order; an entry whose status is none of the three codes is
    // neither shown nor counted.
    static QuestBoard Choose(const std::vector<GameDataQuestState>& quests);

    // Rows shown: all ten, else as many as remain but at least one.
    int ShownRows() const;
    // The height of the scrolling content: the full board, or the shown rows but never
    // less than the popup's own height.
    float ContentHeight() const;
};

// The status code of a quest state entry (truncated toward zero), or -1 when the entry has
// none or holds a value that is no status code.
int QuestStatus(const GameDataQuestState& entry);
// The progress value of a quest state entry (0 when the entry has none).
double QuestProgress(const GameDataQuestState& entry);
