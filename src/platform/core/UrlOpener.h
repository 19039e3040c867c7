#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Opens a web or store page by address.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void OpenUrl(std::string_view url) = 0;
};

// Headless and test stand-in: remembers the addresses instead of opening them.
class RecordingUrlOpener : public UrlOpener {
public:
    void OpenUrl(std::string_view url) override { opened.emplace_back(url); }

    std::vector<std::string> opened;
};

} // namespace platform
