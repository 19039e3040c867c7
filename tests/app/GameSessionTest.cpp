/*
 * Runs whole game sessions without a player and checks what the command line promises: fixed time,
 * seeded draws, scripted input, the scene dump, the title and the exit codes. A session is created
 * from parsed options, then driven by pairs of BeginFrame, which brings in the input of the frame,
 * and StepFrame, which advances the game and returns false when the run is over. Finish comes
 * last, reports failures and writes the output files. Scripts, saves and dumps go through
 * temporary paths that the helpers build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/GameSession.h"
#include "platform/core/Clock.h"
#include "platform/core/InputState.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneDump.h"
#include "platform/scene/SceneObject.h"

namespace {

// Unique per process: several builds may run their tests at once on one machine.
std::filesystem::path TempPath(const std::string& name) {
    // The process id keeps processes apart, not tests: the same name gives the same path
    // throughout one process. Tests rely on this when they call TempPath again to compare a
    // folder, and it also means that runs with the default data folder share it.
    return std::filesystem::temp_directory_path() / ("stratovex-" + std::to_string(::getpid()) + "-" + name);
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The game's scene keeps its save in the data folder: a temporary one unless given. The
// runs start in the main scene unless they ask for the title.
CommandLineOptions Options(std::vector<std::string> args, bool isTitle = false) {
    // The argument is looked up as a separate word, so a test that wants its own folder must pass
    // "--data-folder" and the path as two arguments, not joined by "=".
    if (std::find(args.begin(), args.end(), "--data-folder") == args.end()) {
        args.insert(args.end(), {"--data-folder", TempPath("data").string()});
    }
    if (!isTitle) {
        args.push_back("--skip-title");
    }
    std::string error;
    auto o = CommandLineOptions::Parse(args, error);
    EXPECT_TRUE(o) << error;
    return *o;
}

} // namespace

TEST(GameSessionTest, AFixedClockAdvancesWithTheFramesAndTheLimitEndsTheRun) {
    const auto options =
        Options({"--headless", "--frames", "3", "--fixed-dt", "0.5", "--clock", "2026-12-23T06:00:00Z"});
    std::string error;
    auto session = GameSession::Create(options, error);
    ASSERT_TRUE(session) << error;
    const auto start = session->Services().Get().clock->UtcNow();
    std::vector<bool> more;
    for (int i = 0; i < 3; ++i) {
        session->BeginFrame();
        more.push_back(session->StepFrame(1.0f / 60.0f));
    }
    // The limit of 3 ends the run on the third step itself, not on a fourth: that step still
    // counts but returns false.
    EXPECT_EQ(more, (std::vector<bool>{true, true, false}));
    // Three frames of 0.5 s make 1500 ms. The 1/60 s handed to StepFrame has no effect here,
    // because the fixed step replaces it.
    EXPECT_EQ(session->Services().Get().clock->UtcNow() - start, std::chrono::milliseconds{1500});
    // A new game opens with its story, which stops the scaled time.
    EXPECT_FLOAT_EQ(session->Services().Time().UnscaledDeltaTime(), 0.5f);
    EXPECT_EQ(session->Runner().GetScene().Name(), "Main");
}

TEST(GameSessionTest, TheSameSeedGivesTheSameDraws) {
    const auto options = Options({"--seed", "1234", "--data-folder", TempPath("seeded").string()});
    std::string error;
    auto a = GameSession::Create(options, error);
    auto b = GameSession::Create(options, error);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Services().Get().app->DataFolder(), TempPath("seeded").string());
    // The two sessions draw in turn within one process, so equal numbers also show that they do
    // not share one generator.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a->Services().Get().random->RangeInt(0, 100), b->Services().Get().random->RangeInt(0, 100));
    }
}

TEST(GameSessionTest, TheInputScriptDrivesTheInputOfItsFrames) {
    const auto script = TempPath("input.txt");
    // The temporary stream is destroyed at the end of the statement, which closes the file and
    // puts the text on disk before the session reads it.
    std::ofstream(script) << "2 press 10 20\n3 key Escape\n";
    const auto options = Options({"--input-script", script.string(), "--lang", "ko"});
    std::string error;
    auto session = GameSession::Create(options, error);
    ASSERT_TRUE(session) << error;
    EXPECT_TRUE(session->Services().Get().system->IsKorean());
    EXPECT_EQ(session->Services().App().DataFolder(), TempPath("data"));
    // Script frames count from 1. The first BeginFrame finds nothing to do, the second brings the
    // press of line one, and the third the Escape key, which the game sees as its back key.
    session->BeginFrame();
    EXPECT_EQ(session->Services().Input().TouchCount(), 0);
    session->StepFrame(0.1f);
    session->BeginFrame();
    EXPECT_EQ(session->Services().Input().TouchCount(), 1);
    session->StepFrame(0.1f);
    session->BeginFrame();
    EXPECT_TRUE(session->Services().Input().BackKeyDown());
    std::filesystem::remove(script);
}

TEST(GameSessionTest, AClickTapsTheCentreOfItsObjectAndAMissingOrHiddenOneEndsTheRun) {
    const auto script = TempPath("click.txt");
    // The second click is not reached: the session is stepped through four frames and finished
    // before frame 6, so a line that has not come due does not fail a run.
    std::ofstream(script) << "3 click HUD/Button_Setup\n"
                             "6 click Popups/panel_Popup\n";
    std::string error;
    auto session = GameSession::Create(Options({"--input-script", script.string()}), error);
    ASSERT_TRUE(session) << error;
    // Belongs to this first session. The loop further down replaces the session and therefore asks
    // the new one for its input.
    platform::InputState& input = session->Services().Input();
    for (int frame = 1; frame <= 2; ++frame) {
        session->BeginFrame();
        ASSERT_TRUE(session->StepFrame(0.1f));
    }
    // The expected point is worked out from the button's own rectangle after two frames, before
    // the click comes due, so the test does not depend on where the layout puts it.
    const platform::Rect button = session->Runner().GetScene().Find("HUD/Button_Setup")->CanvasRect();
    session->BeginFrame();
    // A click spans two frames: the touch begins at the centre on frame 3 and ends at the same
    // point on frame 4.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, platform::TouchPhase::Began);
    EXPECT_EQ(input.Touches()[0].position,
              (platform::Vector2{button.x + button.w / 2, button.y + button.h / 2}));
    EXPECT_TRUE(session->StepFrame(0.1f));
    session->BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, platform::TouchPhase::Ended);
    EXPECT_EQ(input.Touches()[0].position,
              (platform::Vector2{button.x + button.w / 2, button.y + button.h / 2}));
    EXPECT_TRUE(session->StepFrame(0.1f));
    EXPECT_TRUE(session->Finish(error)) << error;

    // The popup panel is hidden until a popup opens; a path that names nothing fails alike.
    for (const char* path : {"Popups/panel_Popup", "HUD/No_Such_Button"}) {
        std::ofstream(script) << "2 click " << path << "\n";
        session = GameSession::Create(Options({"--input-script", script.string()}), error);
        ASSERT_TRUE(session) << error;
        session->BeginFrame();
        EXPECT_TRUE(session->StepFrame(0.1f));
        session->BeginFrame();
        // A click that cannot be placed sends no touch. The fault surfaces in two later places:
        // StepFrame returns false to end the run, and Finish fails with the message.
        EXPECT_EQ(session->Services().Input().TouchCount(), 0);
        EXPECT_FALSE(session->StepFrame(0.1f)) << path;
        EXPECT_FALSE(session->Finish(error)) << path;
        EXPECT_NE(error.find("line 1: cannot click " + std::string(path)), std::string::npos) << error;
    }
    std::filesystem::remove(script);
}

TEST(GameSessionTest, BadScriptsAreRefusedWithTheirLine) {
    const auto script = TempPath("bad.txt");
    // The first line is accepted and the second is not, so the reported number shows that lines
    // are counted and not just that something failed.
    std::ofstream(script) << "1 shake\n2 fly 3 4\n";
    std::string error;
    EXPECT_FALSE(GameSession::Create(Options({"--input-script", script.string()}), error));
    EXPECT_NE(error.find("line 2: unknown action \"fly\""), std::string::npos) << error;
    EXPECT_FALSE(GameSession::Create(Options({"--input-script", TempPath("missing.txt").string()}), error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    std::filesystem::remove(script);
}

TEST(GameSessionTest, FinishWritesTheSceneDump) {
    const auto dump = TempPath("scene.tsv");
    std::string error;
    auto session = GameSession::Create(Options({"--dump-scene", dump.string()}), error);
    ASSERT_TRUE(session) << error;
    session->BeginFrame();
    session->StepFrame(0.1f);
    ASSERT_TRUE(session->Finish(error)) << error;
    // No step lies between Finish and this second dump, so the file must match the scene as it
    // stands now.
    EXPECT_EQ(ReadAll(dump), platform::SceneDump::Write(session->Runner().GetScene()));
    EXPECT_NE(ReadAll(dump).find("HUD/TopBar/textMeter\tText\t"), std::string::npos);
    std::filesystem::remove(dump);

    // An output path that cannot be written does not stop the session from being created; it comes
    // to light in Finish.
    auto unwritable = GameSession::Create(Options({"--dump-scene", "/nonexistent-dir/x.tsv"}), error);
    EXPECT_FALSE(unwritable->Finish(error));
    EXPECT_NE(error.find("cannot write the scene dump"), std::string::npos);
}

TEST(GameSessionTest, ARunStartsAtTheTitleAndATouchThereLoadsTheMainScene) {
    const auto script = TempPath("title-input.txt");
    // The tap comes on frame 3, so the first recorded frame still shows the title. The loop runs
    // on to frame 10 to leave time for the scene change.
    std::ofstream(script) << "3 tap 640 420\n";
    std::string error;
    auto session = GameSession::Create(Options({"--input-script", script.string()}, true), error);
    ASSERT_TRUE(session) << error;
    EXPECT_TRUE(session->IsAtTitle());
    std::vector<std::string> scenes;
    for (int frame = 1; frame <= 10; ++frame) {
        session->BeginFrame();
        session->StepFrame(1.0f / 60.0f);
        scenes.push_back(session->Runner().GetScene().Name());
    }
    EXPECT_EQ(scenes.front(), "Title");
    EXPECT_EQ(scenes.back(), "Main");
    EXPECT_FALSE(session->IsAtTitle());
    std::filesystem::remove(script);

    // Without the title argument the helper adds "--skip-title", and the main scene is there from
    // the first frame.
    auto skipping = GameSession::Create(Options({}), error);
    ASSERT_TRUE(skipping) << error;
    EXPECT_FALSE(skipping->IsAtTitle());
    skipping->BeginFrame();
    skipping->StepFrame(1.0f / 60.0f);
    EXPECT_EQ(skipping->Runner().GetScene().Name(), "Main");
}

// The executable itself: option faults and headless runs end with the right exit codes.
TEST(StratovexProgramTest, ExitCodesOfTheCommandLine) {
    const std::string exe = std::string(STRATOVEX_BINARY_DIR) + "/stratovex";
    ASSERT_TRUE(std::filesystem::exists(exe)) << exe;
    // Runs the program through the shell with its output discarded and returns its exit code, or
    // -1 when it did not exit normally, so a crash cannot pass for one of the expected codes.
    const auto run = [&](const std::string& args) {
        const int status = std::system((exe + " " + args + " >/dev/null 2>&1").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run("--help"), 0);
    EXPECT_EQ(run("--no-such-option"), 2);
    EXPECT_EQ(run("--headless --frames 10 --seed 1 --fixed-dt 0.1"), 0);
    EXPECT_EQ(run("--headless --skip-title --frames 10 --seed 1 --fixed-dt 0.1"), 0);
    // Code 2 stands for a command line that is refused, here a screenshot asked of a headless run.
    // Code 1 is for a run that was accepted and then failed, as with the missing assets folder
    // below.
    EXPECT_EQ(run("--headless --screenshot x.png"), 2);
    EXPECT_EQ(run("--check-data"), 0);
    EXPECT_EQ(run("--check-data --assets /nonexistent-folder"), 1);
    const auto script = TempPath("exit-click.txt");
    std::ofstream(script) << "2 click HUD/No_Such_Button\n";
    EXPECT_EQ(run("--headless --frames 10 --fixed-dt 0.1 --data-folder " + TempPath("exit-data").string() +
                  " --input-script " + script.string()),
              1);
    std::filesystem::remove(script);
    // Files can grow no larger than 0 bytes: every save of the main scene fails, and so does
    // the run.
    const std::string folder = TempPath("full-disk").string();
    // The limit is set in the shell that std::system starts, so the test process keeps its own.
    // Ignoring XFSZ is needed because that signal would otherwise kill the program at its first
    // write; ignored, it stays ignored in the program, and the write fails with an error the
    // program can report.
    const int status =
        std::system(("trap '' XFSZ; ulimit -f 0; " + exe +
                     " --headless --skip-title --frames 10 --data-folder " + folder + " >/dev/null 2>&1")
                        .c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
    std::filesystem::remove_all(folder);
}

namespace {

// Plays a fixed stretch of game: the opening tapped away, then taps on the ground and
// a sale now and then. Returns the scene dump every 300 frames and the save written at
// the end.
struct PlayRecord {
    // One dump for each 300 frames, so entry 0 belongs to frame 300 and entry 9 to frame 3000.
    std::vector<std::string> dumps;
    std::string save;
};

PlayRecord PlayScripted(const std::string& seed, const std::string& name) {
    const auto folder = TempPath(name);
    const auto script = TempPath(name + "-input.txt");
    // A save left by an earlier run would be loaded and change the game, so the folder has to be
    // gone before the session starts.
    std::filesystem::remove_all(folder);
    {
        // The inner block closes the stream, so the whole script is on disk before the session
        // opens it.
        std::ofstream out(script);
        for (int frame = 20; frame <= 140; frame += 20) {
            out << frame << " tap 640 360\n";
        }
        // Taps on frames 200, 207 and so on up to 2993. The four sale frames below (1000, 1500,
        // 2000, 2500) do not fall on this grid, so no frame gets both taps. They are written after
        // it, so the script is not in frame order.
        for (int frame = 200; frame < 3000; frame += 7) {
            out << frame << " tap 640 450\n";
        }
        for (int frame = 1000; frame < 3000; frame += 500) {
            out << frame << " tap 1163 550\n";
        }
    }
    std::string error;
    // Seed, frame time and clock are all pinned here. With one of them left to the machine, two
    // runs could drift apart.
    auto session = GameSession::Create(
        Options({"--headless", "--seed", seed, "--fixed-dt", "0.016666", "--clock", "2026-12-23T06:00:00Z",
                 "--data-folder", folder.string(), "--input-script", script.string()}),
        error);
    EXPECT_TRUE(session) << error;
    PlayRecord record;
    if (!session) {
        return record;
    }
    for (int frame = 1; frame <= 3000; ++frame) {
        session->BeginFrame();
        session->StepFrame(0.016666f);
        if (frame % 300 == 0) {
            record.dumps.push_back(platform::SceneDump::Write(session->Runner().GetScene()));
        }
    }
    EXPECT_TRUE(session->Finish(error)) << error;
    // The save is read after Finish and before the folder is removed.
    record.save = ReadAll(folder / "savedGames.gd");
    std::filesystem::remove_all(folder);
    std::filesystem::remove(script);
    return record;
}

} // namespace

TEST(GameSessionTest, ASeedAFixedFrameTimeAndAFixedClockGiveTheSameGameFrameForFrame) {
    // The two runs use different folder names, so neither can pick up the save of the other.
    const PlayRecord first = PlayScripted("42", "repeat-a");
    const PlayRecord second = PlayScripted("42", "repeat-b");
    ASSERT_EQ(first.dumps.size(), 10u);
    ASSERT_FALSE(first.save.empty());
    // The game moved on: what the player sees at the end is not what they saw early on.
    EXPECT_NE(first.dumps.front(), first.dumps.back());
    // Comparing the dumps in order makes the first failure point to the 300-frame stretch where
    // the runs parted, which a comparison of the final saves could not show.
    for (size_t i = 0; i < first.dumps.size(); ++i) {
        EXPECT_EQ(first.dumps[i], second.dumps[i]) << "scene differs at frame " << (i + 1) * 300;
    }
    EXPECT_EQ(first.save, second.save);

    // The seed is what the draws depend on: another seed gathers other minerals.
    const PlayRecord other = PlayScripted("7", "repeat-c");
    EXPECT_NE(first.save, other.save);
}
