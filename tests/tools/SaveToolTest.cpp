/*
 * Drives the built stratovex-save program through a shell and judges it from the outside, by exit
 * status and printed text. Tool runs one command and returns both, while Contents reads files back
 * for comparison byte for byte. The saves under test are either fixtures, which are only read, or
 * files written into a TempFolder. Some tests also call SaveFile, AtomicFile and GameDataCodec
 * directly, to prepare a save or to see what the program left behind.
 */
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "game/state/GameDataCodec.h"
#include "game/state/SaveFile.h"
#include "platform/storage/AtomicFile.h"
#include "support/TempFolder.h"

namespace {

const std::string FIXTURES = std::string(STRATOVEX_SOURCE_DIR) + "/tests/fixtures/saves/";

struct ToolRun {
    int status;
    std::string output;
};

// Runs stratovex-save with the arguments (and `input` on its standard input).
ToolRun Tool(const std::string& args, const std::string& input = "") {
    // printf passes the input on unchanged and then closes the pipe, so a prompt given empty input
    // meets end of file instead of waiting. The 2>&1 applies to the tool and puts its error
    // messages into the same output.
    const std::string command = "printf '%s' '" + input + "' | " + std::string(STRATOVEX_BINARY_DIR) +
                                "/stratovex-save " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ToolRun run{-1, {}};
    std::array<char, 4096> buffer;
    size_t cnt = 0;
    while ((cnt = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.output.append(buffer.data(), cnt);
    }
    const int status = ::pclose(pipe);
    // A pipeline's status is that of its last command, here the tool. Real exit codes run from 0
    // to 255, so -1 cannot be mistaken for one.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Contents(const std::filesystem::path& path) {
    const std::vector<uint8_t> bytes = AtomicFile::Read(path, size_t(1) << 24).bytes;
    return {bytes.begin(), bytes.end()};
}

TEST(SaveToolTest, DumpAndLoadJsonAreExactInverses) {
    const ToolRun dump = Tool("dump " + FIXTURES + "mono-mid-game.gd");
    ASSERT_EQ(dump.status, 0) << dump.output;
    EXPECT_EQ(dump.output, Contents(FIXTURES + "mono-mid-game.json"));

    TempFolder folder;
    const ToolRun load = Tool("load-json " + FIXTURES + "mono-mid-game.json " + (folder / "out.gd").string());
    ASSERT_EQ(load.status, 0) << load.output;
    EXPECT_EQ(Contents(folder / "out.gd"), Contents(FIXTURES + "mono-mid-game.gd"))
        << "the formatter's own bytes";
}

TEST(SaveToolTest, DumpShowsTheFileBeforeRepairs) {
    const ToolRun dump = Tool("dump " + FIXTURES + "mono-older-version.gd");
    ASSERT_EQ(dump.status, 0) << dump.output;
    // The line break and indent in front and the comma and line break behind pin a whole line, so
    // 98765.5 below cannot match the start of a longer number.
    EXPECT_NE(dump.output.find("\n  \"m_iOneSkillLevel\": 0,\n"), std::string::npos);
    EXPECT_NE(dump.output.find("\n  \"m_dUserGold\": 98765.5,\n"), std::string::npos);
}

TEST(SaveToolTest, CheckSaysWhetherAFileLoads) {
    TempFolder folder;
    const std::string good = Contents(FIXTURES + "mono-new-game.gd");
    std::string error;
    // Only the first 500 bytes are kept, so the decoder runs out of data partway through the
    // record.
    ASSERT_TRUE(
        AtomicFile::Write(folder / "cut.gd", std::vector<uint8_t>(good.begin(), good.begin() + 500), error));
    const std::tuple<std::string, int, const char*> cases[] = {
        {FIXTURES + "mono-new-game.gd", 0, ": loads"},
        {(folder / "cut.gd").string(), 1, "does not load: stream ends early"},
        {(folder / "none.gd").string(), 1, "no such file"},
    };
    for (const auto& [path, status, text] : cases) {
        const ToolRun check = Tool("check " + path);
        EXPECT_EQ(check.status, status) << path;
        EXPECT_NE(check.output.find(text), std::string::npos) << check.output;
    }
    // An unknown command gives 2, which keeps a wrong call apart from the 1 of a file that fails.
    EXPECT_EQ(Tool("frobnicate").status, 2);
}

TEST(SaveToolTest, CheckNamesTheValuesTheGameBringsIntoRange) {
    TempFolder folder;
    GameData data;
    data.m_fKMeter[2] = 3e38f; // a flipped exponent bit
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(folder / "bit.gd", GameDataCodec::Encode(data), error));
    const ToolRun check = Tool("check " + (folder / "bit.gd").string());
    // A value out of range is corrected rather than refused, so the save still counts as loading.
    EXPECT_EQ(check.status, 0);
    EXPECT_NE(check.output.find("loads; the game brings 1 member into range"), std::string::npos)
        << check.output;
    EXPECT_NE(check.output.find("\"m_fKMeter\": [0,0,3e+38,0,0],  →  [0,0,99999,0,0]"), std::string::npos)
        << check.output;
}

TEST(SaveToolTest, RestoreListsBackupsAndPutsTheChosenOneBack) {
    TempFolder folder;
    const SaveFile save(folder.Path());
    std::string error;
    const auto t0 = std::chrono::sys_days(std::chrono::year(2026) / 12 / 23);
    for (int gold = 1; gold <= 3; ++gold) {
        GameData data;
        data.m_dUserGold = gold;
        ASSERT_TRUE(save.Save(data, t0 + std::chrono::minutes(gold), error)) << error;
    }
    const ToolRun cancel = Tool("restore " + folder.Path().string(), "");
    EXPECT_EQ(cancel.status, 0);
    EXPECT_NE(cancel.output.find("1  12/23/2026 00:03:00 UTC  savedGames.gd.backup-20261223T000300Z  loads"),
              std::string::npos)
        << cancel.output;
    EXPECT_NE(cancel.output.find("nothing restored"), std::string::npos);

    // Row 1 bears the time of the third save, yet row 2 must hold gold 1: a backup is the record
    // that a save replaced, stamped with the time of that save. Gold 3 was never replaced, so it
    // is in neither row.
    const ToolRun chosen = Tool("restore " + folder.Path().string(), "2\n");
    ASSERT_EQ(chosen.status, 0) << chosen.output;
    EXPECT_EQ(save.Peek().data.m_dUserGold, 1);
    EXPECT_EQ(Tool("restore " + folder.Path().string() + " 9").status, 1);

    // The backups of a save found damaged are kept for good, and listed as such.
    ASSERT_TRUE(AtomicFile::Write(save.Path(), std::vector<uint8_t>{1, 2, 3}, error));
    // The kept file's name must still show the backup's own 00:03 stamp, not the 01:00 of this
    // load.
    save.Load(t0 + std::chrono::hours(1));
    const ToolRun kept = Tool("restore " + folder.Path().string(), "");
    EXPECT_NE(kept.output.find("savedGames.gd.kept-20261223T000300Z  loads  (kept from a damaged save)"),
              std::string::npos)
        << kept.output;
}

TEST(SaveToolTest, EveryFixtureSaveLoads) {
    for (const auto& entry : std::filesystem::directory_iterator(FIXTURES)) {
        // The JSON forms of some saves lie in the same folder and are passed over.
        if (entry.path().extension() == ".gd") {
            const SaveFile::LoadResult result = SaveFile::ReadFile(entry.path());
            EXPECT_EQ(result.status, SaveFile::LoadResult::Status::Loaded) << entry.path() << result.reason;
        }
    }
}

} // namespace
