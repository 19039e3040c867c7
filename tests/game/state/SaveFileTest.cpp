/*
 * Exercises the life of a save file on a real disk: loading, saving, rotating backups, restoring,
 * and recovering from damage. The tests work in temporary folders and pass the time in as an
 * argument, so that backup ages and the time stamps in file names come out exact. Load may change
 * the folder, by moving a damaged file aside or removing leftovers, while ReadFile and Peek serve
 * to look at the content afterwards. Records are mostly told apart by their gold, which shows
 * which save a file came from.
 */
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/state/GameDataCodec.h"
#include "game/state/SaveFile.h"
#include "platform/nrbf/NrbfWriter.h"
#include "platform/storage/AtomicFile.h"
#include "support/ByteStream.h"
#include "support/RichGameData.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono;
using Status = SaveFile::LoadResult::Status;

// A fixed moment, which appears in file names as 20261223T061229Z.
const sys_seconds T0 = sys_days(year(2026) / 12 / 23) + hours(6) + minutes(12) + seconds(29);

std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
    return AtomicFile::Read(path, size_t(1) << 26).bytes;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(path, bytes, error)) << error;
}

TEST(SaveFileTest, NoFileGivesTheNewGame) {
    TempFolder folder;
    const SaveFile save(folder.Path());
    const SaveFile::LoadResult result = save.Load(T0);
    EXPECT_EQ(result.status, Status::NoFile);
    EXPECT_EQ(result.data, GameData());
    EXPECT_FALSE(result.isDamaged());
}

TEST(SaveFileTest, SaveThenLoadGivesTheSameRecord) {
    TempFolder folder;
    const SaveFile save(folder / "not/yet/made"); // the first save makes the folder
    std::string error;
    ASSERT_TRUE(save.Save(RichGameData(), T0, error)) << error;
    EXPECT_EQ(save.Path(), folder / "not/yet/made/savedGames.gd");
    const SaveFile::LoadResult loaded = save.Load(T0);
    ASSERT_EQ(loaded.status, Status::Loaded) << loaded.reason;
    EXPECT_EQ(loaded.data, RichGameData());
    // Peek has to agree with Load on a sound file.
    EXPECT_EQ(save.Peek().data, RichGameData());
}

// Renames the root class inside the graph and writes it out again, so the stream stays well formed
// and the name is the one thing wrong with it.
std::vector<uint8_t> WithRootClassName(std::string name) {
    nrbf::Graph graph = GameDataCodec::ToGraph(GameData());
    graph.classes[size_t(graph.Find(graph.rootId)->typeIndex)].name = std::move(name);
    return nrbf::Write(graph);
}

TEST(SaveFileTest, DamagedFileIsMovedAsideAndTheGameStartsFresh) {
    const std::vector<uint8_t> good = GameDataCodec::Encode(RichGameData());
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<uint8_t> noise(4096);
    for (uint8_t& byte : noise) {
        byte = uint8_t(random());
    }
    GameData fewQuests = RichGameData();
    // This record encodes without trouble; only the length of its quest list is wrong, so it tests
    // the check of the shape and not the decoder.
    fewQuests.arQuestState.resize(200);
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2))},
        {"random bytes", noise},
        {"empty", {}},
        {"huge length", ByteStream().Header(1).U8(15).I32(1).I32(0x7FFFFFF0).U8(6).bytes},
        {"wrong type name", WithRootClassName("System.Diagnostics.Process")},
        {"wrong shape", GameDataCodec::Encode(fewQuests)},
    };
    // Whatever the kind of damage, the outcome is the same: a new game, a reason, and the
    // untouched bytes under a name with the time of the load.
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        TempFolder folder;
        const SaveFile save(folder.Path());
        WriteBytes(save.Path(), bytes);

        const SaveFile::LoadResult result = save.Load(T0);
        EXPECT_TRUE(result.isDamaged());
        EXPECT_FALSE(result.reason.empty());
        EXPECT_EQ(result.data, GameData());
        EXPECT_EQ(result.damagedPath, folder / "savedGames.gd.damaged-20261223T061229Z");
        EXPECT_EQ(FileBytes(result.damagedPath), bytes) << "kept as it was";
        EXPECT_FALSE(std::filesystem::exists(save.Path()));
        // The first load moved the file away, so the second one finds nothing and the player is
        // not told of the damage again.
        EXPECT_EQ(save.Load(T0).status, Status::NoFile) << "said once";
    }
}

TEST(SaveFileTest, FileTooLargeIsDamagedWithoutBeingRead) {
    TempFolder folder;
    const SaveFile save(folder.Path());
    // The temporary stream creates an empty file, and the comma hands its path on to resize_file.
    // That stretches the file to one byte over the limit without writing the data.
    std::filesystem::resize_file((std::ofstream(save.Path()), save.Path()), SaveFile::MAX_FILE_SIZE + 1);
    const SaveFile::LoadResult result = save.Load(T0);
    EXPECT_TRUE(result.isDamaged());
    EXPECT_NE(result.reason.find("more than a save can be"), std::string::npos) << result.reason;
    // A second damaged file in the same second gets a name of its own.
    WriteBytes(save.Path(), {1, 2, 3});
    // The first damaged file already holds the name for this second, so "-1" is added instead of
    // overwriting it.
    EXPECT_EQ(save.Load(T0).damagedPath, folder / "savedGames.gd.damaged-20261223T061229Z-1");
}

TEST(SaveFileTest, KeepsThreeBackupsRotatedAtMostOnceAMinute) {
    TempFolder folder;
    const SaveFile save(folder.Path());
    std::string error;
    // Save n holds a record with n gold.
    const auto saveGold = [&](int gold, seconds at) {
        // The other members keep their new-game values, so the gold alone identifies the save.
        GameData data;
        data.m_dUserGold = gold;
        ASSERT_TRUE(save.Save(data, T0 + at, error)) << error;
    };
    saveGold(1, 0s);   // nothing to keep yet
    saveGold(2, 10s);  // keeps save 1
    saveGold(3, 20s);  // the newest backup is 10 s old: none
    saveGold(4, 70s);  // keeps save 3
    saveGold(5, 200s); // keeps save 4
    saveGold(6, 260s); // keeps save 5, drops save 1
    const std::vector<SaveFile::Backup> backups = save.Backups();
    ASSERT_EQ(backups.size(), 3u);
    // A backup carries the time of the save that pushed it aside, not the time its content was
    // written: the one stamped 260 s holds the 5 gold saved at 200 s. The newest comes first.
    const std::pair<seconds, double> expected[] = {{260s, 5}, {200s, 4}, {70s, 3}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(backups[i].time, T0 + expected[i].first);
        EXPECT_EQ(SaveFile::ReadFile(backups[i].path).data.m_dUserGold, expected[i].second);
    }
    EXPECT_EQ(save.Peek().data.m_dUserGold, 6);

    // Restoring the oldest backup brings back 3 gold. The save it replaces, with 6 gold, is set
    // aside under the time of the restore, 300 s after 06:12:29, which is 06:17:29.
    ASSERT_TRUE(save.Restore(backups[2], T0 + 300s, error)) << error;
    EXPECT_EQ(save.Peek().data.m_dUserGold, 3);
    EXPECT_EQ(SaveFile::ReadFile(folder / "savedGames.gd.replaced-20261223T061729Z").data.m_dUserGold, 6);
}

TEST(SaveFileTest, ABadFileIsNeverKeptAsABackupNorRestored) {
    TempFolder folder;
    const SaveFile save(folder.Path());
    std::string error;
    WriteBytes(save.Path(), {1, 2, 3});
    // The save replaces the three bad bytes, and no backup is made of them.
    ASSERT_TRUE(save.Save(GameData(), T0, error)) << error;
    EXPECT_TRUE(save.Backups().empty());

    WriteBytes(folder / "savedGames.gd.backup-20261223T061229Z", {4, 5, 6});
    // Backups lists the file although its content is bad; it is Restore that finds out and
    // refuses.
    ASSERT_EQ(save.Backups().size(), 1u);
    EXPECT_FALSE(save.Restore(save.Backups()[0], T0, error));
    EXPECT_NE(error.find("does not load"), std::string::npos);
    // The refused restore left the current save in place.
    EXPECT_EQ(save.Peek().status, Status::Loaded);
}

// A process killed at any moment of a save leaves a file that loads.
TEST(SaveFileTest, KillingTheProcessWhileSavingNeverBreaksTheFile) {
    TempFolder folder;
    const SaveFile save(folder.Path());
    const GameData rich = RichGameData();
    std::string error;
    // One complete save comes first, so that even a child killed before its first write leaves a
    // file to load.
    ASSERT_TRUE(save.Save(rich, T0, error)) << error;
    std::mt19937 random(11);
    for (int round = 0; round < 60; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            GameData data = rich;
            // The loop has no end, so the child stays out of the parent's checks and clean-up and
            // leaves only when it is killed.
            for (int i = 0;; ++i) {
                data.m_dUserGold = i;
                // The list runs from 0 to 50 entries and starts over, so successive saves differ
                // in size and a mix of two would not pass for one.
                data.arLabHistoryData.resize(size_t(i % 51));
                std::string childError;
                save.Save(data, T0, childError);
            }
        }
        ::usleep(useconds_t(random() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child has been waited for by now, so nothing writes while the file is read. ReadFile
        // looks at this one file, with no backup to stand in for it.
        const SaveFile::LoadResult result = SaveFile::ReadFile(save.Path());
        ASSERT_EQ(result.status, Status::Loaded) << "round " << round << ": " << result.reason;
    }
}

TEST(SaveFileTest, ValuesOutOfRangeAreRepairedNotDamaged) {
    TempFolder folder;
    const SaveFile save(folder.Path());
    GameData data = RichGameData();
    data.m_iPlanetKind = 7;
    data.m_dUserGold = std::nan("");
    data.m_iDrillLv = 1 << 30;
    // The encoded bytes go straight to the disk, so the odd values are in the file whatever Save
    // might do with them.
    WriteBytes(save.Path(), GameDataCodec::Encode(data));
    const SaveFile::LoadResult result = save.Load(T0);
    ASSERT_EQ(result.status, Status::Loaded) << result.reason;
    // Too large a number comes down to the top of its range, 7 to 4 here, while a NaN gold becomes
    // 0.
    EXPECT_EQ(result.data.m_iPlanetKind, 4);
    EXPECT_EQ(result.data.m_dUserGold, 0);
    EXPECT_EQ(result.data.m_iDrillLv, GameData::LINE_LEVEL_CNT);
    EXPECT_EQ(result.data.m_dUserStar, RichGameData().m_dUserStar) << "sound values stay";
}

// Saves of n gold at T0 + n minutes; each save from the second on keeps the one before.
void SaveMinutes(const SaveFile& save, int from, int to) {
    for (int gold = from; gold <= to; ++gold) {
        // The saves are a minute apart, just enough for a new backup. From 1 to 4 this leaves 3
        // gold stamped at minute 4, 2 gold at minute 3 and 1 gold at minute 2.
        GameData data;
        data.m_dUserGold = gold;
        std::string error;
        ASSERT_TRUE(save.Save(data, T0 + minutes(gold), error)) << error;
    }
}

TEST(SaveFileTest, ADamagedSaveGoesOnFromTheNewestBackupThatLoadsAndKeepsEveryBackup) {
    TempFolder folder;
    const SaveFile save(folder.Path());
    SaveMinutes(save, 1, 4); // backups of 1, 2 and 3 gold
    ASSERT_EQ(save.Backups().size(), 3u);
    // With the 3 gold at minute 4 spoilt, the newest backup that loads is the 2 gold at minute 3.
    WriteBytes(save.Backups()[0].path, {1, 2, 3}); // the newest backup is bad too
    WriteBytes(save.Path(), {4, 5, 6});

    const SaveFile::LoadResult result = save.Load(T0 + 10min);
    ASSERT_EQ(result.status, Status::Restored);
    // A restored game still counts as damaged, so the caller can tell the player about it.
    EXPECT_TRUE(result.isDamaged());
    EXPECT_EQ(result.data.m_dUserGold, 2);
    EXPECT_EQ(result.restoredFrom.time, T0 + 3min);
    EXPECT_FALSE(result.damagedPath.empty());

    // The game that goes on saves for an hour: the old backups all stay, beside three new.
    SaveMinutes(save, 11, 70);
    const std::vector<SaveFile::Backup> backups = save.Backups();
    // The list holds three rotating backups, then the three kept ones. Index 3 is the spoilt one
    // of minute 4, and index 4 is the one the game went on from, stamped 06:12:29 plus 3 minutes.
    ASSERT_EQ(backups.size(), 6u);
    EXPECT_EQ(std::count_if(backups.begin(), backups.end(), [](const auto& b) { return b.kept; }), 3);
    EXPECT_EQ(SaveFile::ReadFile(backups[4].path).data.m_dUserGold, 2);
    EXPECT_TRUE(backups[4].kept);
    EXPECT_EQ(backups[4].path.filename(), "savedGames.gd.kept-20261223T061529Z");
}

TEST(SaveFileTest, ABackupFromALaterTimeCountsAsNewWhenTheClockGoesBack) {
    TempFolder folder;
    const SaveFile save(folder.Path());
    SaveMinutes(save, 100, 101); // one backup, at T0 + 101 min
    // Seen from minute 1, the backup of minute 101 has an age of -100 minutes. That is under a
    // minute, so no new backup is made and the old one is not pushed out.
    SaveMinutes(save, 1, 5);     // the clock went back
    ASSERT_EQ(save.Backups().size(), 1u);
    EXPECT_EQ(SaveFile::ReadFile(save.Backups()[0].path).data.m_dUserGold, 100);
}

TEST(SaveFileTest, PipesDevicesAndSocketsAreRefusedWithoutWaiting) {
    TempFolder folder;
    const SaveFile save(folder.Path());
    // Opening a named pipe to read normally waits for a writer, and this one has none, so a plain
    // open would hang the test.
    const auto pipe = [&] { ASSERT_EQ(::mkfifo(save.Path().c_str(), 0644), 0); };
    // Reading /dev/zero never reaches an end, and the path to it is a link, so the check has to
    // look at what the link leads to.
    const auto device = [&] { std::filesystem::create_symlink("/dev/zero", save.Path()); };
    const auto socket = [&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", save.Path().c_str());
        // Binding creates the socket's file, which stays on the disk after the descriptor is
        // closed.
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"named pipe", pipe}, {"device", device}, {"socket", socket}};
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        make();
        const SaveFile::LoadResult result = save.Load(T0);
        EXPECT_EQ(result.status, Status::Damaged);
        // symlink_status looks at the link itself. Following it would find /dev/zero even if the
        // link had been left in place.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(save.Path())));
        std::string error;
        EXPECT_TRUE(save.Save(RichGameData(), T0, error)) << error;
        EXPECT_EQ(save.Load(T0).status, Status::Loaded);
        // The next case makes its own file at this name, which fails if one is already there.
        std::filesystem::remove(save.Path());
    }
}

TEST(SaveFileTest, ALinkIsFollowedAndStaysALink) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "elsewhere");
    const SaveFile save(folder / "data");
    // The folder is made by hand because the link has to be in it before the first save.
    std::filesystem::create_directory(folder / "data");
    // A relative target counts from the link's own folder, so this leads from data to the
    // elsewhere folder beside it. The target does not exist until the first save writes through
    // the link.
    std::filesystem::create_symlink("../elsewhere/real.gd", save.Path());
    SaveMinutes(save, 1, 2);
    EXPECT_TRUE(std::filesystem::is_symlink(save.Path()));
    EXPECT_EQ(SaveFile::ReadFile(folder / "elsewhere/real.gd").data.m_dUserGold, 2);
    ASSERT_EQ(save.Backups().size(), 1u);
    EXPECT_FALSE(std::filesystem::is_symlink(save.Backups()[0].path)) << "a copy, not a second link";
    EXPECT_EQ(SaveFile::ReadFile(save.Backups()[0].path).data.m_dUserGold, 1);
    EXPECT_EQ(save.Load(T0).data.m_dUserGold, 2);

    // Only the target goes; the link stays, so the load must not take this for a missing save and
    // start a new game. It goes on from the backup instead.
    std::filesystem::remove(folder / "elsewhere/real.gd");
    const SaveFile::LoadResult dangling = save.Load(T0);
    EXPECT_EQ(dangling.status, Status::Restored) << "a link to nothing is a damaged save";
    EXPECT_NE(dangling.reason.find("does not exist"), std::string::npos) << dangling.reason;
}

TEST(SaveFileTest, TemporaryFilesOfEndedRunsAreRemovedAtLoad) {
    TempFolder folder;
    const SaveFile save(folder.Path());
    // This child ends at once and is waited for, which leaves a process number that belongs to no
    // running process.
    const pid_t ended = ::fork();
    if (ended == 0) {
        ::_exit(0);
    }
    ::waitpid(ended, nullptr, 0);
    // This child sleeps until it is killed below, so its number stays in use during the load.
    const pid_t running = ::fork();
    if (running == 0) {
        ::pause();
        ::_exit(0);
    }
    const auto temp = [&](pid_t pid) { return folder / ("savedGames.gd.tmp-" + std::to_string(pid)); };
    // The test's own number counts as ended too: this process is loading, not saving, so a file
    // with its number is a leftover.
    for (const pid_t pid : {ended, running, ::getpid()}) {
        WriteBytes(temp(pid), {1, 2, 3});
    }
    WriteBytes(folder / "savedGames.gd.tmp-notanumber", {1});
    // The load is called for its clean-up alone; there is no save in the folder.
    save.Load(T0);
    EXPECT_FALSE(std::filesystem::exists(temp(ended)));
    EXPECT_FALSE(std::filesystem::exists(temp(::getpid())));
    EXPECT_TRUE(std::filesystem::exists(temp(running))) << "another run may be writing it";
    EXPECT_TRUE(std::filesystem::exists(folder / "savedGames.gd.tmp-notanumber"));
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);
}

TEST(SaveFileTest, AFailedSaveSaysWhyAndLeavesTheSaveAsItWas) {
    TempFolder folder;
    std::string error;
    AtomicFile::Fault fault = AtomicFile::Fault::None;
    // A data folder where a file stands cannot be made.
    WriteBytes(folder / "file", {1});
    EXPECT_FALSE(SaveFile(folder / "file").Save(GameData(), T0, error, &fault));
    EXPECT_EQ(fault, AtomicFile::Fault::NotWritable);

    // A name of 300 characters is over the 255 that common file systems allow.
    const SaveFile longPath(folder / std::string(300, 'x'));
    EXPECT_FALSE(longPath.Save(GameData(), T0, error, &fault));
    EXPECT_EQ(fault, AtomicFile::Fault::PathTooLong) << error;

    const SaveFile save(folder.Path());
    ASSERT_TRUE(save.Save(RichGameData(), T0, error)) << error;
    // A disk that fills up: the file size limit makes writes fail as a full disk does.
    ::signal(SIGXFSZ, SIG_IGN);
    // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit returns
    // an error that the save can report.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tiny = saved;
    // Only the soft limit is lowered, so the process may raise it again. The new game needs more
    // than these 1000 bytes.
    tiny.rlim_cur = 1000;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    // The result is held back until the limit is restored, so that the test's own output is not
    // cut off by it.
    const bool isSaved = save.Save(GameData(), T0, error, &fault);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(isSaved);
    EXPECT_EQ(fault, AtomicFile::Fault::DiskFull) << error;
    EXPECT_EQ(save.Peek().data, RichGameData());
}

} // namespace
