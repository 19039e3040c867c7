#pragma once

#include <functional>
#include <string_view>

namespace platform {

// A video advertising service with named placements: initialised once, asked whether a
// placement is ready, and told to show one; the result arrives later through the options.
class VideoAdService {
public:
    enum class ShowResult { Failed, Skipped, Finished };
    struct ShowOptions {
        std::function<void(ShowResult)> resultCallback;
    };

    virtual ~VideoAdService() = default;
    virtual void Initialize(std::string_view gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(std::string_view placement) const = 0;
    // The options' callback is called once, on a later frame.
    virtual void Show(std::string_view placement, const ShowOptions& options) = 0;
};

} // namespace platform
