/*
 * Writes a formatted amount to a label, skipping the work while the label, its revision, the
 * value's bits and the style all match the last write.
 */
#include "game/data/NumberLabel.h"

#include <bit>

#include "game/data/NumberManager.h"
#include "platform/scene/Text.h"

void NumberLabel::Show(platform::Text& label, double value) {
    // The bits, not the value: -0 and 0, or two NaNs, may read differently.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const NumberManager& numbers = *NumberManager::instance;
    if (m_label == &label && m_iRevision == label.Revision() && m_iValueBits == bits &&
        m_style == numbers.GetStyle()) {
        return;
    }
    label.SetText(numbers.GetNumber(value, true));
    m_label = &label;
    // Read after SetText, so that this write does not count as an outside change.
    m_iRevision = label.Revision();
    m_iValueBits = bits;
    m_style = numbers.GetStyle();
}
