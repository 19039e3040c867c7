#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>

namespace platform {

namespace {

// The file fontconfig picks for the pattern; when requireFamily is set, only a font of
// exactly that family counts (fontconfig otherwise always answers with its best guess).
std::string Match(FcConfig* config, const std::string& pattern, bool requireFamily) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (pat == nullptr) {
        return {};
    }
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pat, &result);
    std::string path;
    if (match != nullptr) {
        FcChar8* file = nullptr;
        const bool haveFile = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
        // A font lists its family under several names (Latin and local); any may match.
        bool familyOk = !requireFamily;
        FcChar8* family = nullptr;
        for (int i = 0; !familyOk && FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
            familyOk = pattern == reinterpret_cast<const char*>(family);
        }
        std::error_code ec;
        if (haveFile && familyOk &&
            std::filesystem::is_regular_file(reinterpret_cast<const char*>(file), ec)) {
            path = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return path;
}

} // namespace

FontLocator::Result FontLocator::Find(const std::string& family, const std::string& fallback,
                                      const std::string& symbols) {
    Result result;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        return result;
    }
    result.path = Match(config, family, true);
    result.isPreferred = !result.path.empty();
    if (result.path.empty() && !fallback.empty()) {
        result.path = Match(config, fallback, false);
    }
    if (!symbols.empty()) {
        result.symbolPath = Match(config, symbols, true);
    }
    FcConfigDestroy(config);
    return result;
}

} // namespace platform
