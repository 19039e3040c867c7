#pragma once

#include "game/state/GameData.h"

// The rules of taking a quest's reward, apart from showing it.
namespace QuestRewards {

// The text of the message shown when research lab `idx` opens; 0 for labs 13 and 14 and for
// any index outside the labs.
int LabOpenTextIdx(int idx);
// A lab reward opens a locked lab; a lab already open, bought or holding charges keeps its
// state.
int OpenedLabState(int labState);
// The refinery only moves forward: closed becomes opened, a visited refinery stays visited.
int OpenedRefineryState(int refineryState);
// Whether the holdings still cover a delivery quest's target (kinds other than the two
// delivery kinds always do).
bool CanDeliver(const GameData& data, int kind, int param, double target, int nowPlanet);
// Takes a delivery quest's target out of the gold or out of the current planet's cargo.
void PayDelivery(GameData& data, int kind, int param, double target, int nowPlanet);

} // namespace QuestRewards
