#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The system clipboard's text.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The text on the clipboard; none when it holds no text or cannot be read.
    virtual std::optional<std::string> GetText() const = 0;
    // False when the clipboard did not take the text.
    virtual bool SetText(std::string_view text) = 0;
};

// Headless and test stand-in: a clipboard of this program only.
class MemoryClipboard : public Clipboard {
public:
    std::optional<std::string> GetText() const override { return text; }
    bool SetText(std::string_view newText) override {
        text = std::string(newText);
        return true;
    }

    std::optional<std::string> text;
};

} // namespace platform
