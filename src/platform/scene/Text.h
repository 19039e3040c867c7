#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace platform {

// A text label drawn in the owner's layout rectangle. Every change of text or style bumps
// the revision, so the renderer redraws a label only when it changed.
class Text final : public Component {
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    std::string_view Kind() const override { return "Text"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

    const std::string& GetText() const { return m_sText; }
    void SetText(std::string_view text);
    int FontSize() const { return m_iFontSize; }
    void SetFontSize(int size);
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color);
    HAlign GetHAlign() const { return m_hAlign; }
    VAlign GetVAlign() const { return m_vAlign; }
    void SetAlignment(HAlign h, VAlign v);
    // A disabled label is not drawn (its object stays active).
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    // Mark-up is read when on (the default), shown as written when off.
    bool IsRichText() const { return isRichText; }
    void SetRichText(bool rich);

    std::uint64_t Revision() const { return m_iRevision; }

private:
    std::string m_sText;
    int m_iFontSize = 24;
    Color m_color;
    HAlign m_hAlign = HAlign::Center;
    VAlign m_vAlign = VAlign::Middle;
    bool isEnabled = true;
    bool isRichText = true;
    std::uint64_t m_iRevision = 1;
};

} // namespace platform
