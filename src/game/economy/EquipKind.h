#pragma once

// The equipment lines, as the `kind` argument of the purchase rules and shop lists.
namespace EquipKind {

inline constexpr int DRILL = 0;
inline constexpr int POWER = 1;
inline constexpr int ENGINE = 2;
inline constexpr int FACTORY = 3;
inline constexpr int CARGO = 4;

} // namespace EquipKind
