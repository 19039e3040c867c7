#pragma once

#include <cstdint>

#include "game/data/NumberStyle.h"

namespace platform {
class Text;
} // namespace platform

// A label that shows an amount in the short form of NumberManager::GetNumber(value, true),
// written every frame: the amount is formatted again only when it or the number style
// changed, or the label was changed by anyone else since it was last written here.
class NumberLabel {
public:
    void Show(platform::Text& label, double value);

private:
    const platform::Text* m_label = nullptr;
    std::uint64_t m_iRevision = 0; // the label's revision after the last write here
    std::uint64_t m_iValueBits = 0;
    NumberStyle m_style = NumberStyle::Short;
};
