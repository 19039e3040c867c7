/*
 * Converts between UTC seconds and date texts. Format writes the single invariant form, while
 * Parse walks a Cursor once from left to right through the date, an optional marker, the time and
 * an optional trailing marker. The separator after the first number decides the order of the
 * date's fields. Ranges are checked after the whole text has been read, because the hours allowed
 * depend on whether a marker was found.
 */
#include "platform/core/DateTimeText.h"

#include <cstdio>

namespace {

using namespace std::chrono;

// A read position that moves forward over a text it does not own, so the text must outlive it.
// Char, Blanks and Meridiem stay put when they find nothing, which lets Parse try alternatives; a
// failed Number may already have consumed digits, so its callers give up.
class Cursor {
public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_iPos == m_text.size(); }

    // At least one blank; false when there is none.
    bool Blanks() {
        const size_t start = m_iPos;
        while (m_iPos < m_text.size() && (m_text[m_iPos] == ' ' || m_text[m_iPos] == '\t')) {
            ++m_iPos;
        }
        return m_iPos > start;
    }

    bool Char(char c) {
        if (m_iPos < m_text.size() && m_text[m_iPos] == c) {
            ++m_iPos;
            return true;
        }
        return false;
    }

    // A number of minDigits to maxDigits decimal digits.
    std::optional<int> Number(size_t minDigits, size_t maxDigits) {
        int value = 0;
        size_t cnt = 0;
        while (cnt < maxDigits && m_iPos < m_text.size() && m_text[m_iPos] >= '0' && m_text[m_iPos] <= '9') {
            value = value * 10 + (m_text[m_iPos++] - '0');
            ++cnt;
        }
        // A further digit means the number is too long: with a maximum of 2, "123" fails instead
        // of yielding 12 and leaving the 3 behind.
        if (cnt < minDigits || (m_iPos < m_text.size() && m_text[m_iPos] >= '0' && m_text[m_iPos] <= '9')) {
            return std::nullopt;
        }
        return value;
    }

    // +1 for a morning marker, +2 for an afternoon marker, 0 for none.
    int Meridiem() {
        for (const auto& [word, kind] : MERIDIEMS) {
            if (m_text.substr(m_iPos, word.size()) == word) {
                m_iPos += word.size();
                return kind;
            }
        }
        return 0;
    }

private:
    static constexpr std::pair<std::string_view, int> MERIDIEMS[] = {{"AM", 1},
                                                                     {"am", 1},
                                                                     {"PM", 2},
                                                                     {"pm", 2},
                                                                     {"\xEC\x98\xA4\xEC\xA0\x84", 1},
                                                                     {"\xEC\x98\xA4\xED\x9B\x84", 2}};
    std::string_view m_text;
    size_t m_iPos = 0;
};

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Checks the shape only: one or two hour digits, then exactly two each for minutes and seconds.
// Parse checks the ranges.
std::optional<TimeOfDay> ReadTime(Cursor& cursor) {
    TimeOfDay time;
    const auto hour = cursor.Number(1, 2);
    if (!hour || !cursor.Char(':')) {
        return std::nullopt;
    }
    const auto minute = cursor.Number(2, 2);
    if (!minute || !cursor.Char(':')) {
        return std::nullopt;
    }
    const auto second = cursor.Number(2, 2);
    if (!second) {
        return std::nullopt;
    }
    return TimeOfDay{*hour, *minute, *second};
}

} // namespace

std::string DateTimeText::Format(sys_seconds utc) {
    // Rounding down, not towards zero, keeps the time of day non-negative before 1970: one second
    // before the epoch becomes 12/31/1969 23:59:59.
    const sys_days day = floor<days>(utc);
    const year_month_day date(day);
    const hh_mm_ss<seconds> time(utc - day);
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", unsigned(date.month()),
                  unsigned(date.day()), int(date.year()), int(time.hours().count()),
                  int(time.minutes().count()), int(time.seconds().count()));
    return text;
}

std::optional<sys_seconds> DateTimeText::Parse(std::string_view text) {
    Cursor cursor(text);
    cursor.Blanks();
    int yearValue = 0;
    int monthValue = 0;
    int dayValue = 0;
    // Up to four digits, since this may turn out to be a month or a year.
    const auto first = cursor.Number(1, 4);
    if (!first) {
        return std::nullopt;
    }
    if (cursor.Char('/')) { // month/day/year
        const auto dayNumber = cursor.Number(1, 2);
        if (!dayNumber || !cursor.Char('/')) {
            return std::nullopt;
        }
        const auto yearNumber = cursor.Number(4, 4);
        if (!yearNumber) {
            return std::nullopt;
        }
        monthValue = *first;
        dayValue = *dayNumber;
        yearValue = *yearNumber;
    } else if (cursor.Char('-')) { // year-month-day
        const auto monthNumber = cursor.Number(1, 2);
        if (!monthNumber || !cursor.Char('-')) {
            return std::nullopt;
        }
        const auto dayNumber = cursor.Number(1, 2);
        if (!dayNumber) {
            return std::nullopt;
        }
        yearValue = *first;
        monthValue = *monthNumber;
        dayValue = *dayNumber;
    } else {
        return std::nullopt;
    }
    if (!cursor.Blanks()) {
        return std::nullopt;
    }
    // A leading marker needs a blank after it, and a trailing one needs a blank before it.
    int meridiem = cursor.Meridiem();
    if (meridiem != 0 && !cursor.Blanks()) {
        return std::nullopt;
    }
    const auto time = ReadTime(cursor);
    if (!time) {
        return std::nullopt;
    }
    // Looked for only when no marker came first, so a text with markers on both sides fails the
    // AtEnd check below.
    if (meridiem == 0 && cursor.Blanks()) {
        meridiem = cursor.Meridiem();
    }
    cursor.Blanks();
    if (!cursor.AtEnd()) {
        return std::nullopt;
    }

    int hour = time->hour;
    if (meridiem != 0) {
        if (hour < 1 || hour > 12) {
            return std::nullopt;
        }
        // The remainder turns 12 into 0 before the afternoon's 12 is added: 12 AM gives 0, 12 PM
        // gives 12 and 6 PM gives 18.
        hour = hour % 12 + (meridiem == 2 ? 12 : 0);
    }
    // The calendar check refuses days such as 02/30, and a seconds value of 60 is refused too.
    const year_month_day date{year(yearValue), month(unsigned(monthValue)), day(unsigned(dayValue))};
    if (!date.ok() || hour > 23 || time->minute > 59 || time->second > 59) {
        return std::nullopt;
    }
    return sys_days(date) + hours(hour) + minutes(time->minute) + seconds(time->second);
}
