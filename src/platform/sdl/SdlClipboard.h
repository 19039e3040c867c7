#pragma once

#include "platform/core/Clipboard.h"

namespace platform {

// The desktop's clipboard through SDL (needs SDL's video set up).
class SdlClipboard : public Clipboard {
public:
    std::optional<std::string> GetText() const override;
    bool SetText(std::string_view text) override;
};

} // namespace platform
