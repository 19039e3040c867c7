/*
 * Checks that a save can leave one data folder as text and enter another. Export writes the record
 * as JSON to a file and to the clipboard; import takes the clipboard's text or a dropped file, and
 * either asks for confirmation or says why it refuses. The tests drive this through the real
 * buttons, so the settings popup must be open before Export or Import is tapped, while a dropped
 * file needs no popup. Folder snapshots taken before and after show whether anything on disk
 * changed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/data/GameDataManager.h"
#include "game/state/GameDataJson.h"
#include "game/state/SaveFile.h"
#include "game/state/SaveText.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/AtomicFile.h"
#include "support/BrokenSaveText.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// The paths below are built from SETTINGS and PANEL, so a renamed scene object is changed in one
// place. popups[2] is the popup that ShowPopup("gamesetup") opens.
const std::string SETTINGS = "Popups/popups[2]";
const std::string EXPORT = SETTINGS + "/settingButtons/Button_ExportSave";
const std::string IMPORT = SETTINGS + "/settingButtons/Button_ImportSave";
const std::string PANEL = "Messages/panelSaveTransfer";
const std::string WORDS = PANEL + "/box/textSaveTransfer";
const std::string CONFIRM = PANEL + "/box/Button_ImportConfirm";
const std::string CANCEL = PANEL + "/box/Button_ImportCancel";
const std::string OK = PANEL + "/box/Button_SaveTransferOk";

// The tests look for real phrases such as "could not be read", so they need the shipped texts
// switched on.
TestWorld::Options ShippedTexts() {
    TestWorld::Options options;
    options.isShippedTexts = true;
    return options;
}

// Runs a frame after asking for the popup, so callers can tap its buttons straight away.
void OpenSettings(TestWorld& w) {
    w.Gm().ShowPopup("gamesetup");
    w.Step();
}

// Every file of the data folder with its bytes.
std::map<std::string, std::vector<uint8_t>> FolderBytes(const fs::path& folder) {
    // The map sorts by file name, so two snapshots compare equal whatever order the directory is
    // listed in.
    std::map<std::string, std::vector<uint8_t>> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = AtomicFile::Read(entry.path(), size_t(1) << 26).bytes;
    }
    return files;
}

fs::path OnlyExport(const fs::path& folder) {
    fs::path found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") {
            EXPECT_TRUE(found.empty()) << "two exports";
            found = entry.path();
        }
    }
    return found;
}

// Takes the bytes as they are, with no line-end conversion, so the comparison with the clipboard
// is exact.
std::string FileText(const fs::path& path) {
    const std::vector<uint8_t> bytes = AtomicFile::Read(path, size_t(1) << 26).bytes;
    return {bytes.begin(), bytes.end()};
}

TEST(SaveTransferTest, ExportWritesTheRecordToTheDataFolderAndTheClipboardAndSaysWhere) {
    TestWorld::Options options = ShippedTexts();
    options.prepare = [](GameData& data) { data.m_dUserGold = 123456789; };
    TestWorld w(options);
    w.Step();
    OpenSettings(w);
    w.Tap(EXPORT);
    const fs::path file = OnlyExport(w.DataFolder());
    ASSERT_FALSE(file.empty());
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // that the name starts with this prefix.
    EXPECT_EQ(file.filename().string().rfind("savedGames-2026", 0), 0u) << file;
    const std::string text = FileText(file);
    EXPECT_EQ(w.services.clipboard.text, text);
    const SaveText::ReadResult read = SaveText::Read(text);
    // An assertion that stops the test, because read.data means nothing when the text was refused.
    ASSERT_TRUE(read.ok()) << read.reason;
    EXPECT_EQ(read.data.m_dUserGold, 123456789);
    EXPECT_TRUE(w.IsShown(OK));
    EXPECT_FALSE(w.IsShown(CONFIRM));
    EXPECT_NE(w.TextOf(WORDS).find(file.string()), std::string::npos) << w.TextOf(WORDS);
    w.Tap(OK);
    EXPECT_FALSE(w.IsShown(PANEL));
}

TEST(SaveTransferTest, ASaveExportedInOneFolderImportsAsTheSameRecordInAnother) {
    // Declared outside the block so that the text outlives world a, which is gone before world b
    // is built.
    std::string exported;
    {
        TestWorld::Options options = ShippedTexts();
        options.prepare = [](GameData& data) {
            data.m_dUserGold = 987654321;
            data.m_iPlanetKind = 1;
            // The two depths add up to 1200 + 34 = 1234, which the confirm box must show as
            // "1,234"; the gold of 987654321 must appear as "987.65M".
            data.m_fKMeter = {1200, 34, 0, 0, 0};
        };
        TestWorld a(options);
        a.Step();
        OpenSettings(a);
        a.Tap(EXPORT);
        exported = *a.services.clipboard.text;
    }
    TestWorld b(ShippedTexts());
    b.Step();
    b.Data().m_dUserGold = 55; // progress since the last save, which the import keeps beside
    OpenSettings(b);
    b.services.clipboard.text = exported;
    b.Tap(IMPORT);
    // Import by itself only asks: both choices are on offer, and the plain OK button of a finished
    // transfer is not.
    EXPECT_TRUE(b.IsShown(CONFIRM) && b.IsShown(CANCEL));
    EXPECT_FALSE(b.IsShown(OK));
    EXPECT_NE(b.TextOf(WORDS).find("987.65M"), std::string::npos) << b.TextOf(WORDS);
    EXPECT_NE(b.TextOf(WORDS).find("1,234"), std::string::npos) << b.TextOf(WORDS);

    b.Tap(CONFIRM); // the scene starts again over the imported save at the end of this frame
    const SaveFile save(b.DataFolder());
    // Peek reads the file on disk, not the running record. Writing that record as JSON again must
    // give the exported text character for character, so nothing is lost or rounded on the way.
    EXPECT_EQ(GameDataJson::Write(save.Peek().data), exported);
    fs::path kept;
    for (const fs::directory_entry& entry : fs::directory_iterator(b.DataFolder())) {
        // The rest of the name varies, so the replaced save is found by its prefix.
        if (entry.path().filename().string().starts_with("savedGames.gd.replaced-")) {
            kept = entry.path();
        }
    }
    ASSERT_FALSE(kept.empty());
    // The 55 was set after the last save and was never saved by the test, so finding it here shows
    // that the running record was written out before it was replaced.
    EXPECT_EQ(SaveFile::ReadFile(kept).data.m_dUserGold, 55);

    // The next frame runs in the restarted scene, which has loaded the import: planet kind 1 is
    // now the current planet, and the panel names the file that holds the old save.
    b.Step();
    EXPECT_EQ(b.Data().m_dUserGold, 987654321);
    EXPECT_EQ(b.Gm().m_iNowPlanet, 1);
    EXPECT_TRUE(b.IsShown(OK));
    EXPECT_NE(b.TextOf(WORDS).find(kept.filename().string()), std::string::npos) << b.TextOf(WORDS);
}

TEST(SaveTransferTest, RefusedTextSaysWhyAndChangesNothing) {
    // A complete save, of which one case below keeps just the first 100 characters, so that its
    // JSON breaks off in the middle.
    const std::string good = SaveText::Write(GameData());
    const struct {
        std::optional<std::string> clipboard; // none: a file is dropped instead
        std::string dropped;                  // the file's text; empty: no such file
        const char* words;
    } cases[] = {
        {std::nullopt, "", "could not be read"},
        {std::string(), "", "The clipboard holds no text"},
        {std::string("{\"m_iPlanetKind\": 0"), "", "That is not a save"},
        {BrokenSaveText("\"m_iTutorial\": 0,\n", ""), "", "no \"m_iTutorial\""},
        {BrokenSaveText("\"m_iPlanetKind\": 0", "\"m_iPlanetKind\": 9"), "", "That save cannot be used"},
        {std::nullopt, good.substr(0, 100), "That is not a save"},
        {std::nullopt, BrokenSaveText("\"m_iCargoLv\": [0,0,0,0,0]", "\"m_iCargoLv\": [0,0,0,0,99]"),
         "m_iCargoLv is [0,0,0,0,99], out of its range"},
    };
    // A new world for every case, so that no panel or text left by the case before can satisfy a
    // check.
    for (const auto& c : cases) {
        TestWorld w(ShippedTexts());
        w.Step();
        OpenSettings(w);
        const auto before = FolderBytes(w.DataFolder());
        const double gold = w.Data().m_dUserGold;
        if (c.clipboard) {
            // An empty text in the table means a clipboard that was never filled, so the service
            // is left as the world made it.
            if (!c.clipboard->empty()) {
                w.services.clipboard.text = *c.clipboard;
            }
            w.Tap(IMPORT);
        } else {
            // The file lies beside the data folder, not in it, so it can never show up in the
            // folder comparison.
            const fs::path file = w.DataFolder().parent_path() / "dropped.json";
            if (!c.dropped.empty()) {
                // The temporary stream closes at the end of this statement, so the whole text is
                // on disk before the drop. With no text given the file is not made, and the drop
                // names a missing file.
                std::ofstream(file) << c.dropped;
            }
            w.DropFile(file);
        }
        EXPECT_NE(w.TextOf(WORDS).find(c.words), std::string::npos) << c.words << " / " << w.TextOf(WORDS);
        EXPECT_TRUE(w.IsShown(OK)) << c.words;
        EXPECT_FALSE(w.IsShown(CONFIRM)) << c.words;
        // Comparing the names and bytes of all files also catches a stray backup or temporary
        // file, not just a changed save.
        EXPECT_EQ(FolderBytes(w.DataFolder()), before) << c.words;
        EXPECT_EQ(w.Data().m_dUserGold, gold) << c.words;
    }
}

TEST(SaveTransferTest, ADroppedSaveCanBeDeclinedByItsButtonOrTheBackKey) {
    TestWorld::Options options = ShippedTexts();
    options.prepare = [](GameData& data) { data.m_iTutorial = 1; }; // the back key works
    TestWorld w(options);
    w.Step();
    const fs::path file = w.DataFolder().parent_path() / "other.json";
    GameData other;
    // The running record has no stars, so a value of 4321 at the end would betray an import that
    // went through.
    other.m_dUserStar = 4321;
    std::ofstream(file) << SaveText::Write(other);
    const auto before = FolderBytes(w.DataFolder());
    w.DropFile(file);
    ASSERT_TRUE(w.IsShown(CONFIRM)) << "a drop asks with no popup open too";
    w.Tap(CANCEL);
    // A few more frames give a wrongly delayed import the time to show itself.
    w.Step(3);
    EXPECT_FALSE(w.IsShown(PANEL));

    // Over the settings the back key closes the box only, as the topmost thing on screen.
    OpenSettings(w);
    w.DropFile(file);
    ASSERT_TRUE(w.IsShown(CONFIRM));
    w.PressBack();
    EXPECT_FALSE(w.IsShown(PANEL));
    EXPECT_TRUE(w.IsShown(SETTINGS));
    EXPECT_FALSE(w.IsShown("Messages/exitPopup"));
    w.Step(3);
    EXPECT_EQ(FolderBytes(w.DataFolder()), before);
    EXPECT_EQ(w.Data().m_dUserStar, 0);
}

} // namespace
