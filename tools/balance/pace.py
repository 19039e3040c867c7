"""A greedy buyer on the plan's income: a cross-check of the prices, not a simulator.

Minute by minute it earns what the best planet it may stand on pays at its own
factory level (depth, workers and the quest plan's pace as in quests.py), then buys
the cheapest upgrade or gold lab it can afford, respecting the lab locks and the
planet locks. Mineral requirements, quest rewards and star purchases are left out.
"""

import curves as c
import quests as qs
from research import LABS, LEVELED, lab10_multiplier, lab_price

GOLD_LABS = (0, 1, 3, 4, 5, 6, 10)
STEP_HOURS = 1 / 60
GIVE_UP_HOURS = 120


class Buyer:
    def __init__(self):
        self.lines = {line: 0 for line in qs.LINE_PLAN}
        self.factory = [0] * c.PLANET_CNT
        self.cargo = [0] * c.PLANET_CNT
        self.labs = {lab: 0 for lab in GOLD_LABS}
        self.gold = 0.0
        self.reached = {}  # milestone name -> hours

    def open_planets(self, q):
        def is_open(p):
            line, level = qs.PLANET_LOCKS.get(p, ("drill", 0))
            return self.lines[line] >= level

        return [p for p in range(c.PLANET_CNT) if qs.PLANET_ARRIVAL[p] <= q and is_open(p)]

    def income(self, planet, q):
        band = c.band_at(planet, qs.depth_reached(planet, q))
        units = 60 / c.factory_period(self.factory[planet]) * (1 + qs.step_plan(qs.WORKER_PLAN, q))
        return units * c.band_value(planet, band) * qs.INCOME_LIFT * lab10_multiplier(self.labs[10])

    def offers(self, q, hours):
        caps = {"drill": 20 if self.labs[4] else 4, "power": 20, "engine": 20 if self.labs[3] else 9}
        for line, level in self.lines.items():
            if level < caps[line]:
                yield c.line_price(line, level + 1), ("line", line)
        for p in self.open_planets(q):
            if self.factory[p] < (c.PLANET_LEVELS if self.labs[5] else 14):
                yield c.factory_price(p, self.factory[p] + 1), ("factory", p)
            if self.cargo[p] < (c.PLANET_LEVELS if self.labs[6] else 19):
                yield c.cargo_price(p, self.cargo[p] + 1), ("cargo", p)
        for lab, state in self.labs.items():
            top = LABS[lab][1] if LABS[lab][0] == LEVELED else 1
            opened = min(q for q, opens in qs.LAB_OPENINGS.items() if opens == lab)
            if state < top and hours >= qs.plan_hours(opened):
                yield lab_price(lab, state), ("lab", lab)

    def buy(self, what, hours):
        kind, key = what
        if kind == "line":
            self.lines[key] += 1
            name = f"{key} {self.lines[key]}"
        elif kind in ("factory", "cargo"):
            levels = getattr(self, kind)
            levels[key] += 1
            name = f"{kind} {key}:{levels[key]}"
        else:
            self.labs[key] += 1
            name = f"lab {key}:{self.labs[key]}"
        self.reached.setdefault(name, hours)

    def done(self):
        return all(v == c.LINE_LEVELS for v in self.lines.values()) and all(
            v == c.PLANET_LEVELS for v in self.factory + self.cargo)


def run():
    """Hours at which each purchase first happens, and the hours to buy everything."""
    buyer = Buyer()
    hours = 0.0
    quest_hours = [qs.plan_hours(q) for q in range(qs.QUEST_CNT)]
    while hours < GIVE_UP_HOURS and not buyer.done():
        q = max(i for i, h in enumerate(quest_hours) if h <= hours)
        buyer.gold += max(buyer.income(p, q) for p in buyer.open_planets(q)) * 60 * STEP_HOURS
        while True:
            offer = min(buyer.offers(q, hours), default=None)
            if offer is None or offer[0] > buyer.gold:
                break
            buyer.gold -= offer[0]
            buyer.buy(offer[1], hours)
        hours += STEP_HOURS
    return buyer.reached, hours
