/*
 * Builds history entries as finished texts, so a logged entry keeps the wording it was made with.
 * `Compose` picks a text by kind, fills its placeholders and sets the amount fields that the
 * history page reads for that kind. `Insert` then keeps the log newest first and within its
 * length.
 */
#include "game/labs/HistoryLog.h"

#include <chrono>
#include <cstdio>

#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/labs/DefaultText.h"
#include "game/labs/LabArithmetic.h"

namespace HistoryLog {

namespace {

constexpr int TEXT_FIRST = 146;
constexpr int TEXT_TOUCH_FIRST = 166;
constexpr int TOUCH_TEXT_CNT = 3;
constexpr int TEXT_GOLD = 400;
constexpr int TEXT_PLANET_FIRST = 419;
// The mineral, gold and star marks of mKind.
constexpr int ICON_GOLD = -1;
constexpr int ICON_STAR = -2;

} // namespace

std::string FormatTime(platform::TimePoint local) {
    using namespace std::chrono;
    const sys_time<minutes> at = floor<minutes>(local);
    // Flooring to the day keeps the remainder between 00:00 and 23:59, even for times before 1970.
    const sys_days day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss<minutes> time{at - day};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02u/%02u %02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()));
    return buffer;
}

GameHistoryData Compose(int hKind, int mKind, double val, const Context& context, int& touchIdx) {
    const TextManager& texts = context.texts;
    const std::string number = context.numbers.GetNumber(val, true);
    GameHistoryData entry;
    entry.m_iKind = hKind;
    // The text number follows the kind: kind 7 reads text 153.
    std::string info = texts.GetTextValue(TEXT_FIRST + hKind);
    entry.textTime = FormatTime(context.localNow);
    switch (hKind) {
    case 0:
    case 1:
    case 17:
        entry.textGold = number;
        break;
    case 7:
        entry.textGold = number;
        entry.textMineral = number;
        entry.m_iMineralIcon = mKind;
        entry.m_iMineralCnt = LabArithmetic::TruncateToInt(val);
        // Mineral names start at text 401, so mineral 3 reads 404; a negative mark reads the gold
        // text.
        info = TextManager::Replace(std::move(info), "%s",
                                    texts.GetTextValue(mKind >= 0 ? mKind + 401 : TEXT_GOLD));
        info = TextManager::Replace(std::move(info), "%d", number);
        break;
    case 8:
    case 9:
        entry.m_iMineralIcon = mKind;
        if (mKind == ICON_GOLD) {
            entry.textGold = number;
        } else if (mKind == ICON_STAR) {
            // Stars are written as a plain number, while the other amounts use the number
            // manager's format.
            entry.textStar = DefaultText::Of(val);
        } else if (mKind >= 0) {
            entry.textMineral = number;
        }
        break;
    case 13:
    case 14:
        info = TextManager::Replace(std::move(info), "%s", texts.GetTextValue(TEXT_PLANET_FIRST + mKind));
        break;
    case 15:
        info = TextManager::Replace(std::move(info), "%d", context.questCount);
        break;
    case 18:
        entry.textMineral = number;
        entry.m_iMineralIcon = mKind;
        entry.m_iMineralCnt = LabArithmetic::TruncateToInt(val);
        break;
    case 19:
        info = TextManager::Replace(std::move(info), "%s", texts.GetTextValue(TEXT_PLANET_FIRST + mKind));
        info = TextManager::Replace(std::move(info), "%d", DefaultText::Of(val));
        break;
    case 20:
        // An index outside the three texts starts the cycle again instead of reading an unrelated
        // text.
        if (touchIdx < 0 || touchIdx >= TOUCH_TEXT_CNT) {
            touchIdx = 0;
        }
        info = TextManager::Replace(texts.GetTextValue(TEXT_TOUCH_FIRST + touchIdx), "%d", number);
        // Written back through the reference, so successive milestones read texts 166, 167, 168
        // and then 166 again.
        touchIdx = (touchIdx + 1) % TOUCH_TEXT_CNT;
        break;
    default:
        break;
    }
    entry.textInfo = std::move(info);
    return entry;
}

void Insert(std::vector<GameHistoryData>& log, GameHistoryData entry) {
    log.insert(log.begin(), std::move(entry));
    if (log.size() > size_t(GameData::HISTORY_MAX)) {
        // The newest entry is at the front, so cutting the end drops the oldest.
        log.resize(size_t(GameData::HISTORY_MAX));
    }
}

} // namespace HistoryLog
