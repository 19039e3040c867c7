/*
 * Turns a stored end time into the time left, split into parts, and formats such parts as a clock
 * text.
 */
#include "game/skills/SkillSpan.h"

#include <chrono>

#include "platform/core/DateTimeText.h"

SkillSpan SkillSpan::Until(std::string_view endText, platform::TimePoint now) {
    return Until(DateTimeText::Parse(endText), now);
}

SkillSpan SkillSpan::Until(std::optional<std::chrono::sys_seconds> end, platform::TimePoint now) {
    if (!end) {
        return {};
    }
    const std::int64_t total = std::chrono::duration_cast<std::chrono::seconds>(*end - now).count();
    // 90061 seconds split into 1 day, 1 hour, 1 minute and 1 second.
    return {total, int(total / 86400), int(total / 3600 % 24), int(total / 60 % 60), int(total % 60)};
}

SkillSpan SkillEndReader::Until(std::string_view endText, platform::TimePoint now) {
    // A text that fails to parse is remembered too, so it is not parsed again on the next call.
    if (endText != m_text) {
        m_text = endText;
        m_end = DateTimeText::Parse(endText);
    }
    return SkillSpan::Until(m_end, now);
}

std::string SkillSpan::Text(int minutes, int seconds, int hours) {
    // 5 minutes, 7 seconds and 2 hours give "125:07".
    const int m = hours >= 1 ? minutes + 60 * hours : minutes;
    // Appended: a text put before a temporary string makes GCC 12 warn of overlapping copies.
    std::string text;
    text += m <= 9 ? "0" : "";
    text += std::to_string(m);
    text += ':';
    text += seconds <= 9 ? "0" : "";
    text += std::to_string(seconds);
    return text;
}
