"""The 246-quest chain, laid out along a progression plan.

The plan says, for every quest index, which equipment levels a steady player has,
which planet they are on and what they earn; quest targets and rewards are read
off it, so a level quest never asks for a level the locks still hold back.
"""

import functools
import math

import curves as c
from research import lab10_multiplier

QUEST_CNT = 246
FINAL_QUEST = QUEST_CNT - 1

# Quest indexes at which the game reads a planet from the index itself.
FACTORY_QUESTS = {0: [25, 62, 89, 154, 179], 1: [27, 70, 136, 157, 177], 2: [31, 68, 111, 158, 188],
                  3: [39, 99, 115, 197, 216], 4: [48, 92, 147, 172, 234]}
CARGO_QUESTS = {0: [14, 73, 112, 116, 176], 1: [60, 83, 133, 162, 233], 2: [35, 102, 114, 144, 193],
                3: [53, 91, 121, 192, 228], 4: [57, 94, 199, 214, 241]}
DEPTH_QUESTS = {0: [0, 40, 67, 107, 122, 135, 164, 195, 226], 1: [8, 38, 100, 123, 145, 152, 198, 222],
                2: [19, 88, 131, 163, 206, 220, 231], 3: [32, 66, 128, 142, 170, 208, 242],
                4: [45, 77, 120, 126, 138, 173, 204, 244]}
FIXED = {}
for _kind, _table in ((3, FACTORY_QUESTS), (4, CARGO_QUESTS), (7, DEPTH_QUESTS)):
    for _planet, _indexes in _table.items():
        for _q in _indexes:
            FIXED[_q] = (_kind, _planet)

# --- the plan -------------------------------------------------------------------
# Hours of play at which a steady player reaches quest q: early quests come fast.
PLAN_HOURS, PLAN_TIME_SHAPE = 45.0, 1.6

# Levels in use by quest index, piecewise linear between anchors. Drill stays at 4
# until lab 4 (opened at quest 12) is bought; engine reaches 10 once lab 3 (opened
# at quest 22) is bought, in time for Hellawillis at quest 45.
LINE_PLAN = {
    "drill": [(0, 0), (5, 1), (11, 3), (18, 4), (29, 5), (45, 6), (80, 8), (120, 11), (170, 14),
              (210, 17), (238, 19), (245, 20)],
    "power": [(0, 0), (4, 1), (20, 4), (45, 6), (80, 8), (120, 10), (170, 14), (210, 17), (236, 20)],
    "engine": [(0, 0), (9, 2), (25, 7), (36, 9), (43, 10), (80, 12), (120, 14), (170, 16), (210, 18),
               (234, 20)],
}
# Planets that open only once a line reaches a level: the ship cannot get there before.
PLANET_LOCKS = {3: ("drill", 5), 4: ("engine", 10)}
# Quest at which each planet is first visited (its first depth quest).
PLANET_ARRIVAL = [min(DEPTH_QUESTS[p]) for p in range(c.PLANET_CNT)]
# Factory and cargo of a planet grow from its arrival to level 35 at PLANET_PLAN_END.
PLANET_PLAN_END = 230
FACTORY_PLAN_SHAPE, CARGO_PLAN_SHAPE = 0.7, 0.65
# A quest for a factory or depot level follows this pace, near the factory's own: a quicker
# one asks, in the middle game, for levels whose gold is still hours away while the rest of
# the board is done; a slower one for levels the player has long passed.
PLANET_QUEST_SHAPE = 0.7

# Which lab each opening quest opens; each lab is bought a few quests later.
LAB_OPENINGS = {3: 0, 12: 4, 17: 1, 22: 3, 24: 2, 41: 7, 50: 10, 58: 8, 64: 5, 76: 11, 86: 6,
                96: 9, 110: 12, 130: 15}
STAR_REFINERY_QUEST = 20
# Lab 10 levels and worker labs the plan has bought by a quest index.
LAB10_PLAN = [(55, 1), (125, 2), (170, 3), (210, 4)]
WORKER_PLAN = [(170, 1), (200, 2)]
# From this level on a line level takes long enough to save for that players buy it where they
# earn most, and its minerals are that planet's: the last levels below the top ones, bought
# while every planet's factory and depot still take gold, would otherwise send the player to
# three planets for three lines.
LINE_SAVED_FROM = 14
# Levels from which a line needs a lab, and the quest by which the plan has bought it.
LAB5_BOUGHT, LAB6_BOUGHT = 75, 95

# Quests with a kind of their own: (wanted index, kind, target). A wanted index that
# the game reserves for factory, cargo or depth moves to the next free one.
SPECIAL = [
    (2, 12, 30), (6, 13, 0), (10, 26, 0), (15, 33, 0), (21, 17, 0), (23, 14, 0), (26, 35, 0),
    (28, 15, 0), (33, 8, 1), (37, 16, 0), (42, 9, 1), (44, 27, 0), (46, 20, 0), (47, 34, 0),
    (52, 11, 1), (55, 23, 0), (56, 10, 1), (63, 21, 0), (74, 18, 0), (81, 24, 0), (85, 8, 2),
    (90, 19, 0), (95, 9, 3), (98, 20, 0), (101, 14, 0), (104, 22, 0), (118, 26, 0), (125, 23, 0),
    (137, 21, 0), (168, 28, 0), (143, 10, 2), (150, 11, 3), (156, 8, 3), (160, 14, 0),
    (171, 23, 0), (178, 22, 0), (181, 9, 5), (185, 24, 0), (191, 9, 8), (201, 10, 3),
    (211, 23, 0), (218, 34, 0), (225, 11, 5),
]
# Kinds that fill the remaining indexes, in turn.
FILLER = [0, 5, 1, 6, 2, 12, 0, 6, 1, 5, 2, 6]
TOUCH_PLAN = [(0, 30), (30, 400), (100, 1500), (245, 5000)]
# Gold rewards: minutes of the planned income; delivery quests pay back more.
REWARD_MINUTES, DELIVERY_MINUTES, DELIVERY_BONUS = 3.0, 4.0, 1.3
# Expected taps and full-cargo bonus lift the plain gathering income by this much.
INCOME_LIFT = 1.3
# Share of a planet's time since arrival that goes into drilling its depth quests: players
# share their time among five planets, and the deep quests' last hundreds of km go at the
# slowest speed, so the depth quests ask for what 7 % of that time drills.
DRILL_SHARE = 0.07
# A depth quest asks for no more than the plan's speed drills in this many minutes past the
# planet's last depth quest: the player has five planets to drill, and each quest's time is
# spent in one go.
DEPTH_STEP_MINUTES = 9.0
# Depth quests ask for no more than this share of the planet's comfortable depth: deeper, even
# full equipment drills slowly, and a player a few line levels short of the plan, as most are
# when the last depth quests come up, would wait hours at the slowest speed for the last
# kilometres.
DEPTH_CAP_SHARE = 0.38
# The board shows this many quests: a quest comes up once those before it, but as many as
# this, are finished.
BOARD_ROWS = 10
# A mineral quest asks for this share of a full depot's expected units of its kind: players
# sell long before a depot holds half of it in one rare kind.
MINERAL_QUEST_SHARE = 0.25


def interpolate(anchors, q):
    for (q0, v0), (q1, v1) in zip(anchors, anchors[1:]):
        if q <= q1:
            return v0 + (v1 - v0) * (q - q0) / (q1 - q0)
    return anchors[-1][1]


def step_plan(steps, q):
    value = 0
    for start, v in steps:
        if q >= start:
            value = v
    return value


def plan_hours(q):
    return PLAN_HOURS * (q / FINAL_QUEST) ** PLAN_TIME_SHAPE


def line_level(line, q):
    return int(math.floor(interpolate(LINE_PLAN[line], q)))


def planet_level(planet, q, shape, lab_level, lab_bought):
    start = PLANET_ARRIVAL[planet]
    if q < start:
        return 0
    share = min(1.0, (q - start + 1) / (PLANET_PLAN_END - start))
    level = int(math.floor(c.PLANET_LEVELS * share ** shape))
    return level if q >= lab_bought else min(level, lab_level - 1)


def factory_level(planet, q, shape=FACTORY_PLAN_SHAPE):
    return planet_level(planet, q, shape, 15, LAB5_BOUGHT)


def cargo_level(planet, q, shape=CARGO_PLAN_SHAPE):
    return planet_level(planet, q, shape, 20, LAB6_BOUGHT)


def speed_sum(q):
    return min(c.SPEED_MAX, sum(c.line_speed(line, line_level(line, q)) for line in LINE_PLAN))


def likely_planet(q):
    """The planet of the nearest factory, cargo or depth quest at or before q."""
    return FIXED[max(i for i in FIXED if i <= q)][1]


def line_purchase(line, level):
    """(planet, quest index) where and by when the player buys a shared line level: by the
    chain's next quest for that line at or above the level (or else the plan's), on the planet
    they are likely on then, unless that planet opens only with this very level. The top
    levels take long to save for, and players save where they earn most."""
    kind = list(LINE_PLAN).index(line)
    asked = [q for q, quest in enumerate(chain()) if quest.kind == kind and quest.target >= level]
    planned = next((q for q in range(QUEST_CNT) if line_level(line, q) >= level), FINAL_QUEST)
    q = asked[0] if asked else planned
    planet = best_planet(q) if level >= LINE_SAVED_FROM else likely_planet(q)
    while planet in PLANET_LOCKS and PLANET_LOCKS[planet] == (line, level):
        planet = max(p for p in range(planet) if PLANET_ARRIVAL[p] <= q)
    return planet, q


def drilled_chances(planet, q):
    """Chances by kind at the planned depth of a planet at quest q."""
    return c.band_chances(planet, c.band_at(planet, depth_reached(planet, q)))


def depth_reached(planet, q):
    """Whole km a player has drilled on a planet by quest q."""
    start = PLANET_ARRIVAL[planet]
    if q < start:
        return 0.0
    minutes = 1.0 + DRILL_SHARE * (plan_hours(q) - plan_hours(start)) * 60
    return drilled_from(planet, q, 0.0, minutes)


def drilled_from(planet, q, km, minutes):
    """Km reached after drilling `minutes` from `km` deep at the plan's speed by quest q."""
    frames = minutes * 60 * c.FPS
    s, r = speed_sum(q), c.PLANET_RESIST[planet]
    # Speed falls linearly with depth: s - r km metres a frame, so the depth closes in on s/r
    # as s/r - (s/r - km0) e^(-r t / 1000), until the speed floor.
    floor_km = (s - c.SPEED_MIN) / r
    if km >= floor_km:
        return km + frames * c.SPEED_MIN / 1000
    floor_frames = 1000 / r * math.log((s - r * km) / c.SPEED_MIN)
    if frames <= floor_frames:
        return s / r - (s / r - km) * math.exp(-r * frames / 1000)
    return floor_km + (frames - floor_frames) * c.SPEED_MIN / 1000


def planet_purchase_chances(planet, level, levels):
    """Chances by kind, the least over the bands where a player may stand on the planet when
    buying a factory or cargo level: from the depth its depth quests on the board have asked
    for up to a band past the planned depth by the quest that asks for the level."""
    q = next((i for i in range(QUEST_CNT) if levels(planet, i, PLANET_QUEST_SHAPE) >= level), FINAL_QUEST)
    asked = [km for i, km in depth_targets().items() if FIXED[i][1] == planet and i <= q + BOARD_ROWS]
    low = c.band_at(planet, max(asked, default=0.0))
    high = min(c.BAND_CNT - 1, max(low, c.band_at(planet, depth_reached(planet, q))) + 1)
    bands = [c.band_chances(planet, b) for b in range(low, high + 1)]
    return [min(chances[k] for chances in bands) for k in range(c.MINERAL_CNT)]


def planet_income(planet, q):
    band = c.band_at(planet, depth_reached(planet, q))
    units = 60 / c.factory_period(factory_level(planet, q)) * (1 + step_plan(WORKER_PLAN, q))
    return units * c.band_value(planet, band) * INCOME_LIFT * lab10_multiplier(step_plan(LAB10_PLAN, q))


def best_planet(q):
    """The best-paying planet the player has reached by quest q."""
    return max((p for p in range(c.PLANET_CNT) if PLANET_ARRIVAL[p] <= q), key=lambda p: planet_income(p, q))


def income_per_minute(q):
    """Gold per minute on the best-paying planet the player has reached by quest q."""
    return planet_income(best_planet(q), q)


# --- the chain -------------------------------------------------------------------

class Quest:
    def __init__(self, kind, param=0, target=0):
        self.kind, self.param, self.target = kind, param, target
        self.reward_kind, self.reward = 0, 0.0


@functools.cache
def depth_targets():
    """Km each depth quest asks for: the planned depth, each deeper than the planet's last
    by at least 15 % but no more than a step's drilling, up to the cap."""
    targets, last = {}, {}
    for q in sorted(i for i, (kind, _) in FIXED.items() if kind == 7):
        planet = FIXED[q][1]
        km = c.nice_int(max(3.0, depth_reached(planet, q)))
        if planet in last:
            km = max(km, c.nice_int(last[planet] * 1.15))
            km = min(km, c.nice_int(drilled_from(planet, q, last[planet], DEPTH_STEP_MINUTES)))
        km = min(km, c.nice_int(DEPTH_CAP_SHARE * c.comfortable_depth(planet)))
        targets[q] = last[planet] = km
    return targets


def mineral_target(q, variant):
    planet = likely_planet(q)
    chances = c.band_chances(planet, c.band_at(planet, depth_reached(planet, q)))
    ranked = sorted((k for k in range(c.MINERAL_CNT) if chances[k] > 0), key=lambda k: (-chances[k], k))
    kind = ranked[variant % 2]
    capacity = c.cargo_capacity(cargo_level(planet, q))
    return kind, max(5, c.nice_int(capacity * MINERAL_QUEST_SHARE * chances[kind] / 100))


@functools.cache
def chain():
    return build_chain()


def build_chain():
    chain = [None] * QUEST_CNT
    for q, (kind, planet) in sorted(FIXED.items()):
        if kind == 3:
            chain[q] = Quest(3, 0, max(1, factory_level(planet, q, PLANET_QUEST_SHAPE)))
        elif kind == 4:
            chain[q] = Quest(4, 0, max(1, cargo_level(planet, q, PLANET_QUEST_SHAPE)))
        else:
            chain[q] = Quest(7, planet, depth_targets()[q])
    chain[FINAL_QUEST] = Quest(0, 0, c.LINE_LEVELS)  # the crowning goal: the top drill
    for wanted, kind, target in SPECIAL:
        q = wanted
        while chain[q] is not None:
            q += 1
        chain[q] = Quest(kind, 0, target)
    turn = 0
    last_level = {0: 0, 1: 0, 2: 0}
    lines = {0: "drill", 1: "power", 2: "engine"}
    for q in range(QUEST_CNT):
        if chain[q] is not None:
            continue
        quest = None
        while quest is None:
            kind = FILLER[turn % len(FILLER)]
            turn += 1
            if kind in lines:
                level = line_level(lines[kind], q)
                if level > last_level[kind]:
                    last_level[kind] = level
                    quest = Quest(kind, 0, level)
            elif kind == 5:
                quest = Quest(5, 0, c.nice(income_per_minute(q) * DELIVERY_MINUTES))
            elif kind == 6:
                mineral, count = mineral_target(q, turn)
                quest = Quest(6, mineral, count)
            else:
                quest = Quest(12, 0, c.nice_int(interpolate(TOUCH_PLAN, q)))
        chain[q] = quest
    for q, quest in enumerate(chain):
        if q == FINAL_QUEST:
            continue
        if q in LAB_OPENINGS:
            quest.reward_kind, quest.reward = 1, LAB_OPENINGS[q]
        elif q == STAR_REFINERY_QUEST:
            quest.reward_kind = 2
        elif quest.kind == 5:
            quest.reward = c.nice(quest.target * DELIVERY_BONUS)
        else:
            quest.reward = c.nice(max(50.0, income_per_minute(q) * REWARD_MINUTES))
    return chain
