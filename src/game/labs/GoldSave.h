#pragma once

#include <chrono>
#include <optional>
#include <string_view>

// The arithmetic of the gold save: the time away since the stamp and what it pays.
namespace GoldSave {

// A span of time split into parts by plain division of its whole seconds, so every part
// has the sign of the span (a stamp in the future gives parts of 0 or below).
struct TimeAway {
    long long days = 0;
    long long hours = 0;   // 0..23 (or −23..0)
    long long minutes = 0; // 0..59 (or −59..0)

    static TimeAway Between(std::chrono::sys_seconds from, std::chrono::sys_seconds to);

    // The whole minutes away: the parts of one or more days and hours added in.
    long long TotalMinutes() const;
    // Long enough for an offer: an hour or a day, or ten minutes or more.
    bool IsOffer() const { return hours > 0 || days > 0 || minutes > 9; }
};

// The time away from the stored stamp text to `now`; nullopt when the stamp does not read.
std::optional<TimeAway> Since(std::string_view stamp, std::chrono::sys_seconds now);

// The share paid, in whole percent: 4 for every full ten minutes, at most 120.
int Percent(long long minutesAway);

// The gold paid for `minutesAway` with the maximum `goldMax`.
double Gold(double goldMax, long long minutesAway);

} // namespace GoldSave
