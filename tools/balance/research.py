"""Research rows: value0 kind, value1 top level or price steps, value2 effect,
value3 gold-save growth, value4 currency, value5 base price, value6 price growth.

Kinds: 0 one-time, 1 leveled, 2 consumable. Currency: 0 gold, 1 stars. The labs
whose price the game fixes carry that price in value5 too, so the table reads true.
"""

GOLD, STARS = 0, 1
ONE_TIME, LEVELED, CONSUMABLE = 0, 1, 2

# lab: (kind, top level, effect, save growth, currency, base price, price growth)
LABS = [
    (ONE_TIME, 0, 0, 0, GOLD, 10000, 0),  # 0 treasure cubes
    (LEVELED, 10, 20000.0, 3.3, GOLD, 50000, 2.4),  # 1 gold save: max gold at level 1
    (ONE_TIME, 0, 0, 0, STARS, 30, 0),  # 2 touch ends rain
    (ONE_TIME, 0, 0, 0, GOLD, 1000000, 0),  # 3 engine 10+
    (ONE_TIME, 0, 0, 0, GOLD, 500000, 0),  # 4 drill 5+
    (ONE_TIME, 0, 0, 0, GOLD, 5000000, 0),  # 5 factory 15+
    (ONE_TIME, 0, 0, 0, GOLD, 10000000, 0),  # 6 cargo 20+
    (LEVELED, 5, 60, 0, STARS, 20, 0),  # 7 drill skill: seconds per level
    (LEVELED, 5, 90, 0, STARS, 20, 0),  # 8 gathering skill
    (LEVELED, 5, 120, 0, STARS, 30, 0),  # 9 cargo skill
    (LEVELED, 5, 2, 0, GOLD, 300000, 6),  # 10 sale multiplier per level, int growth
    (LEVELED, 5, 300.0, 0, STARS, 25, 0),  # 11 cube finder cool-down in seconds
    (ONE_TIME, 0, 0, 0, STARS, 900, 0),  # 12 event alert
    (CONSUMABLE, 5, 0, 0, GOLD, 5000, 1.5),  # 13 repair kits
    (CONSUMABLE, 5, 0, 0, STARS, 10, 1.5),  # 14 cannon shells
    (ONE_TIME, 0, 0, 0, STARS, 1000, 0),  # 15 worker 1
    (ONE_TIME, 0, 0, 0, STARS, 2000, 0),  # 16 worker 2
    (ONE_TIME, 0, 0, 0, STARS, 4000, 0),  # 17 worker 3
    (ONE_TIME, 0, 0, 0, STARS, 6000, 0),  # 18 worker 4
    (ONE_TIME, 0, 0, 0, STARS, 8000, 0),  # 19 worker 5
]

# Sale multiplier of lab 10 at a level (1 while not bought).
def lab10_multiplier(level):
    return 1 if level <= 0 else level * LABS[10][2]


def lab_price(lab, level_bought):
    """Price of the next purchase, as the lab page computes it."""
    kind, _, _, _, _, base, growth = LABS[lab]
    a = max(level_bought + 1, 1)
    if lab in (7, 8, 9, 11):
        return base * a
    if lab in (1, 10):
        return (growth ** a - 1) * base / (growth - 1)
    if kind == CONSUMABLE:
        return int((growth ** a - 1) * base / (growth - 1))
    return base
