/*
 * Checks that AtomicFile either replaces a file completely or leaves what was there, and that
 * reading tells its kinds of failure apart. Each test has its own TempFolder, so counting the
 * entries reveals a temporary left behind.
 */
#include <gtest/gtest.h>

#include "platform/storage/AtomicFile.h"
#include "support/TempFolder.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(AtomicFileTest, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
    TempFolder folder;
    const auto path = folder / "file";
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(path, Bytes("a longer first content"), error)) << error;
    // The second content is shorter on purpose: written over the first in place, it would leave
    // the old tail behind.
    ASSERT_TRUE(AtomicFile::Write(path, Bytes("short"), error)) << error;
    const AtomicFile::ReadResult read = AtomicFile::Read(path, 100);
    EXPECT_EQ(read.status, AtomicFile::ReadResult::Status::Ok);
    EXPECT_EQ(read.bytes, Bytes("short"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(AtomicFileTest, ReadReportsMissingTooLargeAndUnreadable) {
    TempFolder folder;
    std::string error;
    EXPECT_EQ(AtomicFile::Read(folder / "none", 10).status, AtomicFile::ReadResult::Status::Missing);
    ASSERT_TRUE(AtomicFile::Write(folder / "big", std::vector<uint8_t>(11, 'x'), error));
    // The limit is inclusive: 11 bytes are too large for 10 but are read in full with 11.
    EXPECT_EQ(AtomicFile::Read(folder / "big", 10).status, AtomicFile::ReadResult::Status::TooLarge);
    EXPECT_EQ(AtomicFile::Read(folder / "big", 11).bytes.size(), 11u);
    // A folder exists but cannot be read as a file, so the status is Failed and not Missing.
    EXPECT_EQ(AtomicFile::Read(folder.Path(), 10).status, AtomicFile::ReadResult::Status::Failed);
}

TEST(AtomicFileTest, FailedWriteKeepsTheOldFile) {
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(folder / "no-such-folder" / "file", Bytes("x"), error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
    // The target is a folder: the rename fails and the temporary is cleaned away.
    std::filesystem::create_directory(folder / "target");
    EXPECT_FALSE(AtomicFile::Write(folder / "target", Bytes("x"), error));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "target"));
    // The one entry left is the target folder itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

} // namespace
