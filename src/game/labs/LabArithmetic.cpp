/*
 * Multiplies step by step and stops early once further factors cannot change the result.
 */
#include "game/labs/LabArithmetic.h"

#include <climits>
#include <cmath>

namespace LabArithmetic {

namespace {

// `result` multiplied by `factor` until `factors` factors are in it or it stops changing.
double MultiplyOut(double result, double factor, double factors) {
    // `result` already holds one factor, so counting starts at 1: three factors of 2 go 2, 4, 8. A
    // fractional count rounds up, so 2.5 also gives three.
    for (double n = 1; n < factors; n += 1) {
        const double next = result * factor;
        if (next == result || std::isnan(next)) {
            return next;
        }
        result = next;
    }
    return result;
}

} // namespace

double Power(double factor, int factors) {
    return factors <= 0 ? 1.0 : MultiplyOut(factor, factor, factors);
}

double GeometricSum(double base, double factor, double divisor, int terms) {
    if (divisor == 0) {
        return base * terms;
    }
    return (Power(factor, terms) - 1.0) * base / divisor;
}

double DoublePow(double dVal, double powLv) {
    return powLv <= 1 ? dVal : MultiplyOut(dVal, dVal, powLv);
}

int TruncateToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Out-of-range values are caught before the cast, whose result would be undefined for them.
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

} // namespace LabArithmetic
