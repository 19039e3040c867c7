/*
 * Formats through `std::to_chars`, which ignores the locale, so the decimal mark is a point
 * everywhere.
 */
#include "game/labs/DefaultText.h"

#include <array>
#include <charconv>

namespace DefaultText {

namespace {

template <typename T> std::string General(T value, int digits) {
    std::array<char, 40> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, digits);
    return {buffer.data(), result.ptr};
}

} // namespace

// Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0.3".
std::string Of(double value) {
    return General(value, 15);
}

std::string Of(float value) {
    return General(value, 7);
}

} // namespace DefaultText
