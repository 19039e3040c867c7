#!/usr/bin/env python3
"""Writes the game's data tables and text tables from the balance curves.

    python3 tools/balance/generate.py [--out DIR] [--texts DIR] [--pacing]

--out defaults to assets/: the tables go to OUT/tables, the texts to OUT/texts.
--texts defaults to tools/balance/texts, the hand-written en, ko, title_en and
title_ko .tsv files.
--pacing prints the planned pace (the figures in assets/BALANCE.md) instead.
"""

import argparse
import os
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import curves as c  # noqa: E402
import pace  # noqa: E402
import quests as qs  # noqa: E402
import texts as tx  # noqa: E402
from research import LABS, lab_price  # noqa: E402

FACTORY_ROWS, RESOURCE_ROWS = 436, 219
# The highest text number the game looks up is 1280 (the exit texts, also in the title
# tables), so every text table has a row up to it, empty where nothing is written yet.
TEXT_ROWS = 1281
REQUIRE_PAIRS = 6


def num(value):
    """A number text without exponent: integers bare, others with up to 6 decimals."""
    if float(value).is_integer():
        return str(int(value))
    text = f"{value:.6f}".rstrip("0").rstrip(".")
    return text


def row(tag, cells):
    inner = "".join(f"<{k}>{escape(v)}</{k}>" for k, v in cells)
    return f"    <{tag}>{inner}</{tag}>"


def document(group, tag, rows):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<root>", f"  <{group}>"]
    lines += [row(tag, cells) for cells in rows]
    lines += [f"  </{group}>", "</root>", ""]
    return "\n".join(lines)


def equipment_cells(price, requirements, value, power):
    cells = [("upgradeMoney", num(price))]
    pairs = list(requirements) + [None] * (REQUIRE_PAIRS - len(requirements))
    for i, pair in enumerate(pairs):
        kind, count = pair if pair else (0, 0)
        cells += [(f"upgradeRequire{2 * i + 1}", str(kind)), (f"upgradeRequire{2 * i + 2}", str(count))]
    return cells + [("value", num(value)), ("power", power)]


def line_table(line):
    rows = []
    for lv in range(c.LINE_LEVELS + 1):
        chances = qs.drilled_chances(*qs.line_purchase(line, lv))
        rows.append(equipment_cells(c.line_price(line, lv), c.line_requirements(line, lv, chances),
                                    c.line_speed(line, lv), str(c.line_power(line, lv))))
    return document("drill", "data", rows)


def planet_table(group, price, requirements, value, power, rows_wanted):
    rows = []
    for r in range(rows_wanted):
        planet, lv = divmod(r, 100)
        if planet < c.PLANET_CNT and lv <= c.PLANET_LEVELS:
            rows.append(equipment_cells(price(planet, lv), requirements(planet, lv), value(lv), power(lv)))
        else:
            rows.append(equipment_cells(0, [], 0, "0"))  # never read; keeps rows at planet x 100
    return document(group, "data", rows)


def planet_requirements(offset, levels):
    """Requirements of a factory (offset 0, planned `levels`) or cargo (1) level."""
    return lambda p, lv: c.planet_requirements(p, lv, offset, qs.planet_purchase_chances(p, lv, levels))


def factory_table():
    return planet_table("factory", c.factory_price, planet_requirements(0, qs.factory_level),
                        c.factory_period, lambda lv: num(round(60 / c.factory_period(lv))), FACTORY_ROWS)


def cargo_table():
    return planet_table("depot", c.cargo_price, planet_requirements(1, qs.cargo_level),
                        c.cargo_capacity, lambda lv: num(c.cargo_capacity(lv)), FACTORY_ROWS)


def values(items):
    return [(f"value{i}", num(v)) for i, v in enumerate(items)]


def resources_table():
    rows = []
    for r in range(RESOURCE_ROWS):
        planet, offset = divmod(r, 50)
        if planet < c.PLANET_CNT and offset == 0:
            rows.append(values(c.band_limits(planet)))
        elif planet < c.PLANET_CNT and offset <= c.MINERAL_CNT:
            kind = offset - 1
            rows.append(values([c.band_chances(planet, b)[kind] for b in range(c.BAND_CNT)]))
        else:
            rows.append(values([0] * c.BAND_CNT))  # never read
    return document("resources", "data", rows)


def mineral_table():
    rows = []
    for kind in range(c.MINERAL_CNT):
        batch, stars = c.refinery_offer(kind)
        rows.append(values([c.mineral_price(kind), batch, stars]))
    return document("mineral", "data", rows)


def research_table():
    return document("research", "data", [values(lab) for lab in LABS])


def quest_table(chain):
    rows = [values([q.kind, q.param, q.target, q.reward_kind, q.reward]) for q in chain]
    return document("mineral", "data", rows)


def text_table(texts):
    rows = [[("value", texts.get(n, ""))] for n in range(max([TEXT_ROWS - 1] + list(texts)) + 1)]
    return document("alarm", "upgrade", rows)


def game_texts(source, lang, chain):
    path = os.path.join(source, f"{lang}.tsv")
    texts = tx.read_tsv(path)
    tx.check_no_quest_texts(path, texts, len(chain))
    for q, quest in enumerate(chain):
        planet = tx.quest_planet(q, quest, qs.FIXED)
        texts[tx.QUEST_TEXT_FIRST + q] = tx.quest_description(lang, quest, planet, texts, q == qs.FINAL_QUEST)
    return texts


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def generate(out, source):
    chain = qs.build_chain()
    tables = {
        "drill.xml": line_table("drill"), "power.xml": line_table("power"),
        "engine.xml": line_table("engine"), "factory.xml": factory_table(), "cargo.xml": cargo_table(),
        "resources.xml": resources_table(), "mineral.xml": mineral_table(),
        "research.xml": research_table(), "quest.xml": quest_table(chain),
    }
    for name, text in tables.items():
        write(os.path.join(out, "tables", name), text)
    for lang in ("en", "ko"):
        write(os.path.join(out, "texts", f"text_{lang}.xml"), text_table(game_texts(source, lang, chain)))
        titles = tx.read_tsv(os.path.join(source, f"title_{lang}.tsv"))
        write(os.path.join(out, "texts", f"title_{lang}.xml"), text_table(titles))


def earned(last):
    """Gold the plan earns from the start up to quest `last`."""
    return sum(qs.income_per_minute(q) * (qs.plan_hours(q + 1) - qs.plan_hours(q)) * 60 for q in range(last))


def pacing():
    """The planned pace at a few quest milestones, and the price of the next step."""
    print("quest  hours  planet  drill/power/engine  factory/cargo  km   gold/min   next drill  minutes"
          "  earned")
    for q in (0, 3, 8, 12, 19, 21, 25, 32, 37, 45, 60, 80, 100, 130, 160, 190, 220, 245):
        p = qs.likely_planet(q)
        d, pw, e = (qs.line_level(line, q) for line in ("drill", "power", "engine"))
        income = qs.income_per_minute(q)
        nxt = c.line_price("drill", min(d + 1, c.LINE_LEVELS))
        print(f"{q:5}  {qs.plan_hours(q):5.1f}  {p:6}  {d:5}/{pw:2}/{e:2}         {qs.factory_level(p, q):3}/{qs.cargo_level(p, q):2}"
              f"       {qs.depth_reached(p, q):5.0f}  {income:9.0f}  {nxt:11.0f}  {nxt / income:7.1f}  {earned(q):8.3g}")
    print("\nlab prices (gold) against the planned income when the lab opens:")
    for q, lab in sorted(qs.LAB_OPENINGS.items()):
        unit = "stars" if LABS[lab][4] == 1 else "gold"
        price = lab_price(lab, 0)
        extra = f"  = {price / qs.income_per_minute(q):.0f} min" if unit == "gold" else ""
        print(f"  quest {q:3}: lab {lab:2} costs {price:>12,.0f} {unit}{extra}")
    every_line = sum(c.line_price(line, lv) for line in qs.LINE_PLAN for lv in range(1, c.LINE_LEVELS + 1))
    every_planet = sum(c.factory_price(p, lv) + c.cargo_price(p, lv)
                       for p in range(c.PLANET_CNT) for lv in range(1, c.PLANET_LEVELS + 1))
    gold_labs = sum(lab_price(lab, 0) for lab in (0, 3, 4, 5, 6))
    gold_labs += sum(lab_price(1, a) for a in range(LABS[1][1])) + sum(lab_price(10, a) for a in range(LABS[10][1]))
    print(f"\nbudget: lines {every_line:.3g} + factories and depots {every_planet:.3g} + gold labs "
          f"{gold_labs:.3g} = {every_line + every_planet + gold_labs:.3g} gold; "
          f"planned income over {qs.PLAN_HOURS:.0f} h: {earned(qs.FINAL_QUEST):.3g} gold")
    reached, hours = pace.run()
    print(f"\ngreedy buyer: everything bought after {hours:.1f} h; first purchase after "
          f"{min(reached.values()) * 60:.0f} min")
    for name in ("lab 0:1", "lab 4:1", "drill 5", "lab 3:1", "engine 10", "lab 5:1", "lab 6:1", "drill 10",
                 "factory 0:35", "factory 4:35", "cargo 4:35", "engine 20", "power 20", "drill 20"):
        print(f"  {name:13} {reached.get(name, float('nan')):5.2f} h")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(HERE, "..", "..", "assets"))
    parser.add_argument("--texts", default=os.path.join(HERE, "texts"))
    parser.add_argument("--pacing", action="store_true")
    args = parser.parse_args()
    try:
        if args.pacing:
            pacing()
        else:
            generate(os.path.normpath(args.out), args.texts)
    except tx.TextError as error:
        print(f"generate.py: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
