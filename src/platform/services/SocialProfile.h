#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The local player's standing on the desktop's game-services platform: the best progress of
// each achievement and the best scores of each leaderboard, with the time each was reached.
// Kept in one small text file, rewritten atomically after every change.
class SocialProfile {
public:
    struct Progress {
        double percent = 0;
        std::chrono::sys_seconds reached{};
    };
    struct Score {
        std::int64_t value = 0;
        std::chrono::sys_seconds reached{};
    };
    // Best scores kept per leaderboard.
    static constexpr std::size_t MAX_SCORES = 10;
    static constexpr std::size_t MAX_FILE_SIZE = std::size_t(1) << 20;

    // Reads the file (a missing one is an empty profile; a damaged line is skipped; a file
    // too large to be ours is kept aside under a new name and the profile starts empty).
    static SocialProfile Load(const std::filesystem::path& path);
    static SocialProfile Parse(std::string_view text);
    std::string Format() const;
    // False, with the reason, when the file could not be written.
    bool Save(const std::filesystem::path& path, std::string& error) const;

    // Keeps the higher progress; true when it rose (with `now` as its time).
    bool RecordProgress(std::string_view id, double percent, std::chrono::sys_seconds now);
    // Adds a score to the best ones; true when it is among them.
    bool RecordScore(std::string_view leaderboardId, std::int64_t value, std::chrono::sys_seconds now);

    std::optional<Progress> ProgressOf(std::string_view id) const;
    // Best first; the earlier of two equal scores first.
    const std::vector<Score>& ScoresOf(std::string_view leaderboardId) const;

private:
    std::map<std::string, Progress, std::less<>> m_progress;
    std::map<std::string, std::vector<Score>, std::less<>> m_scores;
};

} // namespace platform
