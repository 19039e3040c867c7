#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/state/GameData.h"
#include "platform/nrbf/NrbfGraph.h"

// The record as a binary-formatter graph: the classes GameData, GameDataState,
// GameDataQuestState and GameHistoryData of the assembly "Assembly-CSharp", lists as the
// system's generic List`1 with _items, _size and _version.
class GameDataCodec {
public:
    struct DecodeResult {
        bool ok = false;
        GameData data{GameData::Empty{}};
        std::string error;
    };

    static std::vector<uint8_t> Encode(const GameData& data);
    // The record exactly as the file holds it: members are found by name, a member the
    // file lacks stays 0, empty or null, members the record does not know are ignored.
    static DecodeResult Decode(std::span<const uint8_t> bytes);

    static nrbf::Graph ToGraph(const GameData& data);
    static DecodeResult FromGraph(const nrbf::Graph& graph);
};
