#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "app/DataCheck.h"
#include "app/ShellSprites.h"
#include "app/art/ArtBook.h"
#include "app/art/PictureBook.h"
#include "app/art/SpriteIds.h"
#include "game/data/AssetStore.h"
#include "platform/draw/SpriteRegistry.h"
#include "platform/sdl/SvgPicture.h"

namespace {

std::string FileOf(const std::string& id) {
    for (const PictureBook::Entry& entry : PictureBook::Entries()) {
        if (entry.id == id) {
            return entry.file;
        }
    }
    return "";
}

// A copy of the shipped content to damage.
std::filesystem::path CopyOfAssets(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / ("stratovex-pictures-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::copy(std::filesystem::path(STRATOVEX_SOURCE_DIR) / "assets", folder,
                          std::filesystem::copy_options::recursive);
    return folder;
}

} // namespace

// Every shipped picture is there and readable by the renderer.
TEST(PictureBookTest, EveryShippedPictureIsSound) {
    int count = 0;
    const auto fault = PictureBook::Check(AssetStore::Embedded(), &platform::SvgPicture::IsReadable, count);
    EXPECT_FALSE(fault) << *fault;
    EXPECT_GE(count, 20);
}

// The rasteriser reads a gradient's stops and ends written as plain fractions as lengths, so
// the whole shape takes the last stop's colour; the pictures write them in percent.
TEST(PictureBookTest, GradientsAreWrittenInPercent) {
    const std::regex bare(R"((offset|x1|y1|x2|y2|cx|cy|fx|fy|r)="[0-9.]+")");
    const std::regex tag(R"(<(linearGradient|radialGradient|stop)\b[^>]*>)");
    std::set<std::string> files;
    for (const PictureBook::Entry& entry : PictureBook::Entries()) {
        files.insert(entry.file);
    }
    for (const std::string& file : files) {
        const std::string source = AssetStore::Embedded().Read(file).value_or("");
        for (auto it = std::sregex_iterator(source.begin(), source.end(), tag); it != std::sregex_iterator();
             ++it) {
            const std::string element = it->str();
            const bool isUserSpace = element.find("userSpaceOnUse") != std::string::npos;
            EXPECT_TRUE(isUserSpace || !std::regex_search(element, bare)) << file << ": " << element;
        }
    }
}

// A part's levels walk through its build stages in order: the same picture within a stage,
// a new one at each stage's first level, and never back to an earlier one.
TEST(PictureBookTest, LevelsShowBuildStagesInOrder) {
    struct Part {
        const char* base;
        int levels;
    };
    for (const Part& part :
         {Part{SpriteIds::FACTORY, SpriteIds::FC_LEVELS}, Part{SpriteIds::CARGO, SpriteIds::FC_LEVELS},
          Part{SpriteIds::ENGINE, SpriteIds::LINE_LEVELS}, Part{SpriteIds::POWER, SpriteIds::LINE_LEVELS}}) {
        std::set<std::string> seen;
        std::string last;
        for (int level = 0; level <= part.levels; ++level) {
            const std::string file = FileOf(SpriteIds::Level(part.base, level));
            ASSERT_FALSE(file.empty()) << part.base << " level " << level;
            if (file != last) {
                EXPECT_TRUE(seen.insert(file).second) << file << " shown again at level " << level;
                last = file;
            }
        }
        EXPECT_GE(seen.size(), 4u) << part.base;
        EXPECT_EQ(FileOf(part.base), FileOf(SpriteIds::Level(part.base, 0)));
    }
}

// The six worker looks are six pictures of their own.
TEST(PictureBookTest, EveryWorkerLookHasItsOwnPicture) {
    std::set<std::string> files;
    for (int look = 0; look < ShellSprites::WORKER_LOOKS; ++look) {
        const std::string file = FileOf(ShellSprites::WorkerLook(look));
        ASSERT_FALSE(file.empty()) << look;
        files.insert(file);
    }
    EXPECT_EQ(files.size(), static_cast<std::size_t>(ShellSprites::WORKER_LOOKS));
}

// A picture missing from the content leaves its id unregistered (it shows as a plain box)
// and every other picture in place.
TEST(PictureBookTest, MissingPictureLeavesTheOthers) {
    const auto folder = CopyOfAssets("register");
    std::filesystem::remove(folder / FileOf(SpriteIds::STATION));
    platform::SpriteRegistry sprites;
    ArtBook::Register(sprites, AssetStore::FromFolder(folder));
    EXPECT_EQ(sprites.FindPicture(SpriteIds::STATION), nullptr);
    const auto* factory = sprites.FindPicture(SpriteIds::Level(SpriteIds::FACTORY, 0));
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->file, FileOf(SpriteIds::Level(SpriteIds::FACTORY, 0)));
    std::filesystem::remove_all(folder);
}

// The content check names the file of a missing or unreadable picture, and so does the
// program's --check-data, which then fails.
TEST(PictureBookTest, CheckNamesTheFaultyPicture) {
    const auto folder = CopyOfAssets("check");
    const std::string missing = FileOf(SpriteIds::Level(SpriteIds::CARGO, 0));
    const std::string broken = FileOf(SpriteIds::STATION);
    std::filesystem::remove(folder / missing);
    std::ofstream(folder / broken) << "<svg>not a picture";
    std::string report;
    const auto fault = CheckGamePictures(folder.string(), &platform::SvgPicture::IsReadable, report);
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find(missing), std::string::npos) << *fault;
    std::filesystem::copy_file(std::filesystem::path(STRATOVEX_SOURCE_DIR) / "assets" / missing,
                               folder / missing);

    const std::string log = (folder / "check.log").string();
    const std::string command = std::string(STRATOVEX_BINARY_DIR) + "/stratovex --check-data --assets " +
                                folder.string() + " >/dev/null 2>" + log;
    const int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
    std::ifstream in(log);
    const std::string message((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(message.find(broken), std::string::npos) << message;
    std::filesystem::remove_all(folder);
}
