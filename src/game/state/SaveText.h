#pragma once

#include <string>
#include <string_view>

#include "game/state/GameData.h"

// The record as text to move between machines: the canonical JSON of the save inspector,
// checked on the way in as a save file is checked when it loads.
struct SaveText {
    // A record's text is some 100 KB; anything far larger is not one.
    static constexpr size_t MAX_SIZE = size_t(4) << 20;

    struct ReadResult {
        enum class Fault {
            None,
            TooLarge, // longer than MAX_SIZE
            NotASave, // not JSON, or not the record's members and types
            Unusable, // a record the game would refuse to load (lengths, planet, levels)
        };
        Fault fault = Fault::None;
        GameData data{GameData::Empty{}};
        // Why, in the inspector's words, for every fault but None.
        std::string reason;

        bool ok() const { return fault == Fault::None; }
    };

    static std::string Write(const GameData& data);
    // A leading byte-order mark, as some editors write, is passed over.
    static ReadResult Read(std::string_view text);
};
