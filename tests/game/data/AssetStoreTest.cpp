/*
 * Compares what an AssetStore reads with the bytes on disk, for the built-in store and for one
 * opened on a folder. The built-in files are matched one by one and then counted, so a changed,
 * absent or surplus entry fails. Reads of an absent file, a directory or a file one byte over the
 * limit must give nullopt.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/data/AssetStore.h"
#include "game/data/EmbeddedAssets.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps line endings as stored, so the comparison is byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(AssetStoreTest, BuiltInFilesAreThoseOfTheAssetsFolder) {
    const fs::path folder = STRATOVEX_SOURCE_DIR "/assets";
    const AssetStore embedded = AssetStore::Embedded();
    size_t files = 0;
    if (fs::exists(folder)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            const fs::path relativePath = fs::relative(entry.path(), folder);
            const bool isPicture = *relativePath.begin() == "art" && entry.path().extension() == ".svg";
            if (entry.is_regular_file() && (entry.path().extension() == ".xml" || isPicture)) {
                const std::string relative = fs::relative(entry.path(), folder).generic_string();
                EXPECT_EQ(embedded.Read(relative), ReadFile(entry.path())) << relative;
                ++files;
            }
        }
    }
    // Without an assets folder the count stays 0, and the built-in list must be empty too.
    EXPECT_EQ(GetEmbeddedAssets().size(), files);
    EXPECT_EQ(embedded.Read("tables/none.xml"), std::nullopt);
}

TEST(AssetStoreTest, AFolderServesItsFilesByRelativePath) {
    const fs::path fixtures = STRATOVEX_SOURCE_DIR "/tests/fixtures/tables";
    const AssetStore folder = AssetStore::FromFolder(fixtures);
    EXPECT_EQ(folder.Read("tables/drill.xml"), ReadFile(fixtures / "tables/drill.xml"));
    EXPECT_EQ(folder.Read("tables/none.xml"), std::nullopt);
    EXPECT_EQ(folder.Read("tables"), std::nullopt);
    EXPECT_EQ(folder.Describe("tables/drill.xml"), (fixtures / "tables/drill.xml").string());
}

TEST(AssetStoreTest, AnOversizedFileIsRefused) {
    const TempFolder folder;
    const fs::path& dir = folder.Path();
    fs::create_directories(dir / "tables");
    // The temporary stream closes at the end of this statement, before the file is resized.
    std::ofstream(dir / "tables/drill.xml").put('<');
    fs::resize_file(dir / "tables/drill.xml", AssetStore::MAX_FILE_SIZE + 1);
    EXPECT_EQ(AssetStore::FromFolder(dir).Read("tables/drill.xml"), std::nullopt);
}

} // namespace
