#include "game/data/NumberManager.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

struct Unit {
    double upper;
    double so1;
    const char* kmbt;
};

constexpr std::array<Unit, 5> UNITS{{
    {1e6, 0.1, "K"},
    {1e9, 0.0001, "M"},
    {1e12, 1e-7, "B"},
    {1e15, 1e-10, "T"},
    {1e18, 1e-13, "a"},
}};

constexpr double SO2 = 0.01;

// 10^0 … 10^-15.
constexpr std::array<double, 16> NEGATIVE_POWERS{1,    1e-1, 1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                                 1e-8, 1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15};

// The general text of a double: the shortest decimal form with at most 15 significant
// digits, switching to an exponent for very large or small magnitudes.
std::string_view GeneralText(double value, std::array<char, 32>& buffer) {
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    return {buffer.data(), static_cast<size_t>(result.ptr - buffer.data())};
}

// The general text of `value` cut before its decimal point, which drops the fraction
// without rounding. An exponent form is first written out positionally ("-1.5e+20" is
// "-150000000000000000000", "1e-07" is "0"), so that the cut keeps the whole part.
std::string WholePartByText(double value) {
    std::array<char, 32> buffer;
    std::string_view text = GeneralText(value, buffer);
    const size_t e = text.find('e');
    if (e == std::string_view::npos) {
        return std::string(text.substr(0, text.find('.')));
    }
    std::string whole(text.front() == '-' ? "-" : "");
    std::string_view mantissa = text.substr(whole.size(), e - whole.size());
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    if (exponent < 0) {
        return whole + "0";
    }
    // Mantissa "d.ddd": its first digit is the units digit before the shift.
    std::string digits;
    for (char c : mantissa) {
        if (c != '.') {
            digits += c;
        }
    }
    digits.resize(static_cast<size_t>(exponent) + 1, '0');
    return whole + digits;
}

// Below 10^15 the whole part of the general text is found without writing it: it is the
// floor of the magnitude, plus one when rounding to 15 significant digits carries into the
// units, which happens from 1 − 0.5 × 10^(d − 15) of fraction on, d being the floor's digit
// count. Within a hair of that bound the text decides.
std::optional<double> QuickWholePart(double magnitude) {
    constexpr double MARGIN = 1e-15;
    if (!(magnitude < 1e15)) {
        return std::nullopt;
    }
    const double floor = std::floor(magnitude);
    const double fraction = magnitude - floor;
    int digits = 0;
    for (double power = 1; power <= floor; power *= 10) {
        ++digits;
    }
    const double bound = 1 - 0.5 * NEGATIVE_POWERS[static_cast<size_t>(15 - digits)];
    if (fraction < bound - MARGIN) {
        return floor;
    }
    if (fraction > bound + MARGIN) {
        return floor + 1;
    }
    return std::nullopt;
}

// The whole part of the general text of `value`, as text ("-0" for −0.5).
std::string WholePart(double value) {
    if (std::optional<double> whole = QuickWholePart(std::fabs(value))) {
        std::array<char, 24> buffer;
        char* end = buffer.data();
        if (std::signbit(value)) {
            *end++ = '-';
        }
        end = std::to_chars(end, buffer.data() + buffer.size(), static_cast<long long>(*whole)).ptr;
        return std::string(buffer.data(), end);
    }
    return WholePartByText(value);
}

// The same as a number, for positive values.
double WholePartValue(double value) {
    if (std::optional<double> whole = QuickWholePart(value)) {
        return *whole;
    }
    const std::string text = WholePartByText(value);
    double whole = 0;
    std::from_chars(text.data(), text.data() + text.size(), whole);
    return whole;
}

// "1,234,567" from the digits "1234567", keeping a leading "-".
std::string GroupThousands(std::string_view digits) {
    std::string out;
    if (!digits.empty() && digits.front() == '-') {
        out += '-';
        digits.remove_prefix(1);
    }
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

} // namespace

NumberManager* NumberManager::instance = nullptr;

std::string NumberManager::GetNumber(double num, bool notSoSoo) const {
    if (num == 0) {
        return "0";
    }
    if (num < 1000) {
        if (notSoSoo) {
            return WholePart(num);
        }
        // One decimal, rounded half away from zero, with thousands separators.
        std::array<char, 400> buffer;
        const double tenths = std::round(num * 10) / 10;
        auto result =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), tenths, std::chars_format::fixed, 1);
        std::string_view text(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
        const size_t point = text.find('.');
        return GroupThousands(text.substr(0, point)) + std::string(text.substr(point));
    }
    for (const Unit& unit : UNITS) {
        // At the top of a unit the 15-digit text can round up to 1000.00 of it; that value
        // is written as the next unit's 1.00 instead.
        if (num < unit.upper && WholePartValue(num * unit.so1) * SO2 < 1000) {
            return getChangeNum(num, unit.so1, SO2, unit.kmbt);
        }
    }
    return "999.99a";
}

std::string NumberManager::getChangeNum(double num, double so1, double so2, const char* kmbt) const {
    const double p = num * so1;
    const double q = WholePartValue(p);
    std::array<char, 400> buffer;
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), q * so2, std::chars_format::fixed, 2);
    return std::string(buffer.data(), result.ptr) + kmbt;
}

std::string NumberManager::GetThousandCommaText(double data) const {
    // Half away from zero, as a whole-number picture format rounds.
    const double whole = std::round(data);
    if (whole == 0 || !std::isfinite(whole)) {
        return "0";
    }
    std::array<char, 400> buffer;
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole, std::chars_format::fixed, 0);
    return GroupThousands(std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())));
}
