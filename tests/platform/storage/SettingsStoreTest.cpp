/*
 * Tests SettingsStore against real files in a temporary folder. Values set through one store must
 * be read back by a second one on the same path, which is why the first lives in an inner scope
 * that ends before the second opens.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "platform/storage/SettingsStore.h"
#include "support/TempFolder.h"

namespace {

TEST(SettingsStoreTest, ValuesSurviveAReopen) {
    TempFolder folder;
    {
        SettingsStore store(folder / "settings");
        EXPECT_FALSE(store.HasKey("reivew"));
        EXPECT_EQ(store.GetInt("reivew", 7), 7);
        EXPECT_TRUE(store.SetInt("reivew", 1));
        // The key holds the separator and a backslash, the value a line feed and a carriage
        // return, so both survive a line-based file only if these characters are escaped.
        EXPECT_TRUE(store.SetString("odd key=\\", "line\nbreak=\r\\"));
        EXPECT_TRUE(store.SetInt("gone", 3));
        EXPECT_TRUE(store.DeleteKey("gone"));
    }
    const SettingsStore store(folder / "settings");
    EXPECT_EQ(store.GetInt("reivew"), 1);
    EXPECT_EQ(store.GetString("odd key=\\"), "line\nbreak=\r\\");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("odd key=\\", -1), -1) << "a text that is not a number reads as the default";
}

TEST(SettingsStoreTest, AStoreWithoutAPathKeepsItsValuesInMemoryAndWritesNothing) {
    TempFolder folder;
    const auto before = std::filesystem::current_path();
    // Working inside the empty folder makes a stray file with a relative name show up in the
    // is_empty check below.
    std::filesystem::current_path(folder.Path());
    SettingsStore store{std::filesystem::path()};
    // False reports that nothing was stored on disk, yet the value must still be readable.
    EXPECT_FALSE(store.SetInt("ui_scale", 120));
    EXPECT_EQ(store.GetInt("ui_scale"), 120);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    std::filesystem::current_path(before);
}

TEST(SettingsStoreTest, DamagedLinesAreSkipped) {
    TempFolder folder;
    std::ofstream(folder / "settings") << "good=5\nno separator\nbad=\\q\n\xFF\xFE=\x01\nlast=6";
    const SettingsStore store(folder / "settings");
    EXPECT_EQ(store.GetInt("good"), 5);
    EXPECT_EQ(store.GetInt("last"), 6);
    EXPECT_FALSE(store.HasKey("bad"));
    EXPECT_FALSE(store.HasKey("no separator"));
}

} // namespace
