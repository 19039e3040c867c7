#pragma once

#include "game/state/GameData.h"

// The completion rules of the quest kinds, over one quest state entry. Each check returns
// true when it moved the quest to complete, which is when the quest-complete tip shows.
namespace QuestChecks {

// What the state kinds compare: the levels in use and the planet the ship is on, beside the
// record.
struct World {
    const GameData* data = nullptr;
    int drillLv = 0;
    int powerLv = 0;
    int engineLv = 0;
    int nowPlanet = 0;
};

// The live value of a state kind (0..7) for quest `questIdx` with parameter `param`; 0 for a
// planet, mineral or kind outside the game's ranges.
double CurrentValue(int kind, int questIdx, int param, const World& world);
// Levels must be exactly the target; amounts and depths at least the target.
bool Holds(int kind, double current, double target);

// State kinds: the progress follows the live value and the status follows the condition
// both ways, until the reward is taken.
bool CheckState(GameDataQuestState& entry, double current, bool holds);
// Counted kinds: complete once the counter reaches the target; never fall back.
bool CheckCounted(GameDataQuestState& entry, double target);
// Action and lab kinds: a raised flag completes the quest; otherwise a passing lab test raises
// the flag, so the quest completes at the next check.
bool CheckAction(GameDataQuestState& entry, bool labTestPasses);

// The lab test of an action kind: none, the lab bought, or the lab at its highest level.
struct LabTest {
    enum class Kind { NONE, BOUGHT, MAXIMUM };
    Kind kind = Kind::NONE;
    int lab = -1;
};
LabTest LabTestOf(int questKind);
// Raises the flag of a shown quest whose action was just done, if it is not complete yet.
void RaiseActionFlag(GameDataQuestState& entry);

} // namespace QuestChecks
