/*
 * Reads the research table afresh on each call and derives prices, limits and effect values from
 * its columns. Nothing is cached or changed here: the caller passes in the lab's state and
 * purchase count.
 */
#include "game/labs/LabCatalogue.h"

#include <algorithm>

#include "game/data/DataTable.h"
#include "game/labs/LabArithmetic.h"

namespace {

// The prices the game fixes, by lab; 0 where the table sets the price.
constexpr std::array<double, LabCatalogue::LAB_CNT> FIXED_PRICES{
    10000, 0, 30, 1000000, 500000, 5000000, 10000000, 0, 0, 0, 0, 0, 900, 0, 0, 1000, 2000, 4000, 6000, 8000};

bool IsLab(int lab) {
    return lab >= 0 && lab < LabCatalogue::LAB_CNT;
}

} // namespace

int LabCatalogue::Kind(int lab) const {
    return m_research.Get(lab, "value0").ToInt();
}

int LabCatalogue::TopLevel(int lab) const {
    return m_research.Get(lab, "value1").ToInt();
}

int LabCatalogue::Currency(int lab) const {
    return m_research.Get(lab, "value4").ToInt();
}

double LabCatalogue::Price(int lab, int state, int buyCnt) const {
    if (!IsLab(lab)) {
        return 0;
    }
    // A fixed price wins over the table and does not depend on the state. The index check above
    // also guards this array access.
    if (FIXED_PRICES[size_t(lab)] > 0) {
        return FIXED_PRICES[size_t(lab)];
    }
    // The purchase being priced is included: state 2 gives 3 terms. With a base of 100 and a
    // factor of 2 that is 100 × (8 − 1) ÷ 1 = 700.
    const int a = std::max(state + 1, 1);
    const int b = m_research.Get(lab, "value5").ToInt();
    switch (lab) {
    case 1: {
        const float f = m_research.Get(lab, "value6").ToFloat();
        return LabArithmetic::GeometricSum(b, f, f - 1.0f, a);
    }
    case 10: {
        const int g = m_research.Get(lab, "value6").ToInt();
        return LabArithmetic::GeometricSum(b, g, static_cast<double>(g) - 1.0, a);
    }
    case LAB_KITS:
    case LAB_SHELLS: {
        const float f = m_research.Get(lab, "value6").ToFloat();
        // The first purchase has one term and costs the base price.
        const int n = std::max(buyCnt, 0) + 1;
        return LabArithmetic::TruncateToInt(LabArithmetic::GeometricSum(b, f, f - 1.0f, n));
    }
    default: // 7, 8, 9, 11: linear
        // With a base of 50, state 2 costs 150.
        return static_cast<double>(b) * a;
    }
}

bool LabCatalogue::CanBuyMore(int lab, int state) const {
    const int kind = Kind(lab);
    if (kind > KIND_LAST_SHOWN) {
        return false;
    }
    if (kind == KIND_LEVELED) {
        return state < TopLevel(lab);
    }
    return kind == KIND_CONSUMABLE || state == 0;
}

double LabCatalogue::GoldMax(int state) const {
    const int n = std::max(state, 1);
    const double m = m_research.Get(1, "value2").ToDouble();
    const double g = m_research.Get(1, "value3").ToDouble();
    return LabArithmetic::GeometricSum(m, g, g - 1.0, n);
}

int LabCatalogue::Lab10Val(int state) const {
    // States 0 and 1 both give the table value once; state 3 gives it three times.
    return (state < 2 ? 1 : state) * m_research.Get(10, "value2").ToInt();
}

float LabCatalogue::Lab11Time(int state) const {
    // Each state takes off 20 seconds, and state 0 counts as 1.
    return m_research.Get(11, "value2").ToFloat() - 20.0f * static_cast<float>(std::max(state, 1));
}

int LabCatalogue::StateMax(int lab) const {
    // Tested before the kind, because the top level of these two labs limits their price steps,
    // not their stock.
    if (lab == LAB_KITS || lab == LAB_SHELLS) {
        return STOCK_MAX;
    }
    return Kind(lab) == KIND_LEVELED ? std::max(TopLevel(lab), 0) : 1;
}
