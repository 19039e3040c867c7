/*
 * Checks what the player is told and what stays on disk when a save cannot be written or read.
 * Damage is put into the data folder through the options, before the world loads it, and a full
 * disk is imitated by a limit on file size. Results show in the alarm's text, in the isSaveFailing
 * flag and in the files themselves. One test drives GameDataManager without a world, because it
 * needs a folder path of an exact length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>

#include "game/data/GameDataManager.h"
#include "game/state/GameDataCodec.h"
#include "game/state/SaveFile.h"
#include "game/world/GameManager.h"
#include "platform/core/ManualClock.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/AtomicFile.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* ALARM = "Messages/alarmPopup";
constexpr const char* ALARM_TEXT = "Messages/alarmPopup/textAlarm";

// An ASSERT returns from this helper only, not from the calling test, and it needs a function that
// returns void.
void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(path, bytes, error)) << error;
}

// Files may grow no larger than a few bytes while it lives: writes fail as on a full disk.
class FullDisk {
public:
    // Going over the file size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored, the write call fails with an error instead, as the code under test expects.
    // The limit holds for the whole process, so nothing else can write a larger file meanwhile.
    FullDisk() {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // Only the soft limit is lowered. The hard limit stays as it was, since a process without
        // privileges could not raise it again.
        rlimit tiny = m_saved;
        tiny.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { Lift(); }
    // May be called early and then again by the destructor; both calls set the same stored limits.
    void Lift() { ::setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

TEST(SavingTest, AFailedSaveIsToldOnceWithItsReasonAndTriedAgainAtEverySavePoint) {
    TestWorld world;
    world.Step(1);
    // Hides whatever alarm the start has raised, so that one seen later must come from the save.
    world.Find(ALARM)->SetActive(false);
    world.Data().m_dUserGold = 500;
    // Made after the world has started, so that only the saves below meet the limit.
    FullDisk disk;
    world.Owner().Save();
    ASSERT_TRUE(world.IsShown(ALARM));
    const fs::path folder = world.DataFolder();
    EXPECT_EQ(world.TextOf(ALARM_TEXT), "Text 1652 Text 1654 / " + folder.string());

    // Hidden again, because an alarm still open from the first failure would look like a second
    // report.
    world.Find(ALARM)->SetActive(false);
    world.Owner().Save();
    EXPECT_FALSE(world.IsShown(ALARM)) << "told once";
    EXPECT_TRUE(world.Owner().isSaveFailing);

    // With room again, the next save reports its success, clears the flag and puts the 500 gold on
    // disk.
    disk.Lift();
    world.Owner().Save();
    EXPECT_EQ(world.TextOf(ALARM_TEXT), "Text 1657");
    EXPECT_FALSE(world.Owner().isSaveFailing);
    EXPECT_EQ(SaveFile(folder).Peek().data.m_dUserGold, 500);
}

TEST(SavingTest, ADamagedSaveGoesOnFromTheNewestGoodBackupAndSaysWhichOne) {
    TestWorld::Options options;
    options.editDataFolder = [](const fs::path& folder) {
        GameData data;
        data.m_dUserGold = 77;
        data.m_iOpState = 1;
        // The newer backup is written first. Choosing by the time of writing would give 66;
        // choosing by the time in the name gives 77.
        Write(folder / "savedGames.gd.backup-20261223T055000Z", GameDataCodec::Encode(data));
        data.m_dUserGold = 66;
        Write(folder / "savedGames.gd.backup-20261223T054000Z", GameDataCodec::Encode(data));
        Write(folder / "savedGames.gd", {1, 2, 3});
    };
    TestWorld world(options);
    world.Step(1);
    EXPECT_DOUBLE_EQ(world.Data().m_dUserGold, 77);
    // The backup's time is shown in the player's zone, nine hours east here.
    EXPECT_EQ(world.TextOf(ALARM_TEXT), "Text 1650 12/23/2026 14:50:00");
    const std::vector<SaveFile::Backup> backups = SaveFile(world.DataFolder()).Backups();
    // Both backups are marked as kept after the recovery, the unused older one too.
    EXPECT_EQ(std::count_if(backups.begin(), backups.end(), [](const auto& b) { return b.kept; }), 2);
}

// The data folder's path leaves room for the save's name but not for a longer one beside
// it, so the damaged save cannot be renamed, whoever runs the test.
fs::path FolderAtTheLengthLimit(const fs::path& base) {
    fs::path folder = base;
    // Names of 200 characters are added until fewer than 201 are missing, and one last name fills
    // the path to exactly 4070. From a base of 60, 19 rounds of 201 give 3879, then a slash and
    // 190 letters. Linux allows 4095 characters: with "/savedGames.gd" the path has 4084, with
    // "/savedGames.gd.damaged-20261223T060000Z" it would have 4109. No single name passes the
    // usual limit of 255.
    while (folder.string().size() < 4070 - 200) {
        folder /= std::string(200, 'd');
    }
    folder /= std::string(4070 - folder.string().size() - 1, 'e');
    fs::create_directories(folder);
    return folder;
}

TEST(SavingTest, ADamagedSaveThatCannotBeMovedAsideIsNeverOverwritten) {
    TempFolder base;
    const fs::path folder = FolderAtTheLengthLimit(base / "a");
    Write(folder / "savedGames.gd", {1, 2, 3});
    GameDataManager owner;
    // A fixed time makes the name of the damaged copy predictable: 06:00:00 becomes
    // 20261223T060000Z. The owner keeps a pointer to this clock.
    const platform::ManualClock clock(*platform::ManualClock::ParseUtc("2026-12-23T06:00:00Z"));
    owner.saveClock = &clock;
    owner.dataFolder = folder;
    owner.Load();
    EXPECT_EQ(owner.loadNotice, GameDataManager::LoadNotice::Held);
    // While the damaged file is held, Save must fail and leave its three bytes alone.
    owner.Save();
    EXPECT_EQ(AtomicFile::Read(folder / "savedGames.gd", 100).bytes, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(owner.isSaveFailing);

    // Once the file can be kept, saving goes on.
    fs::rename(folder, base / "short");
    owner.dataFolder = base / "short";
    owner.gameData.m_dUserGold = 9;
    owner.Save();
    EXPECT_FALSE(owner.isSaveFailing) << owner.lastSaveError;
    EXPECT_EQ(SaveFile(owner.dataFolder).Peek().data.m_dUserGold, 9);
    EXPECT_EQ(AtomicFile::Read(base / "short/savedGames.gd.damaged-20261223T060000Z", 100).bytes,
              (std::vector<uint8_t>{1, 2, 3}));
}

TEST(SavingTest, ASaveWithAnAbsurdDepthOpensTheStoreAtOnce) {
    // A flipped exponent bit: kilometres beyond any count, which the store's offer would
    // otherwise raise a number to, step by step.
    TestWorld::Options options;
    options.editDataFolder = [](const fs::path& folder) {
        GameData data;
        data.m_iOpState = 1;
        // 3e38 is close to the largest float, about 3.4e38. Loading must cut it to 99999 and turn
        // the NaN into 0.
        data.m_fKMeter[0] = 3e38f;
        data.m_fKMeter[1] = std::nanf("");
        Write(folder / "savedGames.gd", GameDataCodec::Encode(data));
    };
    TestWorld world(options);
    world.Step(1);
    EXPECT_EQ(world.Data().m_fKMeter[0], 99999.0f);
    EXPECT_EQ(world.Data().m_fKMeter[1], 0.0f);
    world.Tap("HUD/Menu/Button_Store");
    EXPECT_TRUE(world.IsShown("Popups/popups[6]"));
    EXPECT_TRUE(std::isfinite(world.Gm().m_dStoreGold1));
}

} // namespace
