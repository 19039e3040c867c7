#pragma once

#include <span>
#include <string_view>

// One content file built into the program.
struct EmbeddedAsset {
    std::string_view path;
    std::string_view bytes;
};

// Every file under assets/ at build time, sorted by relative path; defined by a source the
// build generates.
std::span<const EmbeddedAsset> GetEmbeddedAssets();
