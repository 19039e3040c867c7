// libFuzzer target: any bytes given to the save reader give a record or an error, never a
// crash; and whatever it accepts writes back to bytes that read as the same record.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/state/GameDataCodec.h"
#include "game/state/GameDataJson.h"
#include "game/state/GameDataRepair.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const GameDataCodec::DecodeResult decoded = GameDataCodec::Decode(std::span(data, size));
    if (!decoded.ok) {
        return 0;
    }
    GameDataRepair::CheckShape(decoded.data);
    const std::vector<uint8_t> written = GameDataCodec::Encode(decoded.data);
    const GameDataCodec::DecodeResult again = GameDataCodec::Decode(written);
    // Compared as bytes: NaN members make record equality false even when nothing changed.
    if (!again.ok || GameDataCodec::Encode(again.data) != written ||
        GameDataJson::Write(again.data) != GameDataJson::Write(decoded.data)) {
        std::abort();
    }
    return 0;
}
