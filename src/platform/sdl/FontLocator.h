#pragma once

#include <string>

namespace platform {

// Finds the label font through fontconfig: NanumGothic covers Latin and Korean; without
// it any installed sans-serif font stands in.
class FontLocator {
public:
    static constexpr const char* PREFERRED_FAMILY = "NanumGothic";
    // Draws the symbols the label font may lack.
    static constexpr const char* SYMBOL_FAMILY = "DejaVu Sans";

    struct Result {
        std::string path; // empty when no font file exists at all
        bool isPreferred = false;
        // The symbol family's file; empty when it is not installed or not asked for.
        std::string symbolPath;
    };

    // Looks up the preferred family first, then the given fallback pattern; and the symbol
    // family when one is given.
    static Result Find(const std::string& family = PREFERRED_FAMILY,
                       const std::string& fallback = "sans-serif", const std::string& symbols = "");
};

} // namespace platform
