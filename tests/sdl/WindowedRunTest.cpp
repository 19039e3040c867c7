#include "support/ShellOutput.h"
#include "TestDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include "support/TempFolder.h"

namespace {

// Runs the game binary in a window on the test display; returns its output and exit code.
std::string RunGame(const std::string& args) {
    return ShellOutput(std::string(STRATOVEX_BINARY_DIR) + "/stratovex " + args + " 2>&1; echo \"exit $?\"");
}

} // namespace

TEST(WindowedRunTest, RunsItsFramesAndWritesTheScreenshot) {
    ASSERT_TRUE(EnsureTestDisplay());
    const TempFolder folder;
    const std::filesystem::path& dir = folder.Path();
    const std::string shot = (dir / "shot.png").string();

    const std::string out =
        RunGame("--frames 6 --screenshot " + shot + " --screenshot-frame 4 --data-folder " + dir.string() +
                " --dump-scene " + (dir / "dump.txt").string());
    EXPECT_NE(out.find("exit 0"), std::string::npos) << out;
    EXPECT_EQ(ShellOutput("convert '" + shot + "' -format '%w %h' info:"), "1280 720");
    EXPECT_TRUE(std::filesystem::exists(dir / "dump.txt"));

    // A screenshot frame the run never reaches is an error, not silence.
    const std::string late = RunGame("--frames 2 --screenshot " + (dir / "late.png").string() +
                                     " --screenshot-frame 5 --data-folder " + dir.string());
    EXPECT_NE(late.find("before screenshot frame 5"), std::string::npos) << late;
    EXPECT_NE(late.find("exit 1"), std::string::npos) << late;
    EXPECT_FALSE(std::filesystem::exists(dir / "late.png"));
}
