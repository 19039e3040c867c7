"""Writes the measured part of assets/BALANCE.md from the player bot's full runs.

Reads DIR/<profile>/milestones.csv and report.md as scripts/sim-runs.sh leaves them, copies
each run's plots to assets/balance/<profile>.svg, and replaces everything below the
"## Measured runs" heading of BALANCE.md with the pacing targets, each with its measured
value, and the milestone table of every profile.
"""

import argparse
import csv
import os
import re
import shutil
import sys

import curves as c
from quests import QUEST_CNT
from research import LABS

HERE = os.path.dirname(os.path.abspath(__file__))
PROFILES = ("active", "casual", "idle")
HEADING = "## Measured runs"
LINES = {"drill": c.LINE_LEVELS, "power": c.LINE_LEVELS, "engine": c.LINE_LEVELS,
         "factory": c.PLANET_LEVELS, "cargo": c.PLANET_LEVELS}


def clock(seconds):
    if seconds is None:
        return "not reached"
    s = int(seconds)
    return f"{s // 3600}:{s // 60 % 60:02}:{s % 60:02}"


def read_run(folder):
    with open(os.path.join(folder, "milestones.csv"), encoding="utf-8") as f:
        milestones = [(float(r["time_s"]), r["event"]) for r in csv.DictReader(f)]
    with open(os.path.join(folder, "report.md"), encoding="utf-8") as f:
        report = f.read()
    figures = dict(re.findall(r"^\| ([^|]+?) \| ([^|]+?) \|$", report, re.M))
    stall = re.search(r"^Waiting on quest (\d+)", report, re.M)
    return {"milestones": milestones, "figures": figures, "stall": stall and int(stall.group(1))}


class Measures:
    """The pacing figures of one run, read off its milestones."""

    def __init__(self, run):
        events = run["milestones"]
        self.first = {}
        for time, event in events:
            self.first.setdefault(event, time)
        quests = sorted(t for t, e in events if e.startswith("quest "))
        self.quests = len(quests)
        # A stall is an open gap: from the last finished quest to where the run gave up.
        ends = quests + [t for t, e in events if e == "stall"]
        gaps = [b - a for a, b in zip([0.0] + ends, ends)]
        self.longest_gap = max(gaps, default=None)
        self.gap_end = ends[gaps.index(self.longest_gap)] if gaps else None
        # The chain is done when every quest is, whichever came last; the final quest alone
        # is not enough, since earlier ones may still be open.
        finished = {e for _, e in events if e.startswith("quest ")}
        self.chain_done = quests[-1] if len(finished) == QUEST_CNT else None
        self.planet_change = min((t for t, e in events if e.startswith("planet ") and e != "planet 0"),
                                 default=None)
        self.planets = sorted({int(e.split()[1]) for _, e in events if e.startswith("planet ")})
        self.labs = sorted({int(e.split()[1]) for _, e in events if e.startswith("lab ")})
        self.levels = {line: max((int(e.split()[2]) for _, e in events if e.startswith(f"level {line} ")),
                                 default=0) for line in LINES}
        self.stall = run["stall"]
        self.play_time = run["figures"].get("total play time (the game open)", "?")
        self.game_time = run["figures"].get("game time", "?")
        self.ended = run["figures"].get("ended", "?")

    def quest_at(self, time):
        return next((e for e, t in self.first.items() if t == time and (e.startswith("quest ") or e == "stall")),
                    "-")


def mark(ok):
    return "met" if ok else "**not met**"


def within(value, limit):
    return value is not None and value <= limit


def targets_table(m):
    rows = [
        ("first purchase within 1 minute", clock(m.first.get("first_purchase")),
         within(m.first.get("first_purchase"), 60)),
        ("first lab within 10 minutes", clock(m.first.get("first_lab")), within(m.first.get("first_lab"), 600)),
        ("first planet change within 30 minutes", clock(m.planet_change), within(m.planet_change, 1800)),
        ("no gap between two finished quests over 1 hour",
         f"{clock(m.longest_gap)} (up to {m.quest_at(m.gap_end)})" if m.longest_gap else "-",
         within(m.longest_gap, 3600) and m.stall is None),
        ("all 246 quests in 30-60 hours", f"{m.quests} of {QUEST_CNT} finished; chain "
         + (f"finished at {clock(m.chain_done)}" if m.chain_done else "not finished"),
         m.chain_done is not None and 30 * 3600 <= m.chain_done <= 60 * 3600),
        ("every lab bought", f"{len(m.labs)} of {len(LABS)}", len(m.labs) == len(LABS)),
        ("every level of every line", ", ".join(f"{line} {m.levels[line]}/{top}" for line, top in LINES.items()),
         all(m.levels[line] == top for line, top in LINES.items())),
        ("every planet reached", f"{len(m.planets)} of {c.PLANET_CNT}", len(m.planets) == c.PLANET_CNT),
    ]
    out = ["| target | measured | |", "|---|---|---|"]
    out += [f"| {name} | {value} | {mark(ok)} |" for name, value, ok in rows]
    return out


def profile_section(profile, run, m, seed):
    out = [f"### {profile}", ""]
    out.append(f"Seed {seed}: {m.ended} after {m.game_time} of game time ({m.play_time} with the game open); "
               f"{m.quests} of {QUEST_CNT} quests finished"
               + (f"; stalled waiting on quest {m.stall}." if m.stall is not None else "."))
    out += ["", f"![{profile} run: gold, depth per planet, quests finished](balance/{profile}.svg)", ""]
    if profile == "active":
        out += targets_table(m) + [""]
    else:
        out += [f"Finishes the chain: {mark(m.chain_done is not None)}"
                + (f" (at {clock(m.chain_done)} of game time)" if m.chain_done else "") + ".", ""]
    out += ["<details><summary>milestones</summary>", "", "| time | event |", "|---|---|"]
    out += [f"| {clock(t)} | {e} |" for t, e in run["milestones"]]
    out += ["", "</details>", ""]
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("runs", help="folder holding one folder per profile (build/release/sim)")
    parser.add_argument("--seed", default="1")
    parser.add_argument("--assets", default=os.path.normpath(os.path.join(HERE, "..", "..", "assets")))
    args = parser.parse_args()
    doc_path = os.path.join(args.assets, "BALANCE.md")
    with open(doc_path, encoding="utf-8") as f:
        doc = f.read()
    head = doc.split("\n" + HEADING + "\n")[0].rstrip("\n")
    body = [HEADING, "", "Written by `python3 tools/balance/runs.py build/release/sim` after "
            "`bash scripts/sim-runs.sh`: what the player bot measured on the current tables.", ""]
    os.makedirs(os.path.join(args.assets, "balance"), exist_ok=True)
    for profile in PROFILES:
        folder = os.path.join(args.runs, profile)
        if not os.path.isfile(os.path.join(folder, "milestones.csv")):
            print(f"runs.py: no run of {profile} in {folder}", file=sys.stderr)
            return 1
        run = read_run(folder)
        shutil.copyfile(os.path.join(folder, "plots.svg"), os.path.join(args.assets, "balance", f"{profile}.svg"))
        body += profile_section(profile, run, Measures(run), args.seed)
    with open(doc_path, "w", encoding="utf-8", newline="\n") as f:
        f.write(head + "\n\n" + "\n".join(body).rstrip("\n") + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
