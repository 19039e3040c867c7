#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace platform {

// A game-services platform: sign-in, achievement progress, leaderboard scores and the
// platform's own views of them. Every callback is called once, on a later frame.
class SocialPlatform {
public:
    // What the game asks to learn of the player at sign-in.
    struct ClientConfig {
        bool isEmailRequested = false;
        bool isServerAuthCodeRequested = false;
        bool isRefreshTokenForced = false;
        bool isIdTokenRequested = false;
    };
    using Done = std::function<void(bool isSuccess)>;

    virtual ~SocialPlatform() = default;
    virtual void Initialize(const ClientConfig& config) = 0;
    virtual void SetDebugLog(bool isOn) = 0;
    // Makes this the app's active social platform.
    virtual void Activate() = 0;
    virtual void Authenticate(Done done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignOut() = 0;
    virtual void ReportProgress(std::string_view achievementId, double percent, Done done) = 0;
    virtual void ReportScore(std::int64_t score, std::string_view leaderboardId, Done done) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI(std::string_view leaderboardId) = 0;
};

} // namespace platform
