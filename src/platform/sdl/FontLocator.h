#pragma once

#include <string>

namespace platform {

// Finds the label font through fontconfig: NanumGothic covers Latin and Korean; without
// it any installed sans-serif font stands in.
class FontLocator {
public:
    static constexpr const char* PREFERRED_FAMILY = "NanumGothic";

    struct Result {
        std::string path; // empty when no font file exists at all
        bool isPreferred = false;
    };

    // Looks up the preferred family first, then the given fallback pattern.
    static Result Find(const std::string& family = PREFERRED_FAMILY,
                       const std::string& fallback = "sans-serif");
};

} // namespace platform
