#pragma once

#include <string>
#include <string_view>

// The preview's comparison line: the value's name in yellow, the value now, and in green
// an arrow with the value at the previewed level.
namespace ComparisonLine {

// Writes the line into `out`, reusing its storage.
void Write(std::string& out, std::string_view label, std::string_view current, std::string_view atLevel);

} // namespace ComparisonLine
