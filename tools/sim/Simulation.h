#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "Profile.h"
#include "Progress.h"

// One run of the bot: the real main scene, headless, over a fresh data folder in the output
// folder, played by a player of the given profile for a number of hours of game time.
class Simulation {
public:
    struct Options {
        Profile profile;
        double hours = 1.0;
        std::uint64_t seed = 1;
        std::filesystem::path out;
        // Tables and texts from a folder instead of the built-in ones.
        std::optional<std::string> assets;
        // A save the run goes on from instead of a new game.
        std::optional<std::filesystem::path> startSave;
        // Every action of the player written to DIR/actions.log.
        bool isTracing = false;
        // Game time at which the screen is written to DIR/scene-at.tsv, as a scene dump.
        std::optional<double> dumpAt;
    };

    struct Outcome {
        bool isStalled = false;
        double gameSeconds = 0.0;
        double playSeconds = 0.0;
        std::int64_t frames = 0;
        int sessions = 0;
        double wallSeconds = 0.0;
        // Where the run stalled: the frame of its session and of the whole run, what the
        // player was trying, the lowest unfinished quest and the scene dump written then.
        std::int64_t stallSessionFrame = 0;
        std::string stallDoing;
        std::optional<int> stallQuest;
        // The quest board showed quests, the lab popup its labs, at some time in the run.
        bool isQuestBoardSeen = false;
        bool isLabListSeen = false;
        std::filesystem::path stallDump;
        // The screenshot written then; empty, with the reason, when it could not be drawn.
        std::filesystem::path stallScreen;
        std::string stallScreenMissing;
    };

    explicit Simulation(Options options) : m_options(std::move(options)) {}

    // Plays the run; false, with a message, when the game cannot start.
    bool Run(std::string& error);

    const Options& GetOptions() const { return m_options; }
    const Outcome& GetOutcome() const { return m_outcome; }
    const Progress& GetProgress() const { return m_progress; }

    // The UTC clock text, seconds after the run's start.
    static std::string ClockText(double seconds);

private:
    Options m_options;
    Outcome m_outcome;
    Progress m_progress;
};
