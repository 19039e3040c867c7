#pragma once

#include <string>
#include <string_view>
#include <vector>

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

    // A member whose value differs between two records, as written in this form.
    struct Difference {
        std::string member;
        std::string before;
        std::string after;
    };
    // The members that differ, in save order.
    static std::vector<Difference> Differences(const GameData& before, const GameData& after);
};
