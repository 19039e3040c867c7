#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/Behaviour.h"

// The achievements and the leaderboard on the game-services platform: signs the player in,
// reports progress by achievement number, records in the record which ones the platform
// confirmed, reports the leaderboard score and opens the platform's two views. Its object
// outlives scene changes.
class SocialManager : public platform::Behaviour {
public:
    static constexpr int ALARM_SERVICE_FAILED = 1278;

    static SocialManager* instance;

    // The number of the most recent achievement report; -1 before the first.
    int m_iNowAchievementNum = -1;

    void SignIn();
    void SingOut();
    // Reports the progress of achievement `kind`.
    void UnlockAchievement(int kind);
    // The platform's answer to a report of achievement `kind` made with the entry at
    // `reportedValue`.
    void CheckUnlockAchievement(bool isSuccess, int kind, int reportedValue);
    void ShowAchievementUI();
    void ReportScore(std::int64_t score);
    void ShowLeaderboardUI();
    // The id of achievement `kind` (the empty id outside 0..36), and of the leaderboard.
    std::string AchievementId(int kind) const;
    std::string LeaderboardId() const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    // Runs `action` with this controller if it still lives when the answer arrives.
    template <class Fn> auto WhileAlive(Fn action);
    static void AlarmServiceFailed();

    std::shared_ptr<SocialManager*> m_self = std::make_shared<SocialManager*>(this);
};
