/*
 * Each setter stores a value and raises the revision by one only when the value differs, so
 * repeating a setting every frame leaves the revision alone.
 */
#include "platform/scene/Text.h"

#include <algorithm>

#include "platform/scene/RichText.h"

namespace platform {

void Text::SetText(std::string_view text) {
    if (m_sText != text) {
        m_sText = text;
        ++m_iRevision;
    }
}

void Text::SetFontSize(int size) {
    // Clamped before the comparison, so asking for size 0 on a label already at 1 counts as no
    // change.
    size = std::clamp(size, 1, RichText::MAX_SIZE);
    if (m_iFontSize != size) {
        m_iFontSize = size;
        ++m_iRevision;
    }
}

void Text::SetColor(const Color& color) {
    if (!(m_color == color)) {
        m_color = color;
        ++m_iRevision;
    }
}

void Text::SetAlignment(HAlign h, VAlign v) {
    if (m_hAlign != h || m_vAlign != v) {
        m_hAlign = h;
        m_vAlign = v;
        ++m_iRevision;
    }
}

void Text::SetEnabled(bool enabled) {
    if (isEnabled != enabled) {
        isEnabled = enabled;
        ++m_iRevision;
    }
}

void Text::SetRichText(bool rich) {
    if (isRichText != rich) {
        isRichText = rich;
        ++m_iRevision;
    }
}

} // namespace platform
