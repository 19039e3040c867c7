#pragma once

#include <filesystem>
#include <string>

class Simulation;

// What a run leaves in its output folder for a designer: milestones.csv (time_s,event),
// report.md (the milestones, the longest wait between finished quests, the play time, the
// stall) and plots.svg (gold, depth per planet and quests finished over game time).
class RunReport {
public:
    // False, with a message, when a file cannot be written.
    static bool Write(const Simulation& run, std::string& error);

    // The longest game time between two finished quests (from the run's start to the first);
    // 0 with fewer than one.
    static double LongestQuestGap(const Simulation& run);

private:
    static std::string Markdown(const Simulation& run);
    static std::string Plots(const Simulation& run);
};
