#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "RunReport.h"
#include "Simulation.h"
#include "game/data/GameDataManager.h"
#include "game/quests/QuestManager.h"
#include "game/state/SaveFile.h"
#include "support/ShellOutput.h"
#include "support/TempFolder.h"

namespace {

Simulation::Options RunOf(const Profile& profile, double hours, const std::filesystem::path& out) {
    Simulation::Options options;
    options.profile = profile;
    options.hours = hours;
    options.seed = 3;
    options.out = out;
    return options;
}

std::vector<std::string> Events(const Simulation& run) {
    std::vector<std::string> events;
    for (const Progress::Milestone& m : run.GetProgress().Milestones()) {
        events.push_back(m.event);
    }
    return events;
}

double TimeOf(const Simulation& run, const std::string& event) {
    for (const Progress::Milestone& m : run.GetProgress().Milestones()) {
        if (m.event == event) {
            return m.time;
        }
    }
    return -1.0;
}

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A run of the active player that stalls soon: the opening and the tutorial take longer
// than this without a milestone.
Simulation::Options StallingRun(const std::filesystem::path& out) {
    Profile impatient = *Profile::Named("active");
    impatient.stallSeconds = 15.0;
    return RunOf(impatient, 1.0, out);
}

// A record, the opening and the tutorial behind, whose power line has its second level left
// open (in the fixture tables it asks for gold alone) under levels bought after it and in use;
// the last level waits for it. The quests left ask for no level the lines have.
GameData PowerLineWithALevelLeftOpen() {
    GameData data;
    data.m_iOpState = 1;
    data.m_iTutorial = 1;
    for (int q = 0; q < 100; ++q) {
        data.arQuestState[std::size_t(q)].state[2] = QuestManager::QUEST_COMPLETE_END;
    }
    data.m_dUserGold = 1e6;
    std::vector<int>& power = data.arPowerState[0].state;
    power.assign(power.size(), GameDataManager::BUY_NOT_EQUIP);
    power[1] = GameDataManager::BUY_NOT;
    power[power.size() - 2] = GameDataManager::BUY_EQUIP;
    power.back() = GameDataManager::BUY_DISENABLE;
    data.m_iPowerLv = int(power.size()) - 1;
    return data;
}

} // namespace

TEST(SimulationTest, TheActivePlayerSellsAndBuysEarlyAndARunRepeatsForItsSeed) {
    TempFolder folder;
    Simulation first(RunOf(*Profile::Named("active"), 0.05, folder / "a"));
    std::string error;
    ASSERT_TRUE(first.Run(error)) << error;
    EXPECT_FALSE(first.GetOutcome().isStalled);
    EXPECT_EQ(first.GetOutcome().frames, 3 * 60 * 60);
    EXPECT_GT(TimeOf(first, "first_sale"), 0.0);
    const double purchase = TimeOf(first, "first_purchase");
    EXPECT_GT(purchase, 0.0);
    EXPECT_LT(purchase, 60.0);

    Simulation again(RunOf(*Profile::Named("active"), 0.05, folder / "b"));
    ASSERT_TRUE(again.Run(error)) << error;
    ASSERT_EQ(Events(first), Events(again));
    for (std::size_t i = 0; i < Events(first).size(); ++i) {
        EXPECT_EQ(first.GetProgress().Milestones()[i].time, again.GetProgress().Milestones()[i].time);
    }

    ASSERT_TRUE(RunReport::Write(first, error)) << error;
    const std::string csv = Contents(folder / "a/milestones.csv");
    EXPECT_TRUE(csv.starts_with("time_s,event\n")) << csv;
    EXPECT_NE(csv.find(",planet 0\n"), std::string::npos);
    EXPECT_NE(csv.find(",first_purchase\n"), std::string::npos);
    EXPECT_NE(Contents(folder / "a/report.md").find("| first_sale |"), std::string::npos);
    EXPECT_NE(Contents(folder / "a/plots.svg").find("<polyline"), std::string::npos);
}

TEST(SimulationTest, TheActivePlayerDoesWhatTheQuestBoardAsks) {
    TempFolder folder;
    Simulation run(RunOf(*Profile::Named("active"), 0.25, folder.Path()));
    std::string error;
    ASSERT_TRUE(run.Run(error)) << error;
    EXPECT_FALSE(run.GetOutcome().isStalled);
    // Each needs the board read and a deed of its own: a shake with the touch setting turned
    // on (15), a shake that sells (26), a set of repair kits bought while it is shown (10),
    // and the drill and power levels asked for put in use (16, 9).
    for (const int quest : {15, 26, 10, 16, 9}) {
        EXPECT_GT(TimeOf(run, "quest " + std::to_string(quest)), 0.0) << quest;
    }
}

TEST(SimulationTest, ARunWithoutProgressForTooLongStallsWithTheScreenAtThatMoment) {
    TempFolder folder;
    Simulation run(StallingRun(folder.Path()));
    std::string error;
    ASSERT_TRUE(run.Run(error)) << error;
    const Simulation::Outcome& outcome = run.GetOutcome();
    ASSERT_TRUE(outcome.isStalled);
    EXPECT_EQ(Events(run).back(), "stall");
    EXPECT_EQ(Events(run), (std::vector<std::string>{"planet 0", "stall"}));
    EXPECT_NEAR(outcome.gameSeconds - run.GetProgress().Milestones().front().time, 15.0, 0.11);
    EXPECT_EQ(outcome.stallSessionFrame, outcome.frames);
    EXPECT_FALSE(outcome.stallDoing.empty());
    ASSERT_TRUE(outcome.stallQuest);
    EXPECT_EQ(*outcome.stallQuest, 0);
    EXPECT_NE(Contents(outcome.stallDump).find("HUD/animSelling\t"), std::string::npos);

    ASSERT_TRUE(RunReport::Write(run, error)) << error;
    const std::string report = Contents(folder / "report.md");
    EXPECT_NE(report.find("## Stall"), std::string::npos);
    EXPECT_NE(report.find("Waiting on quest 0"), std::string::npos);
    EXPECT_NE(report.find("stall-scene.tsv"), std::string::npos);

    // The screenshot is the game's own drawing of that moment, at the canvas's size, with far
    // more colours than a cleared or a plain canvas; the report shows it.
    ASSERT_EQ(outcome.stallScreen, folder / "stall-screen.png") << outcome.stallScreenMissing;
    std::istringstream picture(
        ShellOutput("identify -format '%w %h %k' '" + outcome.stallScreen.string() + "' 2>&1"));
    int width = 0;
    int height = 0;
    int colours = 0;
    ASSERT_TRUE(picture >> width >> height >> colours) << picture.str();
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    EXPECT_GT(colours, 200);
    EXPECT_NE(report.find("![the screen at the stall](stall-screen.png)"), std::string::npos) << report;
}

TEST(SimulationTest, AStallWhoseScreenshotCannotBeWrittenIsReportedWithTheReason) {
    TempFolder folder;
    // A folder where the picture would go.
    std::filesystem::create_directories(folder / "stall-screen.png");
    Simulation run(StallingRun(folder.Path()));
    std::string error;
    ASSERT_TRUE(run.Run(error)) << error;
    const Simulation::Outcome& outcome = run.GetOutcome();
    ASSERT_TRUE(outcome.isStalled);
    EXPECT_TRUE(outcome.stallScreen.empty());
    EXPECT_NE(Contents(outcome.stallDump).find("HUD/animSelling\t"), std::string::npos);

    ASSERT_TRUE(RunReport::Write(run, error)) << error;
    const std::string report = Contents(folder / "report.md");
    EXPECT_NE(report.find("Waiting on quest 0"), std::string::npos);
    EXPECT_NE(
        report.find("no screenshot: cannot write the screenshot " + (folder / "stall-screen.png").string()),
        std::string::npos)
        << report;
}

TEST(SimulationTest, ACasualPlayerClosesTheGameAndComesBackToItsProgress) {
    TempFolder folder;
    Profile casual = *Profile::Named("casual");
    casual.sessionSeconds = 120.0;
    casual.breakSeconds = 600.0;
    Simulation run(RunOf(casual, 0.45, folder.Path()));
    std::string error;
    ASSERT_TRUE(run.Run(error)) << error;
    const Simulation::Outcome& outcome = run.GetOutcome();
    EXPECT_EQ(outcome.sessions, 3);
    EXPECT_NEAR(outcome.playSeconds, 360.0, 0.1);
    EXPECT_NEAR(outcome.gameSeconds, 2 * 720.0 + 120.0, 0.1);
    // What the first session did is still in the record after the restarts: no milestone twice.
    const std::vector<std::string> events = Events(run);
    for (const std::string& event : events) {
        EXPECT_EQ(std::count(events.begin(), events.end(), event), 1) << event;
    }
    EXPECT_GT(TimeOf(run, "first_purchase"), 0.0);
    bool isLaterSession = false;
    for (const Progress::Milestone& m : run.GetProgress().Milestones()) {
        isLaterSession = isLaterSession || m.time >= 720.0;
        EXPECT_TRUE(m.time < 120.0 || (m.time >= 720.0 && m.time < 840.0) || m.time >= 1440.0) << m.event;
    }
    EXPECT_TRUE(isLaterSession);
}

TEST(SimulationTest, ACasualPlayerCollectsTheGoldSavedWhileAway) {
    TempFolder folder;
    Profile casual = *Profile::Named("casual");
    casual.sessionSeconds = 600.0;
    casual.breakSeconds = 1200.0;
    Simulation::Options options = RunOf(casual, 0.6, folder.Path());
    options.isTracing = true;
    // A minute into the second session, twenty minutes after the first one closed.
    options.dumpAt = 1800.0 + 60.0;
    Simulation run(options);
    std::string error;
    ASSERT_TRUE(run.Run(error)) << error;
    const double lab = TimeOf(run, "lab 1");
    ASSERT_GE(lab, 0.0);
    ASSERT_LT(lab, 600.0);
    // The offer came with the second opening and was taken: its button is gone.
    EXPECT_NE(Contents(folder / "actions.log").find("collect the gold saved while away"), std::string::npos);
    const std::string screen = Contents(folder / "scene-at.tsv");
    ASSERT_NE(screen.find("HUD/animSelling\t"), std::string::npos);
    EXPECT_EQ(screen.find("HUD/lab1GoldSave\t"), std::string::npos);
}

TEST(SimulationTest, APlayerFindsALevelLeftOpenAboveTheBoughtOnesAndThenBuysTheLast) {
    TempFolder folder;
    std::string error;
    const SaveFile start(folder / "start");
    std::filesystem::create_directories(folder / "start");
    ASSERT_TRUE(start.Save(PowerLineWithALevelLeftOpen(), std::chrono::sys_days{}, error)) << error;
    Simulation::Options options = RunOf(*Profile::Named("active"), 0.05, folder / "run");
    options.startSave = start.Path();
    options.assets = (std::filesystem::path(STRATOVEX_SOURCE_DIR) / "tests/fixtures/tables").string();
    Simulation run(options);
    ASSERT_TRUE(run.Run(error)) << error;
    const SaveFile::LoadResult saved = SaveFile(folder / "run/data").Peek();
    ASSERT_TRUE(saved.isUsable()) << saved.reason;
    // Bought, the best level put back in use, and the last level open to save for.
    const std::vector<int>& power = saved.data.arPowerState[0].state;
    EXPECT_EQ(power[1], GameDataManager::BUY_NOT_EQUIP);
    EXPECT_EQ(power[power.size() - 2], GameDataManager::BUY_EQUIP);
    EXPECT_EQ(power.back(), GameDataManager::BUY_NOT);
}

TEST(SimulationTest, TheClockTextCountsFromTheRunsStart) {
    EXPECT_EQ(Simulation::ClockText(0.0), "2026-12-23T06:00:00Z");
    EXPECT_EQ(Simulation::ClockText(18.0 * 3600.0 + 61.5), "2026-12-24T00:01:01Z");
}
