/*
 * Runs the title scene on a TestRunner and checks what the player hears and sees there: saved
 * sound settings, the start touch, the quit popup, language and screen size, and the advertising
 * controller that stays on. TitleRun sets the services first and loads the scene last; the tests
 * then send input through the services, advance frames and read the result from the managers.
 * Those managers are reached through static instance pointers, so they belong to whichever run was
 * loaded last. Each test makes its TempFolder before its TitleRun, so the folder outlives the
 * scene that uses it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "app/SoundBank.h"
#include "app/TitleScene.h"
#include "game/shell/TitleManager.h"
#include "game/skills/ADMananger.h"
#include "game/state/SaveFile.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Image.h"
#include "platform/scene/Text.h"
#include "support/TempFolder.h"
#include "support/TestRunner.h"

namespace {

using platform::Scene;

// The title scene over a data folder, with a main scene to load.
struct TitleRun {
    explicit TitleRun(const std::filesystem::path& folder, const std::string& language = "English",
                      int screenWidth = 1280) {
        // Language and screen size must be in place before Load, because the title picks its
        // pictures and requests its resolution from them.
        t.services.system.language = language;
        t.services.app.SetScreenSize(screenWidth, 720);
        TitleScene::Config config;
        config.dataFolder = folder;
        t.runner.RegisterScene("Main", [](Scene& scene) { scene.CreateObject("main"); });
        t.Load(TitleScene::NAME, [config](Scene& scene) { TitleScene::Build(scene, config); });
    }
    TitleManager& Title() { return *TitleManager::instance; }
    // Press and release fall in separate frames, and the click takes effect in the second one. The
    // point lies inside the default 1280 x 720 screen.
    void Touch() {
        const platform::Vector2 at{640.0f, 420.0f};
        t.services.input.PointerDown(at);
        t.Step();
        t.services.input.PointerUp(at);
        t.Step();
    }
    void Back() {
        t.services.input.PressKey("Escape");
        t.Step();
    }
    // The title music as it plays now: nothing when it does not play, else whether muted.
    std::optional<bool> MusicMuted() const {
        // Nothing and false are different answers: no title loop at all, against a loop that can
        // be heard.
        for (const auto& loop : t.services.audio.PlayingLoops()) {
            if (loop.clip == SoundBank::TITLE_ID) {
                return loop.muted;
            }
        }
        return std::nullopt;
    }
    // The list keeps earlier sounds, so the count grows over a run: two touches give 2.
    int TouchSounds() const {
        int n = 0;
        for (const std::string& clip : t.services.audio.AudibleClips()) {
            n += clip == SoundBank::EffectId(0) ? 1 : 0;
        }
        return n;
    }

    TestRunner t;
};

// Binary mode keeps the bytes unchanged for an exact comparison. A file that cannot be opened
// gives an empty string.
std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TitleManagerTest, TheSavedSoundSettingsMuteTheTitlesMusicAndEffects) {
    TempFolder folder;
    GameData saved;
    // The two settings get opposite values, so mixing up their indices would fail the test.
    saved.gameSetting[0] = 1; // music off
    saved.gameSetting[1] = 0; // effects on
    std::string error;
    // The save has to be on disk before TitleRun, which reads it while the title loads.
    ASSERT_TRUE(SaveFile(folder.Path()).Save(saved, std::chrono::sys_seconds{}, error)) << error;
    TitleRun run(folder.Path());
    EXPECT_TRUE(run.Title().bgm->IsMuted());
    EXPECT_FALSE(run.Title().effect->IsMuted());
    EXPECT_EQ(run.MusicMuted(), std::optional<bool>(true));
    run.Touch();
    EXPECT_EQ(run.TouchSounds(), 1);
}

TEST(TitleManagerTest, ADamagedSaveGivesTheNewGamesSettingsAndIsLeftAsItIs) {
    TempFolder folder;
    const std::filesystem::path save = folder.Path() / SaveFile::FILE_NAME;
    { std::ofstream(save, std::ios::binary) << "not a save at all"; }
    TitleRun run(folder.Path());
    EXPECT_FALSE(run.Title().bgm->IsMuted());
    EXPECT_FALSE(run.Title().effect->IsMuted());
    EXPECT_EQ(run.MusicMuted(), std::optional<bool>(false));
    // Music that is not playing (its sound made only after the first frame) starts.
    run.Title().bgm->Stop();
    // This tests whether the optional is empty, not its muted value, so it passes only when no
    // title loop plays.
    EXPECT_FALSE(run.MusicMuted());
    run.t.Step();
    EXPECT_EQ(run.MusicMuted(), std::optional<bool>(false));
    EXPECT_EQ(Bytes(save), "not a save at all");
    // One directory entry means that neither a fresh save nor a copy was written beside the
    // damaged one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(TitleManagerTest, ATouchLoadsTheMainSceneOnceBehindTheLoadingBar) {
    TempFolder folder;
    TitleRun run(folder.Path());
    TitleManager& title = run.Title();
    EXPECT_FALSE(title.loading->ActiveSelf());
    const platform::Vector2 at{640.0f, 420.0f};
    // Touch() is written out here because the checks below need to look between press and release.
    run.t.services.input.PointerDown(at);
    run.t.Step();
    run.t.services.input.PointerUp(at);
    run.t.Step(); // the click: loading starts at 0.3
    ASSERT_TRUE(title.loading->ActiveSelf());
    EXPECT_TRUE(title.loadingBarBase->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(TitleManager::loadingBar->fillAmount, 0.3f);
    EXPECT_FALSE(title.textTouch[0]->IsEnabled());
    EXPECT_EQ(title.textLoading->GetText(), title.GetTextValue(185));
    // A second touch while loading only sounds.
    run.t.services.input.PointerDown(at);
    run.t.Step();
    EXPECT_FLOAT_EQ(TitleManager::loadingBar->fillAmount, 0.3f); // the load reached exactly 0.3
    run.t.services.input.PointerUp(at);
    run.t.Step();
    // Both touches sound, though only the first one started a load.
    EXPECT_EQ(run.TouchSounds(), 2);
    run.t.Step(3);
    EXPECT_EQ(run.t.GetScene().Name(), "Main");
    EXPECT_NE(run.t.GetScene().Find("main"), nullptr);
}

TEST(TitleManagerTest, TheBackKeyTogglesTheQuitPopupWhichBlocksTheStartTouch) {
    TempFolder folder;
    TitleRun run(folder.Path());
    TitleManager& title = run.Title();
    run.Back();
    ASSERT_TRUE(title.popupExit->ActiveSelf());
    EXPECT_EQ(title.textExit[0]->GetText(), title.GetTextValue(1279));
    // Calling the handler directly skips the input path, so this checks its own test for the open
    // popup: no sound and no loading.
    title.OnStartMyScene();
    EXPECT_EQ(run.TouchSounds(), 0);
    EXPECT_FALSE(title.loading->ActiveSelf());
    run.Back();
    EXPECT_FALSE(title.popupExit->ActiveSelf());
    // Only Android has the back key.
    run.t.services.system.platform = platform::PlatformKind::IPhone;
    run.Back();
    EXPECT_FALSE(title.popupExit->ActiveSelf());
    title.ExitGame();
    EXPECT_TRUE(run.t.services.app.IsQuitRequested());
}

TEST(TitleManagerTest, TheTitleSpeaksThePlayersLanguageAndAsksForASixteenByNineScreen) {
    struct Case {
        const char* language;
        int width;
        int height;
        size_t shown;
    };
    // Width is kept and height is width x 9 / 16 with the fraction dropped: 1000 gives 562.5, so
    // 562. Index 1 is the Korean title; German shares index 0 with English.
    const Case cases[] = {{"Korean", 1920, 1080, 1}, {"English", 1000, 562, 0}, {"German", 1280, 720, 0}};
    for (const Case& c : cases) {
        TempFolder folder;
        TitleRun run(folder.Path(), c.language, c.width);
        TitleManager& title = run.Title();
        for (size_t k = 0; k < 2; ++k) {
            EXPECT_EQ(title.imgTitle[k]->enabled, k == c.shown) << c.language;
            EXPECT_EQ(title.textTouch[k]->IsEnabled(), k == c.shown) << c.language;
        }
        EXPECT_EQ(run.t.services.app.RequestedWidth(), c.width);
        EXPECT_EQ(run.t.services.app.RequestedHeight(), c.height);
        EXPECT_TRUE(run.t.services.app.IsRequestedFullScreen());
        EXPECT_TRUE(run.t.services.app.IsKeepScreenOn());
    }
}

TEST(TitleManagerTest, TheAdvertisingControllerIsMadeOnceAndOutlivesTheTitle) {
    TempFolder folder;
    TitleRun run(folder.Path());
    ASSERT_NE(ADMananger::instance, nullptr);
    // Kept to compare identity: a controller made anew by a later scene would have to replace this
    // pointer.
    ADMananger* ads = ADMananger::instance;
    run.Touch();
    run.t.Step(5);
    ASSERT_EQ(run.t.GetScene().Name(), "Main");
    EXPECT_EQ(ADMananger::instance, ads);
    // Building the title a second time is the critical step, since it runs the code that made the
    // controller the first time.
    run.t.runner.LoadScene(TitleScene::NAME);
    run.t.Step();
    EXPECT_EQ(ADMananger::instance, ads);
}

} // namespace
