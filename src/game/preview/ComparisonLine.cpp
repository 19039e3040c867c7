/*
 * Builds the colour-tagged comparison line by appending to a cleared string; the three views must
 * not point into out.
 */
#include "game/preview/ComparisonLine.h"

namespace ComparisonLine {

void Write(std::string& out, std::string_view label, std::string_view current, std::string_view atLevel) {
    out.clear();
    out += "<color=#FFFF00FF>";
    out += label;
    out += "</color> ";
    out += current;
    out += " <color=#75F84BFF>►";
    out += atLevel;
    out += "</color> ";
}

} // namespace ComparisonLine
