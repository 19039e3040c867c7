#pragma once

#include <array>
#include <optional>
#include <string_view>

// The names the upgrade popup's pages go by ("upgradeDrill" ... "upgradeCargo", page 0..4),
// and the preview requests built from them: the page name, "_" and a level ("upgradeDrill_5").
namespace PreviewLevelName {

inline constexpr std::array<std::string_view, 5> PAGES{"upgradeDrill", "upgradePower", "upgradeEngine",
                                                       "upgradeFactory", "upgradeCargo"};

struct Request {
    int kind = -1;
    int lv = 0;
};

// The page of `name`, or -1 when it names none.
int PageOf(std::string_view name);
// The highest level of page `kind`'s line (20, or 35 for factory and cargo); 0 for no page.
int LevelCount(int kind);
// The page and level `name` asks for; nothing for a name without "_", an unknown page, or
// a level that is not a whole number within the line's levels.
std::optional<Request> Parse(std::string_view name);

} // namespace PreviewLevelName
