/*
 * Turns a record into JSON text and back, refusing on the way in what a file load would quietly
 * mend. Read goes from the size limit to parsing, then shape, then ranges; the first check that
 * fails sets the fault and reason and leaves the result's data empty.
 */
#include "game/state/SaveText.h"

#include "game/state/GameDataJson.h"
#include "game/state/GameDataRepair.h"

std::string SaveText::Write(const GameData& data) {
    return GameDataJson::Write(data);
}

SaveText::ReadResult SaveText::Read(std::string_view text) {
    ReadResult result;
    if (text.size() > MAX_SIZE) {
        result.fault = ReadResult::Fault::TooLarge;
        result.reason = std::to_string(text.size()) + " bytes, more than " + std::to_string(MAX_SIZE);
        return result;
    }
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (text.starts_with(BYTE_ORDER_MARK)) {
        text.remove_prefix(BYTE_ORDER_MARK.size());
    }
    GameDataJson::ParseResult parsed = GameDataJson::Read(text);
    if (!parsed.ok) {
        result.fault = ReadResult::Fault::NotASave;
        result.reason = std::move(parsed.error);
        return result;
    }
    result.reason = GameDataRepair::CheckShape(parsed.data);
    if (!result.reason.empty()) {
        result.fault = ReadResult::Fault::Unusable;
        return result;
    }
    // A load brings stray values into range quietly; a record offered in place of the
    // player's game must need no such mending, so what it holds is what they get.
    GameData inRange = parsed.data;
    GameDataRepair::RepairRanges(inRange);
    // The repaired copy serves only for comparison: a value of 60 where 50 is the highest would
    // differ and be reported. The old value is cut to 80 bytes to keep the reason short.
    const std::vector<GameDataJson::Difference> strays = GameDataJson::Differences(parsed.data, inRange);
    if (!strays.empty()) {
        const GameDataJson::Difference& first = strays.front();
        result.fault = ReadResult::Fault::Unusable;
        result.reason = first.member + " is " + first.before.substr(0, 80) + ", out of its range";
        return result;
    }
    result.data = std::move(parsed.data);
    return result;
}
