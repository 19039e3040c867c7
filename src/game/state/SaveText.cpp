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
    result.data = std::move(parsed.data);
    return result;
}
