#pragma once

struct GameData;
class LabCatalogue;

// Brings the lab states and purchase counts of a record read from a file into the ranges
// the game can reach, so that no saved number drives a price or a stock past them.
namespace LabStateClamp {

void Apply(GameData& data, const LabCatalogue& catalogue);

} // namespace LabStateClamp
