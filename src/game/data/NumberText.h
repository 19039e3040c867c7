#pragma once

#include <optional>
#include <string_view>

// Reading of the number texts in the data tables: a plain decimal number with "." as the
// decimal point, an optional sign and exponent, white space around it allowed. The locale
// never matters. Out-of-range and non-finite values do not read.
namespace NumberText {

std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace NumberText
