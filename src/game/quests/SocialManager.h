#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"

// The achievements and the leaderboard on the game-services platform. Until it is built
// nothing is reported and no view opens.
class SocialManager : public platform::Behaviour {
public:
    static SocialManager* instance;

    // The number of the most recent achievement report; -1 before the first.
    int m_iNowAchievementNum = -1;

    // Reports the progress of achievement `kind`.
    void UnlockAchievement(int kind);
    void ShowAchievementUI();
    void ReportScore(std::int64_t score);
    void ShowLeaderboardUI();

protected:
    void OnCreate() override;
};
