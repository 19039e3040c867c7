#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The equipment lines, as the `kind` argument of the purchase rules and shop lists.
namespace EquipKind {

inline constexpr int DRILL = 0;
inline constexpr int POWER = 1;
inline constexpr int ENGINE = 2;
inline constexpr int FACTORY = 3;
inline constexpr int CARGO = 4;
inline constexpr int COUNT = 5;

// Each line's name, the first part of its level buttons' names ("Drill_3").
inline constexpr std::array<std::string_view, COUNT> LINE_NAMES{"Drill", "Power", "Engine", "Factory",
                                                                "Cargo"};
// The names under which each line's page of the upgrade popup opens.
inline constexpr std::array<std::string_view, COUNT> UPGRADE_PAGES{
    "upgradeDrill", "upgradePower", "upgradeEngine", "upgradeFactory", "upgradeCargo"};

// The line of a page name; -1 for any other name.
inline int OfUpgradePage(std::string_view name) {
    const auto it = std::find(UPGRADE_PAGES.begin(), UPGRADE_PAGES.end(), name);
    return it == UPGRADE_PAGES.end() ? -1 : static_cast<int>(it - UPGRADE_PAGES.begin());
}

} // namespace EquipKind
