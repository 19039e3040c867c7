/*
 * Checks the command line parser from both sides: one call that sets the options together, one
 * with no arguments, and a table of lines it must refuse. Parse hands back an empty result on a
 * fault and puts the reason in the caller's error string, so the tests look at the result first
 * and at the text second. The last test holds the usage text to the same list of option names.
 */
#include <gtest/gtest.h>

#include "app/CommandLineOptions.h"

TEST(CommandLineOptionsTest, ReadsEveryOption) {
    std::string error;
    // Both spellings of a value are covered: "--seed=7" carries it in the same argument, while
    // "--frames" takes the argument that follows.
    const auto o = CommandLineOptions::Parse({"--headless",
                                              "--frames",
                                              "600",
                                              "--seed=7",
                                              "--fixed-dt",
                                              "0.02",
                                              "--clock",
                                              "2026-12-23T06:00:00Z",
                                              "--data-folder",
                                              "/tmp/save",
                                              "--assets",
                                              "assets",
                                              "--lang",
                                              "ko",
                                              "--input-script",
                                              "in.txt",
                                              "--screenshot",
                                              "shot.png",
                                              "--screenshot-frame",
                                              "30",
                                              "--dump-scene",
                                              "scene.tsv",
                                              "--check-data",
                                              "--skip-title"},
                                             error);
    // The checks below dereference the result, so a failed parse has to stop the test here and
    // show its reason.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->isHeadless);
    EXPECT_TRUE(o->isSkipTitle);
    EXPECT_TRUE(o->isCheckData);
    EXPECT_FALSE(o->isHelp);
    EXPECT_EQ(o->frames, 600);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_FLOAT_EQ(*o->fixedDt, 0.02f);
    EXPECT_EQ(o->clock, "2026-12-23T06:00:00Z");
    EXPECT_EQ(o->dataFolder, "/tmp/save");
    EXPECT_EQ(o->assets, "assets");
    EXPECT_EQ(o->lang, "ko");
    EXPECT_EQ(o->inputScript, "in.txt");
    EXPECT_EQ(o->screenshot, "shot.png");
    EXPECT_EQ(o->screenshotFrame, 30);
    EXPECT_EQ(o->dumpScene, "scene.tsv");

    // No arguments at all is a valid command line. The frame limit then stays unset, which is
    // different from a limit of 0.
    const auto none = CommandLineOptions::Parse({}, error);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->isHeadless);
    EXPECT_FALSE(none->isSkipTitle);
    EXPECT_FALSE(none->frames);
}

TEST(CommandLineOptionsTest, RefusesWhatItCannotServe) {
    // The numeric rows probe the edges of the parsing: "12x" starts with a good number but has a
    // tail, 99999999999 is beyond a 32-bit int (at most 2147483647), "nan" reads as a float yet is
    // no duration, and 0 and 11 seconds lie outside the accepted step. The last row is well formed
    // by itself but depends on another option.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"play"}, "unknown option play"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-1"}, "--frames needs a whole number"},
        {{"--frames", "12x"}, "--frames needs a whole number"},
        {{"--frames", "99999999999"}, "--frames needs a whole number"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--fixed-dt", "0"}, "--fixed-dt needs seconds"},
        {{"--fixed-dt", "nan"}, "--fixed-dt needs seconds"},
        {{"--fixed-dt", "11"}, "--fixed-dt needs seconds"},
        {{"--clock", "2026-12-23"}, "--clock needs a UTC time"},
        {{"--lang", "fr"}, "--lang needs en or ko"},
        {{"--headless", "--headless"}, "--headless is given twice"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--dump-scene="}, "--dump-scene needs a value"},
        {{"--screenshot-frame", "5"}, "--screenshot-frame needs --screenshot"},
    };
    for (const auto& c : cases) {
        // A fresh string for each row, so that a message left by the row before cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(CommandLineOptions::Parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.message), std::string::npos) << c.args[0] << " gave: " << error;
    }
}

TEST(CommandLineOptionsTest, TheUsageListsEveryOption) {
    const std::string usage = CommandLineOptions::Usage();
    for (const char* name : {"--help", "--headless", "--skip-title", "--frames", "--seed", "--fixed-dt",
                             "--clock", "--data-folder", "--assets", "--lang", "--input-script",
                             "--screenshot", "--screenshot-frame", "--dump-scene", "--check-data"}) {
        EXPECT_NE(usage.find(name), std::string::npos) << name;
    }
}
