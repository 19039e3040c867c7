#pragma once

#include <string>

// The plain text forms of numbers the labels show unformatted: the shortest decimal text
// of up to 15 significant digits for a double and 7 for a float, as "900", "1.5", "1e+20".
namespace DefaultText {

std::string Of(double value);
std::string Of(float value);

} // namespace DefaultText
