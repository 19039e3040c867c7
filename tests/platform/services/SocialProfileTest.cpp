/*
 * Checks how SocialProfile keeps the best progress per id and the best scores per board, each with
 * the time it was reached. The first two tests record in memory, where the returned bool tells
 * whether the profile took the value. The other two go through text and files: a damaged line
 * costs only itself, while an oversized file is set aside whole.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <string>

#include "platform/services/SocialProfile.h"
#include "support/TempFolder.h"

using namespace std::chrono;
using platform::SocialProfile;

namespace {

const sys_seconds DAY1 = sys_days{2026y / December / 23} + 6h;
// A day apart from DAY1, so a stored time shows which of two records was kept.
const sys_seconds DAY2 = DAY1 + days{1};

} // namespace

TEST(SocialProfileTest, KeepsTheBestProgressWithTheTimeItWasReached) {
    SocialProfile profile;
    EXPECT_TRUE(profile.RecordProgress("quest", 37, DAY1));
    // Neither a lower value nor an equal one replaces the record, so 37 keeps the time it was
    // first reached.
    EXPECT_FALSE(profile.RecordProgress("quest", 20, DAY2));
    EXPECT_FALSE(profile.RecordProgress("quest", 37, DAY2));
    EXPECT_EQ(profile.ProgressOf("quest")->percent, 37);
    EXPECT_EQ(profile.ProgressOf("quest")->reached, DAY1);
    EXPECT_TRUE(profile.RecordProgress("quest", 250, DAY2)) << "clamped to 100";
    EXPECT_EQ(profile.ProgressOf("quest")->percent, 100);
    // Tabs separate the fields in the file, so an id containing one would break its line. NaN is
    // refused as well and leaves no entry.
    EXPECT_FALSE(profile.RecordProgress("bad\tid", 10, DAY1));
    EXPECT_FALSE(profile.RecordProgress("", 10, DAY1));
    EXPECT_FALSE(profile.RecordProgress("nan", std::nan(""), DAY1));
    EXPECT_FALSE(profile.ProgressOf("nan"));
}

TEST(SocialProfileTest, KeepsTheTenBestScoresBestFirst) {
    SocialProfile profile;
    // Twelve rising scores, 10 to 120, leave the ten from 120 down to 30. The second 50 then
    // pushes out the 30, which makes 40 the last, and the two 50s take places 7 and 8. A score of
    // 1 is below them all and is refused.
    for (int i = 1; i <= 12; ++i) {
        profile.RecordScore("rank", i * 10, DAY1 + seconds{i});
    }
    EXPECT_TRUE(profile.RecordScore("rank", 50, DAY2)) << "ties rank after the earlier score";
    EXPECT_FALSE(profile.RecordScore("rank", 1, DAY2));
    const auto& scores = profile.ScoresOf("rank");
    ASSERT_EQ(scores.size(), SocialProfile::MAX_SCORES);
    EXPECT_EQ(scores.front().value, 120);
    EXPECT_EQ(scores.back().value, 40);
    EXPECT_EQ(scores[7].value, 50);
    EXPECT_EQ(scores[8].value, 50);
    EXPECT_EQ(scores[8].reached, DAY2);
    EXPECT_TRUE(profile.ScoresOf("other").empty());
}

TEST(SocialProfileTest, SurvivesAFileRoundTripAndSkipsDamagedLines) {
    TempFolder folder;
    SocialProfile profile;
    profile.RecordProgress("a", 12.5, DAY1);
    profile.RecordProgress("b", 100, DAY2);
    profile.RecordScore("rank", 105, DAY1);
    std::string error;
    ASSERT_TRUE(profile.Save(folder / "profile.txt", error)) << error;

    const SocialProfile loaded = SocialProfile::Load(folder / "profile.txt");
    // Comparing the formatted texts covers the whole profile at once; the lines after it check
    // single values.
    EXPECT_EQ(loaded.Format(), profile.Format());
    EXPECT_EQ(loaded.ProgressOf("a")->percent, 12.5);
    EXPECT_EQ(loaded.ProgressOf("b")->reached, DAY2);
    EXPECT_EQ(loaded.ScoresOf("rank").at(0).value, 105);

    // Only the first line is whole. The others have a percentage that is no number, an unreadable
    // time, a score of 22 digits that overflows 64 bits, a missing time, an unknown kind and blank
    // lines, one with a carriage return.
    const SocialProfile damaged =
        SocialProfile::Parse("progress\ta\t40\t12/23/2026 06:00:00\n"
                             "progress\tb\tlots\t12/23/2026 06:00:00\n"
                             "progress\tc\t10\tyesterday\n"
                             "score\trank\t9999999999999999999999\t12/23/2026 06:00:00\n"
                             "score\trank\t7\n"
                             "nonsense\n\n\r\n");
    EXPECT_EQ(damaged.ProgressOf("a")->percent, 40);
    EXPECT_FALSE(damaged.ProgressOf("b"));
    EXPECT_FALSE(damaged.ProgressOf("c"));
    EXPECT_TRUE(damaged.ScoresOf("rank").empty());
    // A missing file is no error: it loads as an empty profile.
    EXPECT_FALSE(SocialProfile::Load(folder / "missing.txt").ProgressOf("a"));
}

TEST(SocialProfileTest, AFileTooLargeToBeOursIsKeptAsideAndTheProfileStartsEmpty) {
    TempFolder folder;
    {
        // One byte over the limit is enough. The block closes the stream, so the file is complete
        // before Load looks at it.
        std::ofstream out(folder / "profile.txt");
        out << std::string(SocialProfile::MAX_FILE_SIZE + 1, 'x');
    }
    EXPECT_EQ(SocialProfile::Load(folder / "profile.txt").Format(), SocialProfile{}.Format());
    EXPECT_TRUE(std::filesystem::exists(folder / "profile.txt.damaged"));
    // The file is renamed, not copied, which leaves the usual name free.
    EXPECT_FALSE(std::filesystem::exists(folder / "profile.txt"));
}
