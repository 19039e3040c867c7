#pragma once

#include <string>

#include "game/data/NumberStyle.h"
#include "platform/scene/Behaviour.h"

// Turns amounts into the short texts the labels have room for: "12.34K", "999.99a" (or the
// player's choice of "1.23e15" forms), and the thousands-separated depth. "." and ","
// whatever the locale.
class NumberManager : public platform::Behaviour {
public:
    static NumberManager* instance;

    void OnCreate() override { RegisterInstance(instance); }

    // The short form: below 1000 the whole part (with `notSoSoo` false: one decimal and
    // thousands separators); from 1000 on, truncated to two decimals of K, M, B, T or a, or
    // in the scientific and engineering styles of a power of ten, with no upper cap.
    std::string GetNumber(double num, bool notSoSoo) const;
    // A whole number with "," between groups of three digits; "0" when it rounds to 0.
    std::string GetThousandCommaText(double data) const;

    NumberStyle GetStyle() const { return m_style; }
    void SetStyle(NumberStyle style) { m_style = style; }

private:
    // `num` in units of `kmbt`: num × so1 (the unit times 100) with its fraction dropped,
    // times so2, with two decimals.
    std::string getChangeNum(double num, double so1, double so2, const char* kmbt) const;

    NumberStyle m_style = NumberStyle::Short;
};
