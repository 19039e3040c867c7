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
    // The record as the file holds it: members are found by name, a number the file lacks
    // reads 0, a text or list it lacks takes the new game's value, members the record does
    // not know are ignored.
    static DecodeResult Decode(std::span<const uint8_t> bytes);

    static nrbf::Graph ToGraph(const GameData& data);
    static DecodeResult FromGraph(const nrbf::Graph& graph);
};
