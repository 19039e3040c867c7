/*
 * Splits a preview name into page and level, and checks the level against the number of levels
 * that the page's line has.
 */
#include "game/preview/PreviewLevelName.h"

#include <charconv>

#include "game/economy/EquipKind.h"
#include "game/state/GameData.h"

namespace PreviewLevelName {

int LevelCount(int kind) {
    if (kind < 0 || kind >= EquipKind::COUNT) {
        return 0;
    }
    return kind < EquipKind::FACTORY ? GameData::LINE_LEVEL_CNT : GameData::FC_LEVEL_CNT;
}

std::optional<Request> Parse(std::string_view name) {
    const size_t split = name.find('_');
    if (split == std::string_view::npos) {
        return std::nullopt;
    }
    Request request;
    request.kind = EquipKind::OfUpgradePage(name.substr(0, split));
    const std::string_view number = name.substr(split + 1);
    const char* end = number.data() + number.size();
    // from_chars stops at the first character that is no digit, so "5x" parses as 5 but leaves
    // stop short of end and is refused. Level 0 passes, as does the line's highest level.
    const auto [stop, error] = std::from_chars(number.data(), end, request.lv);
    if (request.kind < 0 || number.empty() || error != std::errc() || stop != end || request.lv < 0 ||
        request.lv > LevelCount(request.kind)) {
        return std::nullopt;
    }
    return request;
}

} // namespace PreviewLevelName
