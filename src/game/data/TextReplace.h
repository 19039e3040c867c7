#pragma once

#include <string>
#include <string_view>

// Placeholders ("%d", "%s") in a looked-up text are filled by plain replacement.
namespace TextReplace {

// Every `key` in `text` replaced by `value`, which is not searched again.
inline std::string All(std::string text, std::string_view key, std::string_view value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
    }
    return text;
}

} // namespace TextReplace
