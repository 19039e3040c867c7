#pragma once

#include <cstdint>
#include <vector>

#include "platform/nrbf/NrbfGraph.h"

namespace nrbf {

// Writes a graph the way the .NET binary formatter lays one out: the root first, then
// every referenced object in the order it was first met; strings inline at first use;
// a class's member types once, later objects of the class by metadata id; each library
// just before the first record that needs it; runs of null elements folded. Object and
// library ids are renumbered in that order, so equal graphs give equal bytes.
std::vector<uint8_t> Write(const Graph& graph);

} // namespace nrbf
