#pragma once

// The repeated multiplications of the lab prices, the gold-save maximum and the store's
// gold. A product that has stopped changing (infinite, zero, or a factor of 1) is final, so
// no count of factors, however large, makes them slow.
namespace LabArithmetic {

// `factor` multiplied by itself to `factors` factors; 1 for none.
double Power(double factor, int factors);

// base × (factor^terms − 1) ÷ divisor, the sum of a geometric series whose caller forms the
// divisor factor − 1 in its own type. A divisor of 0 (a factor of 1) gives the series' own
// limit, base × terms, where the division would give 0/0.
double GeometricSum(double base, double factor, double divisor, int terms);

// dVal when powLv is at most 1; otherwise dVal multiplied by itself until the number of
// factors reaches or passes powLv.
double DoublePow(double dVal, double powLv);

// `value` truncated toward zero, saturated to the int range (0 for not-a-number).
int TruncateToInt(double value);

} // namespace LabArithmetic
