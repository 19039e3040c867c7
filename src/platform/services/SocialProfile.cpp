/*
 * Turns achievement progress and leaderboard scores into rows of tab-separated text and back. Load
 * gets the bytes through AtomicFile and hands them to Parse, which passes each well-formed row to
 * RecordProgress or RecordScore, so rows from disk meet the same limits and ordering as new
 * results. Format writes rows in the shape Parse accepts, and Save sends that text to
 * AtomicFile::Write. Recording changes memory only; the caller has to call Save to keep the
 * result.
 */
#include "platform/services/SocialProfile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/core/DateTimeText.h"
#include "platform/storage/AtomicFile.h"

namespace platform {

namespace {

constexpr std::string_view HEADER = "# Stratovex game-services profile: progress and best scores\n";
constexpr std::string_view PROGRESS = "progress";
constexpr std::string_view SCORE = "score";
// Ids come from the configuration; anything longer or with separators is not one of ours.
constexpr std::size_t MAX_ID_LENGTH = 200;

// A tab or line break inside an id would break the row that Format writes for it, so such ids are
// refused on recording as well as on parsing.
bool IsValidId(std::string_view id) {
    return !id.empty() && id.size() <= MAX_ID_LENGTH && id.find_first_of("\t\r\n") == std::string_view::npos;
}

// Empty cells are kept: two tabs in a row give an empty cell between them, and an empty line gives
// one empty cell. The views point into the caller's text.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

// The whole cell must be one number. "12x" stops before the end and gives nothing, as do an empty
// cell and a value outside the range of T.
template <class T> std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool IsBetter(const SocialProfile::Score& a, const SocialProfile::Score& b) {
    return a.value != b.value ? a.value > b.value : a.reached < b.reached;
}

} // namespace

SocialProfile SocialProfile::Load(const std::filesystem::path& path) {
    AtomicFile::ReadResult read = AtomicFile::Read(path, MAX_FILE_SIZE);
    if (read.status == AtomicFile::ReadResult::Status::TooLarge) {
        std::error_code ignored;
        // With the file moved aside, a later Save to the same path does not overwrite it. A failed
        // rename is ignored and the profile still starts empty.
        std::filesystem::rename(path, path.string() + ".damaged", ignored);
    }
    if (read.status != AtomicFile::ReadResult::Status::Ok) {
        return {};
    }
    return Parse(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()));
}

SocialProfile SocialProfile::Parse(std::string_view text) {
    SocialProfile profile;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::vector<std::string_view> cells = SplitTabs(line);
        // The header line holds no tab, so it splits into a single cell and is dropped here like
        // any other row of the wrong shape.
        if (cells.size() != 4 || !IsValidId(cells[1])) {
            continue;
        }
        const std::optional<std::chrono::sys_seconds> reached = DateTimeText::Parse(cells[3]);
        if (!reached) {
            continue;
        }
        if (cells[0] == PROGRESS) {
            if (const auto percent = ParseNumber<double>(cells[2])) {
                profile.RecordProgress(cells[1], *percent, *reached);
            }
        } else if (cells[0] == SCORE) {
            if (const auto value = ParseNumber<std::int64_t>(cells[2])) {
                profile.RecordScore(cells[1], *value, *reached);
            }
        }
    }
    return profile;
}

std::string SocialProfile::Format() const {
    std::string out(HEADER);
    for (const auto& [id, progress] : m_progress) {
        char percent[32];
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // double, so repeated loads and saves do not shift the value.
        const auto [end, ec] = std::to_chars(percent, percent + sizeof percent, progress.percent);
        out += std::string(PROGRESS) + '\t' + id + '\t' + std::string(percent, end) + '\t' +
               DateTimeText::Format(progress.reached) + '\n';
    }
    for (const auto& [id, scores] : m_scores) {
        for (const Score& score : scores) {
            out += std::string(SCORE) + '\t' + id + '\t' + std::to_string(score.value) + '\t' +
                   DateTimeText::Format(score.reached) + '\n';
        }
    }
    return out;
}

bool SocialProfile::Save(const std::filesystem::path& path, std::string& error) const {
    const std::string text = Format();
    return AtomicFile::Write(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                             error);
}

bool SocialProfile::RecordProgress(std::string_view id, double percent, std::chrono::sys_seconds now) {
    // This must come before the clamp, which would let a NaN through; from_chars accepts the text
    // "nan", so one can arrive from the file.
    if (!IsValidId(id) || !std::isfinite(percent)) {
        return false;
    }
    percent = std::clamp(percent, 0.0, 100.0);
    const auto it = m_progress.find(id);
    // Equal progress keeps the earlier time. After 100, a report of 150 is clamped to 100 and
    // returns false.
    if (it != m_progress.end() && it->second.percent >= percent) {
        return false;
    }
    m_progress.insert_or_assign(std::string(id), Progress{percent, now});
    return true;
}

bool SocialProfile::RecordScore(std::string_view leaderboardId, std::int64_t value,
                                std::chrono::sys_seconds now) {
    if (!IsValidId(leaderboardId)) {
        return false;
    }
    std::vector<Score>& scores = m_scores[std::string(leaderboardId)];
    const Score score{value, now};
    // The place found lies after every entry that ranks equal or better. With 90, 70 and 50 kept,
    // a later 70 goes in at index 2. In a full list, a place at the end means the score is not
    // among the best.
    const auto at = std::upper_bound(scores.begin(), scores.end(), score, IsBetter);
    if (scores.size() >= MAX_SCORES && at == scores.end()) {
        return false;
    }
    scores.insert(at, score);
    if (scores.size() > MAX_SCORES) {
        scores.pop_back();
    }
    return true;
}

std::optional<SocialProfile::Progress> SocialProfile::ProgressOf(std::string_view id) const {
    const auto it = m_progress.find(id);
    if (it == m_progress.end()) {
        return std::nullopt;
    }
    return it->second;
}

// The shared empty list lets an unknown leaderboard return a reference too, without adding an
// entry to the map.
const std::vector<SocialProfile::Score>& SocialProfile::ScoresOf(std::string_view leaderboardId) const {
    static const std::vector<Score> NONE;
    const auto it = m_scores.find(leaderboardId);
    return it == m_scores.end() ? NONE : it->second;
}

} // namespace platform
