/*
 * Builds the milestone table, the report and the plots as text in memory, then writes them one
 * after the other. All figures come from the run's options, outcome and progress, which are only
 * read. Markdown and Plots are called just before their own file is written, so a failed write
 * also spares the work for the files after it. The report names its pictures without a folder, so
 * they have to lie beside it.
 */
#include "RunReport.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>

#include "Simulation.h"
#include "SvgChart.h"

namespace {

// Plots indexes this by planet, so it needs at least GameData::PLANET_CNT entries.
constexpr std::array<const char*, 5> PLANET_COLORS{"#7a6a58", "#3b4a6b", "#2e8b57", "#4682b4", "#c0392b"};

// Drops the fraction of a second and lets the hours grow past two digits: 3725.9 gives 1:02:05 and
// 360000 gives 100:00:00.
std::string Clock(double seconds) {
    char text[32];
    const long long s = static_cast<long long>(seconds);
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

// Opening the stream creates no folders, so the folder of `path` must exist already. Binary mode
// keeps the line ends the same on all platforms.
bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Buffered text may fail to reach the disk only when it is flushed, so the stream is closed
    // before it is tested. A failed open shows in the same test, as the stream then stays in its
    // failed state.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// The map yields the rows sorted by name. Names have to be short enough for a row to fit in the
// buffer, since snprintf cuts off the rest, line end included.
std::string StarLines(const std::map<std::string, StarLedger::Line>& lines, double total) {
    std::string md;
    char line[160];
    for (const auto& [name, entry] : lines) {
        std::snprintf(line, sizeof line, "| %s | %.0f | %d |\n", name.c_str(), entry.stars, entry.times);
        md += line;
    }
    // The blank line after the total closes the Markdown table, so that the heading row which
    // follows starts a new one.
    std::snprintf(line, sizeof line, "| total | %.0f | |\n\n", total);
    return md + line;
}

std::string StarsSection(const StarLedger& stars) {
    return "## Stars\n\n| earned from | stars | times |\n|---|---|---|\n" +
           StarLines(stars.Earned(), stars.TotalEarned()) + "| spent on | stars | times |\n|---|---|---|\n" +
           StarLines(stars.Spent(), stars.TotalSpent());
}

} // namespace

// Needs the milestones in time order and the "quest " prefix that Progress writes. Quests at 600,
// 900 and 2400 s leave gaps of 600, 300 and 1500, so the result is 1500. The time from the last
// quest to the end of the run is not counted.
double RunReport::LongestQuestGap(const std::vector<Progress::Milestone>& milestones) {
    double last = 0.0;
    double longest = 0.0;
    for (const Progress::Milestone& m : milestones) {
        if (m.event.starts_with("quest ")) {
            longest = std::max(longest, m.time - last);
            last = m.time;
        }
    }
    return longest;
}

std::string RunReport::Markdown(const Simulation& run) {
    const Simulation::Options& options = run.GetOptions();
    const Simulation::Outcome& outcome = run.GetOutcome();
    const Progress& progress = run.GetProgress();
    std::string md = "# Run of the " + options.profile.name + " player\n\n";
    char line[256];
    std::snprintf(line, sizeof line, "Seed %llu, horizon %.2f h of game time.\n\n",
                  static_cast<unsigned long long>(options.seed), options.hours);
    md += line;
    md += "| figure | value |\n|---|---|\n";
    md += "| game time | " + Clock(outcome.gameSeconds) + " |\n";
    md += "| total play time (the game open) | " + Clock(outcome.playSeconds) + " |\n";
    md += "| sessions | " + std::to_string(outcome.sessions) + " |\n";
    md += std::string("| quest board | ") + (outcome.isQuestBoardSeen ? "showed quests" : "showed none") +
          " |\n";
    md += std::string("| lab list | ") + (outcome.isLabListSeen ? "showed labs" : "showed none") + " |\n";
    md += "| quests finished | " + std::to_string(progress.QuestsFinished()) + " |\n";
    // With no quest finished the gap would be 0, which reads like a real figure, so words take its
    // place.
    md += "| longest gap between finished quests | " +
          (progress.QuestsFinished() > 0 ? Clock(LongestQuestGap(progress.Milestones()))
                                         : std::string("no quest finished")) +
          " |\n";
    // The test on the wall time avoids a division by zero when the run was too short to measure.
    std::snprintf(line, sizeof line, "| frames | %lld |\n| wall time | %.1f s (%.0f frames/s) |\n",
                  static_cast<long long>(outcome.frames), outcome.wallSeconds,
                  outcome.wallSeconds > 0 ? double(outcome.frames) / outcome.wallSeconds : 0.0);
    md += line;
    // A stall is named first, even if the chain is finished; the horizon is what remains when
    // neither holds.
    md += "| ended | " +
          std::string(outcome.isStalled            ? "stalled"
                      : progress.IsChainFinished() ? "chain finished"
                                                   : "horizon reached") +
          " |\n\n";
    if (outcome.isStalled) {
        md += "## Stall\n\n";
        std::snprintf(
            line, sizeof line,
            "No milestone for %.1f h of game time: the run gave up at %s, frame %lld of session %d.\n\n",
            options.profile.stallSeconds / 3600.0, Clock(outcome.gameSeconds).c_str(),
            static_cast<long long>(outcome.stallSessionFrame), outcome.sessions);
        md += line;
        if (outcome.stallQuest) {
            md += "Waiting on quest " + std::to_string(*outcome.stallQuest) +
                  (outcome.isQuestBoardSeen ? "" : " (the quest board never showed a quest)") + ".\n\n";
        }
        md += "Last action: " + (outcome.stallDoing.empty() ? std::string("none") : outcome.stallDoing) +
              ".\n\n";
        // An empty stallScreen means that there is no screenshot, and stallScreenMissing then
        // supplies the reason.
        md += "The screen at that moment: `" + outcome.stallDump.filename().string() + "` (a scene dump)";
        if (outcome.stallScreen.empty()) {
            md += "; no screenshot: " + outcome.stallScreenMissing + ".\n\n";
        } else {
            const std::string screen = outcome.stallScreen.filename().string();
            md += " and `" + screen + "` (a screenshot).\n\n![the screen at the stall](" + screen + ")\n\n";
        }
    }
    md += StarsSection(progress.Stars());
    md += "## Milestones\n\n| time | event |\n|---|---|\n";
    // Events go into the table as they are, so they must not contain a '|', which would start
    // another cell.
    for (const Progress::Milestone& m : progress.Milestones()) {
        md += "| " + Clock(m.time) + " | " + m.event + " |\n";
    }
    md += "\n![gold, depth and quests over time](plots.svg)\n";
    return md;
}

// Each sample gives one point to the gold line, one to the quest line and one to each planet's
// line, with time in hours: 5400 s lands at 1.5. A planet has its line even if its depth stays 0
// throughout.
std::string RunReport::Plots(const Simulation& run) {
    const auto& samples = run.GetProgress().Samples();
    SvgChart gold("Gold", "hours of game time");
    gold.UseLogScale();
    SvgChart depth("Depth per planet (km)", "hours of game time");
    SvgChart quests("Quests finished", "hours of game time");
    SvgChart::Series goldLine{"gold", "#d4a017", {}};
    SvgChart::Series questLine{"quests", "#2c3e50", {}};
    std::array<SvgChart::Series, GameData::PLANET_CNT> planets;
    for (std::size_t p = 0; p < planets.size(); ++p) {
        planets[p] = {"planet " + std::to_string(p), PLANET_COLORS[p], {}};
    }
    for (const Progress::Sample& s : samples) {
        const double hours = s.time / 3600.0;
        goldLine.points.push_back({hours, s.gold});
        questLine.points.push_back({hours, double(s.questsFinished)});
        for (std::size_t p = 0; p < planets.size(); ++p) {
            planets[p].points.push_back({hours, s.depthKm[p]});
        }
    }
    // The series are moved into the charts, so they must be complete by now and not be read
    // afterwards.
    gold.Add(std::move(goldLine));
    quests.Add(std::move(questLine));
    for (auto& planet : planets) {
        depth.Add(std::move(planet));
    }
    return SvgChart::Picture({gold, depth, quests}, 900.0, 260.0);
}

bool RunReport::Write(const Simulation& run, std::string& error) {
    const std::filesystem::path& out = run.GetOptions().out;
    std::string csv = "time_s,event\n";
    char line[128];
    for (const Progress::Milestone& m : run.GetProgress().Milestones()) {
        // Times keep hundredths of a second here, while the report shows whole seconds: 754.25 is
        // written as such, but as 0:12:34 there. The event follows unquoted and so must hold no
        // comma.
        std::snprintf(line, sizeof line, "%.2f,", m.time);
        csv += line + m.event + "\n";
    }
    // The && stops at the first failure, so `error` names that file and the files before it stay
    // on disk.
    return WriteFile(out / "milestones.csv", csv, error) &&
           WriteFile(out / "report.md", Markdown(run), error) &&
           WriteFile(out / "plots.svg", Plots(run), error);
}
