"""The named balance curves and every parameter they take.

Each table value of the game comes from one of the functions below; tune the
constants here and regenerate. Nothing is random.
"""

import math

FPS = 60  # frames per second the pacing figures assume
PLANET_CNT = 5
MINERAL_CNT = 18
LINE_LEVELS = 20  # drill, power and engine: levels 0..20
PLANET_LEVELS = 35  # factory and cargo: levels 0..35 per planet
BAND_CNT = 9
PLANET_RESIST = [0.016, 0.02, 0.03, 0.04, 0.1]  # fixed by the game, per planet
MAX_DEPTH_KM = 99999
SPEED_MIN, SPEED_MAX = 0.5, 50.0

# --- speed growth: metres per frame contributed by each line -----------------
# The three lines together go geometrically from SPEED_START (level 0 everywhere)
# to SPEED_MAX (level 20 everywhere); each line carries a fixed share.
SPEED_START = 1.0
SPEED_SHARE = {"drill": 0.5, "power": 0.25, "engine": 0.25}

# --- geometric price growth: gold price of level l = base * growth^(l - 1) ----
# Steep up to level 15, so that even the active player, who earns far more than the plan,
# takes over 30 hours and collects the stars every lab asks for on the way.
LINE_PRICE = {"drill": (800.0, 2.95), "power": (500.0, 2.95), "engine": (600.0, 2.7)}
# From level 9 on each line costs this share of its curve: those levels come while the income of
# the middle game still trails the steep prices, and at the full price the board stood still for
# over an hour waiting on the gold for the level 10 drill.
LINE_EASE_FROM, LINE_EASE_SHARE = 9, 0.85
FACTORY_PRICE = (400.0, 1.575)
CARGO_PRICE = (300.0, 1.565)
# From these levels on each level costs only this much more than the one before: by then the
# player earns close to the most the game pays, so steady growth would leave hours between
# the last levels while the income stands still. Each line eases by its own step so that the
# three lines' top levels end at about the same price (8.3e9 to 1e10 gold, under an hour of the
# top income): bought cheapest first, they take turns and the chain's last quests, which ask
# for them, come one after another instead of waiting on a lone dear drill.
LINE_TOP_FROM = 16
LINE_TOP_GROWTH = {"drill": 1.27, "power": 1.37, "engine": 1.66}
PLANET_TOP_FROM, PLANET_TOP_GROWTH = 28, 1.2
# A planet's own factory and cargo cost more on the richer planets.
PLANET_PRICE_FACTOR = [1.0, 1.6, 2.5, 4.0, 6.0]

# --- gathering period decay: seconds per gathered unit ------------------------
GATHER_START, GATHER_DECAY = 2.0, 0.915

# --- capacity growth: cargo units ---------------------------------------------
# The starting depot holds 50 units: the tutorial asks the player to gather that many
# before the first sale.
CARGO_START, CARGO_GROWTH = 50.0, 1.21

# --- mineral prices and rarity ------------------------------------------------
# Kinds 0..11 are drilled; 12..16 come from treasure cubes (12 + planet); 17 only
# from the hero. A drilled kind's price grows geometrically with its rarity.
MINERAL_PRICE_START, MINERAL_PRICE_GROWTH = 17.0, 1.62
CUBE_MINERAL_PRICE, CUBE_MINERAL_GROWTH = 20000.0, 1.6
HERO_MINERAL_PRICE = 300000.0
# Star refinery: batch size shrinks and star price grows with rarity.
REFINERY_BATCH_START, REFINERY_BATCH_DECAY = 100.0, 0.82
REFINERY_STARS_START, REFINERY_STARS_GROWTH = 5.0, 1.18
CUBE_REFINERY = (2, 30.0, 10.0)  # batch, stars for planet 0, extra stars per planet
HERO_REFINERY = (1, 80.0)

# Each planet is drilled for five consecutive kinds starting here; the rarest of
# them overlap with the next planet so that shared upgrades can be paid anywhere.
PLANET_FIRST_KIND = [0, 2, 4, 6, 7]
PLANET_KIND_CNT = 5
# Band depth limits: geometric from BAND_FIRST_SHARE of the planet's deepest
# comfortable depth (where full equipment slows to the minimum speed) up to it.
BAND_FIRST_SHARE = 0.02
# Mineral rarity by band: the band's favoured rarity moves from the commonest to
# the rarest kind of the planet; each step away from it keeps RARITY_FALLOFF.
RARITY_FALLOFF = 0.38


def nice(value, digits=2):
    """Rounds to `digits` significant figures, keeping small values readable."""
    if value <= 0:
        return 0.0
    scale = 10 ** (math.floor(math.log10(value)) - digits + 1)
    return round(value / scale) * scale


def nice_int(value, digits=2):
    return int(round(nice(value, digits)))


# --- lines --------------------------------------------------------------------

def line_speed(line, level):
    total = SPEED_START * (SPEED_MAX / SPEED_START) ** (level / LINE_LEVELS)
    return round(total * SPEED_SHARE[line], 3)


def top_eased(base, growth, level, top_from, top_growth):
    """base x growth^(level - 1), growing by top_growth a level from top_from on."""
    below = min(level, top_from - 1)
    return base * growth ** (below - 1) * top_growth ** (level - below)


def line_price(line, level):
    if level == 0:
        return 0.0
    base, growth = LINE_PRICE[line]
    share = LINE_EASE_SHARE if level >= LINE_EASE_FROM else 1.0
    return nice(top_eased(base, growth, level, LINE_TOP_FROM, LINE_TOP_GROWTH[line]) * share, 3)


def line_power(line, level):
    """Power rating shown in the preview: speed in tenths of a metre per frame."""
    return int(round(line_speed(line, level) * 10))


def factory_period(level):
    return round(GATHER_START * GATHER_DECAY ** level, 3)


def planet_price(price, planet, level):
    """A factory or cargo level's gold: `price` is its (base, growth)."""
    if level == 0:
        return 0.0
    base, growth = price
    return nice(PLANET_PRICE_FACTOR[planet] * top_eased(base, growth, level, PLANET_TOP_FROM, PLANET_TOP_GROWTH), 3)


def factory_price(planet, level):
    return planet_price(FACTORY_PRICE, planet, level)


def cargo_capacity(level):
    return float(int(round(CARGO_START * CARGO_GROWTH ** level)))


def cargo_price(planet, level):
    return planet_price(CARGO_PRICE, planet, level)


# --- minerals -----------------------------------------------------------------

def mineral_price(kind):
    if kind < 12:
        return nice(MINERAL_PRICE_START * MINERAL_PRICE_GROWTH ** kind)
    if kind < 17:
        return nice(CUBE_MINERAL_PRICE * CUBE_MINERAL_GROWTH ** (kind - 12))
    return HERO_MINERAL_PRICE


def refinery_offer(kind):
    """(units per purchase, stars per purchase)."""
    if kind < 12:
        batch = max(1, int(round(REFINERY_BATCH_START * REFINERY_BATCH_DECAY ** kind)))
        return batch, float(int(round(REFINERY_STARS_START * REFINERY_STARS_GROWTH ** kind)))
    if kind < 17:
        batch, stars, step = CUBE_REFINERY
        return batch, stars + step * (kind - 12)
    return HERO_REFINERY


def planet_kinds(planet):
    first = PLANET_FIRST_KIND[planet]
    return list(range(first, first + PLANET_KIND_CNT))


def comfortable_depth(planet):
    """Depth in km at which full equipment has slowed to the minimum speed."""
    return (SPEED_MAX - SPEED_MIN) / PLANET_RESIST[planet]


def band_limits(planet):
    deep = comfortable_depth(planet)
    limits = []
    for band in range(BAND_CNT):
        km = deep * BAND_FIRST_SHARE * (1 / BAND_FIRST_SHARE) ** (band / (BAND_CNT - 1))
        limits.append(float(max(int(round(km)), (limits[-1] + 1) if limits else 1)))
    return limits


def band_chances(planet, band):
    """Chances in whole percent of the 18 kinds in one band; they add to 100."""
    kinds = planet_kinds(planet)
    favoured = band * (PLANET_KIND_CNT - 1) / (BAND_CNT - 1)
    weights = [RARITY_FALLOFF ** abs(rank - favoured) for rank in range(PLANET_KIND_CNT)]
    total = sum(weights)
    exact = [w * 100 / total for w in weights]
    # Every kind of the planet keeps at least 1 %; the rest goes by largest remainder.
    whole = [max(1, int(x)) for x in exact]
    order = sorted(range(PLANET_KIND_CNT), key=lambda i: (-(exact[i] - int(exact[i])), i))
    i = 0
    while sum(whole) < 100:
        whole[order[i % PLANET_KIND_CNT]] += 1
        i += 1
    while sum(whole) > 100:
        big = max(range(PLANET_KIND_CNT), key=lambda j: (whole[j], -j))
        whole[big] -= 1
    chances = [0] * MINERAL_CNT
    for rank, kind in enumerate(kinds):
        chances[kind] = whole[rank]
    return chances


def band_value(planet, band):
    """Average gold of one gathered unit in a band."""
    return sum(c * mineral_price(k) for k, c in enumerate(band_chances(planet, band))) / 100


def band_at(planet, km):
    limits = band_limits(planet)
    if km > limits[BAND_CNT - 2]:
        return BAND_CNT - 1
    return next(i for i, limit in enumerate(limits) if km <= limit)


# --- upgrade requirements -----------------------------------------------------
# Every level asks for the kinds most often drilled where the player is likely to stand when
# buying it (quests.py works that out; minerals stay in the cargo of the planet they came
# from): the shared lines on the planet the quests have the player on, factory and cargo on
# their own planet. The top factory and cargo level also asks for one cube mineral.
LINE_REQUIRE_START, LINE_REQUIRE_GROWTH = 10.0, 1.22
PLANET_REQUIRE_START, PLANET_REQUIRE_GROWTH = 6.0, 1.17
CUBE_REQUIRE_FROM = 35  # factory and cargo levels from here on need cube minerals


def ranked_kinds(chances):
    return sorted((k for k in range(MINERAL_CNT) if chances[k] > 0), key=lambda k: (-chances[k], k))


def line_requirements(line, level, chances):
    """Minerals of a shared line level: the kinds with the best `chances` (in percent, by kind)."""
    if level == 0:
        return []
    ranked = ranked_kinds(chances)
    count = nice_int(LINE_REQUIRE_START * LINE_REQUIRE_GROWTH ** level)
    req = [(ranked[0], count), (ranked[1], nice_int(count * 0.5))]
    if level >= 12:
        req.append((ranked[2], nice_int(count * 0.25)))
    if line == "drill" and level == LINE_LEVELS:
        req.append((17, 1))  # the crowning drill needs a hero's mineral
    return req


def planet_requirements(planet, level, offset, chances):
    """Minerals of a factory (offset 0) or cargo (offset 1) level: the planet's kinds with the
    best `chances`, the depot one rank rarer than the factory."""
    if level == 0:
        return []
    ranked = ranked_kinds(chances)
    count = nice_int(PLANET_REQUIRE_START * PLANET_REQUIRE_GROWTH ** level)
    req = [(ranked[offset], count)]
    if level >= 6:
        req.append((ranked[offset + 1], nice_int(count * 0.4)))
    if level >= CUBE_REQUIRE_FROM:
        req.append((12 + planet, level - CUBE_REQUIRE_FROM + 1))
    return req
