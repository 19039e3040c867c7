#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Universal times as stored in texts. Written in one invariant form, "MM/dd/yyyy HH:mm:ss";
// read back also from the general forms older phone builds wrote in English
// ("12/23/2026 6:12:29 AM") and Korean ("2026-12-23 오전 6:12:29").
struct DateTimeText {
    static std::string Format(std::chrono::sys_seconds utc);
    // The clock's time, to the second below.
    static std::string Format(std::chrono::system_clock::time_point utc) {
        return Format(std::chrono::floor<std::chrono::seconds>(utc));
    }
    // nullopt when the text is empty or not a time in one of those forms.
    static std::optional<std::chrono::sys_seconds> Parse(std::string_view text);
};
