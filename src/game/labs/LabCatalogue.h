#pragma once

#include <array>

class DataTable;

// The research table read as the lab catalogue: each lab's kind, limits, currency, price
// and the effect numbers the rest of the game applies. Row = lab index.
class LabCatalogue {
public:
    static constexpr int LAB_CNT = 20;
    // Kinds ("value0"): leveled labs are bought up to their top level, consumables always;
    // the others (up to KIND_LAST_SHOWN) once. A kind above that shows no price at all.
    static constexpr int KIND_LEVELED = 1;
    static constexpr int KIND_CONSUMABLE = 2;
    static constexpr int KIND_LAST_SHOWN = 7;
    // Currencies ("value4").
    static constexpr int CURRENCY_GOLD = 0;
    static constexpr int CURRENCY_STAR = 1;
    // The repair kits (13) and cannon shells (14): a purchase adds a step, the stock stops
    // at its most.
    static constexpr int LAB_KITS = 13;
    static constexpr int LAB_SHELLS = 14;
    static constexpr int STOCK_STEP = 20;
    static constexpr int STOCK_MAX = 98;
    // The worker labs: buying one of them but the last opens the next.
    static constexpr int LAB_WORKER_FIRST = 15;
    static constexpr int LAB_WORKER_LAST = 19;

    explicit LabCatalogue(const DataTable& research) : m_research(research) {}

    int Kind(int lab) const;
    int TopLevel(int lab) const;
    int Currency(int lab) const;

    // The price of the next purchase of lab `lab` at state `state`; for labs 13 and 14
    // `buyCnt` purchases so far set it instead. 0 for an index outside the catalogue.
    double Price(int lab, int state, int buyCnt) const;
    // The lab can be bought further at `state`: a consumable always, a leveled lab below its
    // top level, a one-time lab while not bought. A kind above KIND_LAST_SHOWN never.
    bool CanBuyMore(int lab, int state) const;
    // The gold-save maximum at lab 1's state.
    double GoldMax(int state) const;
    // What lab 10's description shows at `state`, and the seconds of lab 11's cube
    // finder cool-down.
    int Lab10Val(int state) const;
    float Lab11Time(int state) const;

    // The highest state a saved lab may hold: the top level, the stock's most, or 1.
    int StateMax(int lab) const;
    // The most purchases of lab 13 or 14 that raise its price.
    int BuyCntMax(int lab) const { return TopLevel(lab); }

private:
    const DataTable& m_research;
};
