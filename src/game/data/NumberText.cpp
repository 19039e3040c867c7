/*
 * Turns table texts into numbers. The public functions share one template, which trims the text,
 * converts it with std::from_chars and yields nullopt unless the whole remainder was a number in
 * range.
 */
#include "game/data/NumberText.h"

#include <charconv>
#include <cmath>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The number part of a text: surrounding white space and a leading "+" removed.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    // from_chars accepts no leading plus, so one is dropped. Before a second sign it stays, so
    // "+-5" fails instead of reading as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

template <typename T> std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    T value{};
    const char* end = text.data() + text.size();
    std::from_chars_result result{};
    if constexpr (std::is_integral_v<T>) {
        result = std::from_chars(text.data(), end, value);
    } else {
        result = std::from_chars(text.data(), end, value, std::chars_format::general);
    }
    // Conversion stops at the first foreign character, so the end check is what rejects "12x", or
    // "1.5" read as an int.
    if (text.empty() || result.ec != std::errc{} || result.ptr != end) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also reads "inf" and "nan" for floating types.
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

} // namespace

namespace NumberText {

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

} // namespace NumberText
