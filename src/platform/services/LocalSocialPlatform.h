#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/SocialPlatform.h"
#include "platform/services/SocialProfile.h"

namespace platform {

class Clock;
class Log;
class ServiceAnswers;

// The desktop's game-services platform: a local player whose progress and best scores are
// kept in a profile file. Its two views are drawn by the game, which takes the requests to
// open them. The modes other than Ok script the platform's failures for tests and checks.
class LocalSocialPlatform : public SocialPlatform {
public:
    enum class Mode {
        Ok,          // signs in, keeps every report
        Fail,        // signs in, refuses every report
        SignedOut,   // the player declines the first sign-in; later ones succeed
        SignInFails, // every sign-in fails
    };
    static std::optional<Mode> ParseMode(std::string_view name);

    enum class View { Achievements, Leaderboard };
    struct ViewRequest {
        View view;
        std::string leaderboardId;
    };

    // An empty profile path keeps the profile in memory only.
    LocalSocialPlatform(ServiceAnswers& answers, const Clock& clock, Log& log, Mode mode,
                        std::filesystem::path profilePath);
    ~LocalSocialPlatform() override;

    Mode GetMode() const { return m_mode; }
    const SocialProfile& Profile() const { return m_profile; }
    // The view the game was asked to open since it last looked, if any.
    std::optional<ViewRequest> TakeViewRequest();

    // What the game asked for, for tests.
    std::optional<ClientConfig> config;
    bool isDebugLog = false;
    bool isActive = false;
    int authenticateCount = 0;

    void Initialize(const ClientConfig& clientConfig) override;
    void SetDebugLog(bool isOn) override { isDebugLog = isOn; }
    void Activate() override { isActive = true; }
    void Authenticate(Done done) override;
    bool IsAuthenticated() const override { return isAuthenticated; }
    void SignOut() override;
    void ReportProgress(std::string_view achievementId, double percent, Done done) override;
    void ReportScore(std::int64_t score, std::string_view leaderboardId, Done done) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI(std::string_view leaderboardId) override;

private:
    // Calls `done` with the result on the next frame, if this platform still exists.
    void Answer(Done done, bool isSuccess);
    bool AcceptsReports() const { return isAuthenticated && m_mode != Mode::Fail; }
    bool Store();
    void Debug(std::string_view line) const;

    ServiceAnswers& m_answers;
    const Clock& m_clock;
    Log& m_log;
    Mode m_mode;
    std::filesystem::path m_profilePath;
    SocialProfile m_profile;
    bool isAuthenticated = false;
    std::optional<ViewRequest> m_viewRequest;
    std::shared_ptr<LocalSocialPlatform*> m_self;
};

} // namespace platform
