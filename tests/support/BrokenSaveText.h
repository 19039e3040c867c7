#pragma once

#include <string>

#include "game/state/GameData.h"
#include "game/state/GameDataJson.h"

// A new game's record as text, hand-broken: the first `from` in it replaced by `to`.
inline std::string BrokenSaveText(const std::string& from, const std::string& to) {
    std::string text = GameDataJson::Write(GameData());
    text.replace(text.find(from), from.size(), to);
    return text;
}
