#pragma once

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/state/GameData.h"
#include "support/TestWorld.h"

namespace worldtest {

// Replaces the first match of `pattern` in a content file of the test world.
inline void EditFile(const std::filesystem::path& file, const std::string& pattern,
                     const std::string& replacement) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    const std::string edited = std::regex_replace(text.str(), std::regex(pattern), replacement,
                                                  std::regex_constants::format_first_only);
    std::ofstream(file) << edited;
}

// A drill whose level 0 alone gives more than the 50 m per frame the speed is capped at.
inline void FastDrill(const std::filesystem::path& assets) {
    EditFile(assets / "tables/drill.xml", "<value>1(\\.0)?</value>", "<value>100</value>");
}

// The kinds of the lab history log's entries, newest first.
inline std::vector<int> HistoryKinds(const GameData& data) {
    std::vector<int> kinds;
    for (const GameHistoryData& entry : data.arLabHistoryData) {
        kinds.push_back(entry.m_iKind);
    }
    return kinds;
}

// The amount a reward entry of the lab history log shows beside its icon: stars (-2),
// gold (-1) or a mineral.
inline Text RewardAmount(const GameHistoryData& entry) {
    switch (entry.m_iMineralIcon) {
    case -2:
        return entry.textStar;
    case -1:
        return entry.textGold;
    default:
        return entry.textMineral;
    }
}

} // namespace worldtest
