/*
 * Plays a run as a series of headless game sessions over one data folder, with breaks between
 * them, until the quest chain is finished, progress stalls or the hours are up. In each frame the
 * player is given the scene, the record and the session's input, and then the session steps. Every
 * few frames the record is shown to m_progress, whose chain and milestones decide whether the run
 * ends early. The player, the progress and the data folder outlive the sessions, so a later
 * session finds what an earlier one saved.
 */
#include "Simulation.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "Player.h"
#include "StallScreen.h"
#include "app/GameSession.h"
#include "game/data/GameDataManager.h"
#include "game/quests/QuestManager.h"
#include "game/state/SaveFile.h"
#include "platform/scene/SceneDump.h"
#include "platform/storage/AtomicFile.h"

namespace {

// The moment every run starts, so that runs repeat to the second.
constexpr std::chrono::sys_days START_DAY{std::chrono::year{2026} / 12 / 23};
constexpr std::chrono::hours START_HOUR{6};
// Frames between two readings of the record, and seconds between two samples for the plots.
constexpr int WATCH_FRAMES = 6;
constexpr double SAMPLE_SECONDS = 60.0;
// Index of the status entry in a quest's state vector; LowestUnfinishedQuest passes over vectors
// too short to have it.
constexpr std::size_t QUEST_STATUS = 2;
// Seconds a session may take to reach the main scene from its start.
constexpr double MAIN_SCENE_SECONDS = 60.0;

// The run's data folder. The game saves after most of a player's actions, and renaming a
// file on a disk can cost more than a frame, so the folder lives in memory where the system
// has a memory file system, and is copied to its place when the run ends.
class ScratchFolder {
public:
    explicit ScratchFolder(std::filesystem::path target) : m_target(std::move(target)), m_path(m_target) {
        std::error_code ignored;
        // Whatever an earlier run left in the target goes first, so the copy at the end meets no
        // old files.
        std::filesystem::remove_all(m_target, ignored);
        std::filesystem::create_directories(m_target, ignored);
        // The process id keeps apart runs of different processes, and this counter those within
        // one process, even on several threads.
        static std::atomic<int> made{0};
        const std::filesystem::path memory = MEMORY_FOLDER;
        std::error_code error;
        if (std::filesystem::is_directory(memory, error)) {
            m_root = memory / ("stratovex-sim-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
            std::filesystem::remove_all(m_root, ignored);
            if (std::filesystem::create_directories(m_root / "data", error) && !error) {
                // Only a folder that was really made is used. Otherwise m_path still names the
                // target, and the empty m_root tells the destructor that there is nothing to copy
                // or remove.
                m_path = m_root / "data";
            } else {
                m_root.clear();
            }
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        if (m_root.empty()) {
            return;
        }
        std::error_code ignored;
        // The copy must come before the removal, since until now the files exist only in memory.
        // As a destructor this also runs when Run returns early with an error.
        std::filesystem::copy(m_path, m_target,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing,
                              ignored);
        std::filesystem::remove_all(m_root, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }

private:
    static constexpr const char* MEMORY_FOLDER = "/dev/shm";
    std::filesystem::path m_target;
    // Initialised from m_target, so it has to stay declared after it.
    std::filesystem::path m_path;
    std::filesystem::path m_root; // the folder in memory; empty when the run writes in place
};

// Quests are looked at in index order, so the first hit is the lowest. With quests 0 and 1
// complete and 2 not, the result is 2; an empty list or a finished one gives nothing.
std::optional<int> LowestUnfinishedQuest(const GameData& data) {
    for (int q = 0; q < int(data.arQuestState.size()); ++q) {
        const auto& state = data.arQuestState[std::size_t(q)].state;
        if (state.size() > QUEST_STATUS && state[QUEST_STATUS] != QuestManager::QUEST_COMPLETE_END) {
            return q;
        }
    }
    return std::nullopt;
}

} // namespace

std::string Simulation::ClockText(double seconds) {
    using namespace std::chrono;
    // The cast drops fractions of a second. For example, 90061.5 seconds is one day, one hour, one
    // minute and one second, which gives 07:01:01 on the day after the start.
    const sys_seconds at =
        START_DAY + START_HOUR + duration_cast<sys_seconds::duration>(duration<double>(seconds));
    const year_month_day day{floor<days>(at)};
    const hh_mm_ss time{at - floor<days>(at)};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lldZ", int(day.year()),
                  unsigned(day.month()), unsigned(day.day()), static_cast<long long>(time.hours().count()),
                  static_cast<long long>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()));
    return text;
}

// The outcome and the progress are added to and not cleared here, so each run needs a Simulation
// of its own.
bool Simulation::Run(std::string& error) {
    const auto wallStart = std::chrono::steady_clock::now();
    // The run's data folder is scratch, made anew by each run: its saves need not outlive a
    // power loss, so they do not wait for the disk.
    struct Unflushed {
        Unflushed() { AtomicFile::SetFlushedToDisk(false); }
        // Flushing comes back on at every return, the early ones included.
        ~Unflushed() { AtomicFile::SetFlushedToDisk(true); }
        Unflushed(const Unflushed&) = delete;
        Unflushed& operator=(const Unflushed&) = delete;
    } unflushed;
    const Profile& profile = m_options.profile;
    // Declared outside the session loop, so it is copied to the output only after the last session
    // is gone.
    const ScratchFolder scratch(m_options.out / "data");
    const std::filesystem::path& dataFolder = scratch.Path();
    if (m_options.startSave) {
        std::error_code copyError;
        // The save has to be in place before the first session is created. The folder is new, so
        // the name is still free.
        std::filesystem::copy_file(*m_options.startSave, dataFolder / SaveFile::FILE_NAME, copyError);
        if (copyError) {
            error = "cannot copy the save " + m_options.startSave->string() + ": " + copyError.message();
            return false;
        }
    }

    const double horizon = m_options.hours * 3600.0;
    const double dt = double(GameSession::HEADLESS_DT);
    Player player(profile, m_options.seed);
    std::ofstream trace;
    if (m_options.isTracing) {
        // The output folder exists by now, because ScratchFolder created its data folder inside
        // it.
        trace.open(m_options.out / "actions.log", std::ios::binary | std::ios::trunc);
        player.SetTrace(&trace);
    }
    double sessionStart = 0.0;
    double nextSample = 0.0;
    bool isOver = false;
    while (!isOver && sessionStart < horizon) {
        CommandLineOptions options;
        options.isHeadless = true;
        // The count is raised only after Create, so with seed 1 the sessions get 1, 2, 3 and so
        // on: they differ from each other, yet a repeated run gets the same ones.
        options.seed = m_options.seed + std::uint64_t(m_outcome.sessions);
        options.fixedDt = GameSession::HEADLESS_DT;
        options.clock = ClockText(sessionStart);
        options.dataFolder = dataFolder.string();
        options.assets = m_options.assets;
        options.lang = "en";
        auto session = GameSession::Create(options, error);
        if (!session) {
            return false;
        }
        ++m_outcome.sessions;
        const double sessionEnd =
            profile.IsAlwaysOpen() ? horizon : std::min(horizon, sessionStart + profile.sessionSeconds);
        std::int64_t frame = 0;
        double time = sessionStart;
        for (bool isRunning = true; isRunning && !isOver && time < sessionEnd;) {
            // The player's turn lies between BeginFrame and StepFrame, so what it puts into the
            // input is there when the frame is stepped.
            session->BeginFrame();
            const GameDataManager* owner = GameDataManager::instance;
            player.Frame(session->Runner().GetScene(), owner ? &owner->gameData : nullptr,
                         session->Services().Input(), time, m_progress);
            // The step stands first in the condition, so the frame in which the player asks for a
            // restart is still played. A false result ends this session, not the run.
            isRunning = session->StepFrame(GameSession::HEADLESS_DT) && !player.IsRestarting();
            ++frame;
            // Counted from the frame number rather than summed up, so rounding errors do not pile
            // up over a long session.
            time = sessionStart + double(frame) * dt;
            if (frame % WATCH_FRAMES != 0) {
                continue;
            }
            // Ends both loops through isOver and records the state of the run. It needs the live
            // session for the scene, while the normal Leave and Finish still follow. Without a
            // record there is no quest to name.
            const auto stall = [&](const GameData* data, std::string doing) {
                isOver = true;
                m_outcome.isStalled = true;
                m_outcome.stallSessionFrame = frame;
                m_outcome.stallDoing = std::move(doing);
                m_outcome.stallQuest = data ? LowestUnfinishedQuest(*data) : std::nullopt;
                m_outcome.stallDump = m_options.out / "stall-scene.tsv";
                std::ofstream(m_outcome.stallDump, std::ios::binary | std::ios::trunc)
                    << platform::SceneDump::Write(session->Runner().GetScene());
                const std::filesystem::path screen = m_options.out / StallScreen::FILE_NAME;
                if (StallScreen::Write(session->Runner().GetScene(), m_options.assets, screen,
                                       m_outcome.stallScreenMissing)) {
                    m_outcome.stallScreen = screen;
                }
                m_progress.AddStall(time);
            };
            if (!GameDataManager::instance) {
                // Still at the title or loading: a tap must bring the main scene soon.
                if (time - sessionStart >= MAIN_SCENE_SECONDS) {
                    stall(nullptr, "waiting for the main scene");
                }
                continue;
            }
            const GameData& data = GameDataManager::instance->gameData;
            // Resetting the option makes this happen once, at the first reading at or after the
            // wanted time; GetOptions no longer shows it afterwards.
            if (m_options.dumpAt && time >= *m_options.dumpAt) {
                m_options.dumpAt.reset();
                std::ofstream(m_options.out / "scene-at.tsv", std::ios::binary | std::ios::trunc)
                    << platform::SceneDump::Write(session->Runner().GetScene());
            }
            m_progress.Watch(data, time);
            if (time >= nextSample) {
                m_progress.AddSample(data, time);
                // Moves by a fixed step and not from the current time, so a reading that comes
                // slightly late does not shift the samples after it.
                nextSample += SAMPLE_SECONDS;
            }
            // Asked before the stall test, so a run that finishes its chain is not reported as
            // stalled.
            if (m_progress.IsChainFinished()) {
                isOver = true;
            } else if (time - m_progress.LastMilestoneTime() >= profile.stallSeconds) {
                stall(&data, player.Doing());
            }
        }
        player.Leave(session->Services().Input());
        m_outcome.frames += frame;
        // Play time leaves out the breaks, game time includes them: two sessions of 300 seconds
        // around a break of 3600 give 600 played and 4200 on the clock.
        m_outcome.playSeconds += time - sessionStart;
        m_outcome.gameSeconds = time;
        if (!session->Finish(error)) {
            return false;
        }
        session.reset();
        // Closed until the next opening; the clock moves on meanwhile.
        // A player who closed the game to open it again at once takes no break.
        sessionStart = time + (player.TakeRestart() ? 0.0 : profile.breakSeconds);
    }
    m_outcome.isQuestBoardSeen = player.IsQuestBoardSeen();
    m_outcome.isLabListSeen = player.IsLabListSeen();
    m_outcome.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // A stalled run returns true as well; only the outcome tells it from a finished one.
    return true;
}
