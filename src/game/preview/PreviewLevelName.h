#pragma once

#include <optional>
#include <string_view>

// The preview requests named after the upgrade popup's pages: the page name, "_" and a
// level ("upgradeDrill_5").
namespace PreviewLevelName {

struct Request {
    int kind = -1;
    int lv = 0;
};

// The highest level of page `kind`'s line (20, or 35 for factory and cargo); 0 for no page.
int LevelCount(int kind);
// The page and level `name` asks for; nothing for a name without "_", an unknown page, or
// a level that is not a whole number within the line's levels.
std::optional<Request> Parse(std::string_view name);

} // namespace PreviewLevelName
