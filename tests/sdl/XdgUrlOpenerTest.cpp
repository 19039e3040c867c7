/*
 * Checks that opening an address hands it whole to the xdg-open found through PATH, and that an
 * empty address or one shaped like an option is refused. The first test puts its own folder in
 * front of PATH, waits for the script there to write down its arguments and sets PATH back as its
 * last step.
 */
#include "platform/sdl/XdgUrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include "support/TempFolder.h"

using namespace platform;

TEST(XdgUrlOpenerTest, PassesTheAddressAsOneArgumentWithoutAShell) {
    // A stand-in xdg-open on PATH that records its arguments, one a line.
    const TempFolder folder;
    const std::filesystem::path& dir = folder.Path();
    const std::filesystem::path record = dir / "args.txt";
    const std::filesystem::path marker = dir / "pwned";
    std::filesystem::remove(record);
    std::filesystem::remove(marker);
    {
        std::ofstream script(dir / "xdg-open");
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record.string()
               << ".tmp'\n"
               << "mv '" << record.string() << ".tmp' '" << record.string() << "'\n";
    }
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    const std::string url = "https://example.org/a b?x=1&y=$(touch " + marker.string() + ");rm -rf /";
    EXPECT_TRUE(XdgUrlOpener::Open(url));
    // The script runs on its own time, so the record is polled up to 200 times, 10 ms apart. It is
    // written under a .tmp name and then renamed, so once it exists it is complete.
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(record);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));

    setenv("PATH", oldPath.c_str(), 1);
}

TEST(XdgUrlOpenerTest, RefusesEmptyAddressesAndOptions) {
    EXPECT_FALSE(XdgUrlOpener::Open(""));
    EXPECT_FALSE(XdgUrlOpener::Open("--help"));
    EXPECT_TRUE(XdgUrlOpener::IsAcceptable("market://details?id=x"));
}
