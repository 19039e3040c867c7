#pragma once

#include <string>
#include <string_view>

#include "game/state/GameData.h"

// The record as canonical JSON: one line per member in save order, so two dumps compare
// with diff, and back.
struct GameDataJson {
    struct ParseResult {
        bool ok = false;
        GameData data{GameData::Empty{}};
        std::string error;
    };

    static std::string Write(const GameData& data);
    // Needs every member of the record and no other; numbers must fit their members.
    static ParseResult Read(std::string_view json);
};
