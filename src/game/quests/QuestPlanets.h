#pragma once

// The planets that factory, cargo and depth quests belong to, fixed by the quest index
// rather than read from the quest table.
namespace QuestPlanets {

inline constexpr int NONE = -1;

// The planet of a factory (cargo, depth) quest index, or NONE for an index not listed.
int Factory(int questIdx);
int Cargo(int questIdx);
int Depth(int questIdx);
// The planet badge of a factory or cargo quest row: either list, planet 0 for any other index.
int Badge(int questIdx);

} // namespace QuestPlanets
