#pragma once

#include "platform/core/UrlOpener.h"

#include <string>

namespace platform {

// Opens web addresses with the desktop's default handler (xdg-open).
class XdgUrlOpener : public UrlOpener {
public:
    void OpenUrl(std::string_view url) override { Open(std::string(url)); }

    // Starts xdg-open with the address as its single argument, never through a shell, and
    // does not wait for it. Refuses an empty address and one starting with '-', which
    // xdg-open would read as an option. True when the handler was started.
    static bool Open(const std::string& url);
    static bool IsAcceptable(const std::string& url);
};

} // namespace platform
