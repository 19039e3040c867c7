#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/nrbf/NrbfGraph.h"

namespace nrbf {

// Ceilings that keep a hostile stream from allocating much or nesting deeply. Every count
// read is also checked against the bytes left before anything is allocated.
struct ReadLimits {
    size_t maxArrayLength = size_t(1) << 20;
    size_t maxValues = size_t(1) << 22; // members and elements of the whole graph
    size_t maxObjects = size_t(1) << 20;
    int maxDepth = 64; // records nested inside member values
};

struct ReadResult {
    bool ok = false;
    Graph graph;
    std::string error; // what was wrong, with the byte offset, when !ok
};

// Reads one record graph: a stream header, records, a message end. Nothing in the stream
// selects code: class records become plain ClassInfo/Object data.
ReadResult Read(std::span<const uint8_t> bytes, const ReadLimits& limits = {});

} // namespace nrbf
