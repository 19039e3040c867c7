#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Clock.h"

// The time left until a stored universal time, in whole seconds (the fraction dropped toward
// zero) and split into days, hours, minutes and seconds parts that carry its sign.
struct SkillSpan {
    std::int64_t totalSeconds = 0;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    // A text that is not a time counts as reached.
    static SkillSpan Until(std::string_view endText, platform::TimePoint now);
    // The same for an end already read; none counts as reached.
    static SkillSpan Until(std::optional<std::chrono::sys_seconds> end, platform::TimePoint now);
    // True when no whole second is left, whatever the days.
    bool IsReached() const { return totalSeconds <= 0; }

    // The remaining time as minutes:seconds with at least two digits each, an hour or more
    // folded into the minutes; the days are not shown.
    static std::string Text(int minutes, int seconds, int hours);
};

// Reads a stored end time, parsing its text only when it differs from the one read last: the
// skills ask for the time left every frame, and the text changes only when a skill starts or
// ends.
class SkillEndReader {
public:
    SkillSpan Until(std::string_view endText, platform::TimePoint now);

private:
    // An empty text is no time, so the first reading starts from a known pair.
    std::string m_text;
    std::optional<std::chrono::sys_seconds> m_end;
};
