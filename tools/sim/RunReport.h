#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Progress.h"

class Simulation;

// What a run leaves in its output folder for a designer: milestones.csv (time_s,event),
// report.md (the milestones, the longest wait between finished quests, the play time, the
// stall) and plots.svg (gold, depth per planet and quests finished over game time).
class RunReport {
public:
    // False, with a message, when a file cannot be written.
    static bool Write(const Simulation& run, std::string& error);

    // The longest game time between two finished quests, the wait for the first counted from
    // the run's start; 0 when none was finished.
    static double LongestQuestGap(const std::vector<Progress::Milestone>& milestones);

private:
    static std::string Markdown(const Simulation& run);
    static std::string Plots(const Simulation& run);
};
