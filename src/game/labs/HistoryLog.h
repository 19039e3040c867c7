#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/state/GameData.h"
#include "platform/core/Clock.h"

class NumberManager;
class TextManager;

// The lab history log: composing an entry's texts when it is reported and keeping the
// newest entries first.
namespace HistoryLog {

// What an entry's texts are made from besides its own numbers.
struct Context {
    const TextManager& texts;
    const NumberManager& numbers;
    platform::TimePoint localNow;
    // The quest board's completed-count label, for quest entries.
    std::string_view questCount;
};

// The entry of kind hKind with mineral or currency mKind and amount val. A touch
// milestone takes its text by `touchIdx` and moves it on to the next of three.
GameHistoryData Compose(int hKind, int mKind, double val, const Context& context, int& touchIdx);

// Puts `entry` first and drops what passes the log's length.
void Insert(std::vector<GameHistoryData>& log, GameHistoryData entry);

// "MM/dd HH:mm" of a local time.
std::string FormatTime(platform::TimePoint local);

} // namespace HistoryLog
