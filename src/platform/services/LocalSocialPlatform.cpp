/*
 * Stands in for an online game service by keeping achievements and scores in a SocialProfile and
 * queuing results on ServiceAnswers. Authenticate must have succeeded before reports are accepted
 * or views open. An accepted report goes into the profile, then to disk through Store, and Answer
 * passes the outcome back later. View requests wait in m_viewRequest until the game takes them.
 */
#include "platform/services/LocalSocialPlatform.h"

#include <array>
#include <chrono>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/services/ServiceAnswers.h"

namespace platform {

namespace {

constexpr std::array<std::pair<std::string_view, LocalSocialPlatform::Mode>, 4> MODE_NAMES{{
    {"ok", LocalSocialPlatform::Mode::Ok},
    {"fail", LocalSocialPlatform::Mode::Fail},
    {"signed-out", LocalSocialPlatform::Mode::SignedOut},
    {"sign-in-fails", LocalSocialPlatform::Mode::SignInFails},
}};

} // namespace

std::optional<LocalSocialPlatform::Mode> LocalSocialPlatform::ParseMode(std::string_view name) {
    for (const auto& [text, mode] : MODE_NAMES) {
        if (text == name) {
            return mode;
        }
    }
    return std::nullopt;
}

LocalSocialPlatform::LocalSocialPlatform(ServiceAnswers& answers, const Clock& clock, Log& log, Mode mode,
                                         std::filesystem::path profilePath)
    : m_answers(answers), m_clock(clock), m_log(log), m_mode(mode), m_profilePath(std::move(profilePath)),
      m_profile(m_profilePath.empty() ? SocialProfile{} : SocialProfile::Load(m_profilePath)),
      m_self(std::make_shared<LocalSocialPlatform*>(this)) {}

LocalSocialPlatform::~LocalSocialPlatform() = default;

std::optional<LocalSocialPlatform::ViewRequest> LocalSocialPlatform::TakeViewRequest() {
    // Taking the request empties the slot, so each one is handed out once.
    return std::exchange(m_viewRequest, std::nullopt);
}

void LocalSocialPlatform::Initialize(const ClientConfig& clientConfig) {
    config = clientConfig;
}

void LocalSocialPlatform::Authenticate(Done done) {
    ++authenticateCount;
    // The count has already been raised, so in SignedOut mode the first call tests 1 > 1 and
    // fails, and the second tests 2 > 1 and succeeds.
    const bool isSuccess = m_mode == Mode::SignInFails ? false
                           : m_mode == Mode::SignedOut ? authenticateCount > 1
                                                       : true;
    m_answers.Post([self = std::weak_ptr(m_self), done = std::move(done), isSuccess] {
        if (self.expired()) {
            return;
        }
        LocalSocialPlatform& platform = **self.lock();
        // The state changes when the answer falls due, and before `done` runs, so the callback
        // already sees the new IsAuthenticated.
        platform.isAuthenticated = isSuccess;
        platform.Debug(isSuccess ? "signed in" : "sign-in failed");
        if (done) {
            done(isSuccess);
        }
    });
}

void LocalSocialPlatform::SignOut() {
    // Takes effect at once, unlike signing in.
    isAuthenticated = false;
    Debug("signed out");
}

void LocalSocialPlatform::ReportProgress(std::string_view achievementId, double percent, Done done) {
    // A refused report leaves the profile untouched but is still answered, with false.
    bool isSuccess = AcceptsReports();
    if (isSuccess) {
        m_profile.RecordProgress(achievementId, percent,
                                 std::chrono::floor<std::chrono::seconds>(m_clock.UtcNow()));
        // Written at every accepted report, so one that failed to reach the disk is retried.
        isSuccess = Store();
    }
    Debug("progress " + std::string(achievementId) + " " + std::to_string(percent) +
          (isSuccess ? " kept" : " refused"));
    Answer(std::move(done), isSuccess);
}

void LocalSocialPlatform::ReportScore(std::int64_t score, std::string_view leaderboardId, Done done) {
    bool isSuccess = AcceptsReports();
    if (isSuccess) {
        m_profile.RecordScore(leaderboardId, score,
                              std::chrono::floor<std::chrono::seconds>(m_clock.UtcNow()));
        // When saving fails the caller is told false, although the score has already been given to
        // the profile in memory.
        isSuccess = Store();
    }
    Debug("score " + std::to_string(score) + " on " + std::string(leaderboardId) +
          (isSuccess ? " kept" : " refused"));
    Answer(std::move(done), isSuccess);
}

void LocalSocialPlatform::ShowAchievementsUI() {
    // Like a real platform, the views open only for a signed-in player.
    if (isAuthenticated) {
        // There is a single slot, so a newer request replaces one the game has not yet taken.
        m_viewRequest = ViewRequest{View::Achievements, {}};
    }
}

void LocalSocialPlatform::ShowLeaderboardUI(std::string_view leaderboardId) {
    if (isAuthenticated) {
        m_viewRequest = ViewRequest{View::Leaderboard, std::string(leaderboardId)};
    }
}

void LocalSocialPlatform::Answer(Done done, bool isSuccess) {
    m_answers.Post([self = std::weak_ptr(m_self), done = std::move(done), isSuccess] {
        // The weak token drops the answer if the platform is gone, and an unset `done` is skipped.
        if (!self.expired() && done) {
            done(isSuccess);
        }
    });
}

bool LocalSocialPlatform::Store() {
    // With no file to write, keeping the profile in memory counts as success.
    if (m_profilePath.empty()) {
        return true;
    }
    std::string error;
    if (!m_profile.Save(m_profilePath, error)) {
        // Written straight to the log, so a save error shows even when debug logging is off.
        m_log.Write("game services: " + error);
        return false;
    }
    return true;
}

void LocalSocialPlatform::Debug(std::string_view line) const {
    if (isDebugLog) {
        m_log.Write("game services: " + std::string(line));
    }
}

} // namespace platform
