/*
 * Checks that a full set of arguments is parsed into the run's options, and that a bad or
 * incomplete one gives no options and a message naming the fault.
 */
#include <gtest/gtest.h>

#include "SimCommandLine.h"

TEST(SimCommandLineTest, ReadsARunAndRefusesWhatCannotBeOne) {
    std::string error;
    const auto options = SimCommandLine::Parse({"--profile", "casual", "--hours", "2.5", "--seed", "7",
                                                "--out", "/tmp/x", "--trace", "--dump-at", "30"},
                                               error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->profile.name, "casual");
    EXPECT_FALSE(options->profile.IsAlwaysOpen());
    EXPECT_EQ(options->hours, 2.5);
    EXPECT_EQ(options->seed, 7u);
    EXPECT_EQ(options->out, "/tmp/x");
    EXPECT_TRUE(options->isTracing);
    EXPECT_EQ(options->dumpAt, 30.0);

    // Each row spoils one thing in an otherwise complete command line; fault is a piece of text
    // that the message must contain, not the whole of it.
    const struct {
        std::vector<std::string> args;
        const char* fault;
    } BAD[] = {
        {{"--profile", "lazy", "--hours", "1", "--out", "d"}, "--profile"},
        {{"--profile", "idle", "--hours", "0", "--out", "d"}, "--hours"},
        {{"--profile", "idle", "--hours", "nan", "--out", "d"}, "--hours"},
        {{"--profile", "idle", "--hours", "1", "--seed", "-3", "--out", "d"}, "--seed"},
        {{"--profile", "idle", "--hours", "1"}, "needed"},
        {{"--profile", "idle", "--hours", "1", "--out"}, "needs a value"},
        {{"--profile", "idle", "--hours", "1", "--out", "d", "--speed", "2"}, "unknown option"},
    };
    for (const auto& c : BAD) {
        // Emptied for each row, so that a message left by the row before cannot satisfy the search
        // below.
        error.clear();
        EXPECT_FALSE(SimCommandLine::Parse(c.args, error));
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}
