#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace platform {
class LocalSocialPlatform;
class Scene;
class SceneObject;
class Text;
} // namespace platform

// The desktop game-services platform's two views, drawn by the game: every achievement
// with its title, description, best progress and the date it was unlocked, and the
// player's best leaderboard scores. Opened when the platform is asked to show a view.
class SocialViews : public platform::Behaviour {
public:
    static constexpr int ROW_HEIGHT = 64;

    // Builds the views under `parent` (drawn above the popups) when the platform is the
    // desktop's own; nothing otherwise.
    static void Attach(platform::Scene& scene, platform::SceneObject* parent);

protected:
    void OnFrame() override;

private:
    struct AchievementRow {
        platform::Text* title;
        platform::Text* info;
        platform::Text* progress;
    };
    void ShowAchievements();
    void ShowLeaderboard(const std::string& leaderboardId);
    void Close();
    // A universal time as the player's local date and time.
    std::string LocalDate(std::chrono::sys_seconds utc) const;

    platform::LocalSocialPlatform* m_platform = nullptr;
    platform::SceneObject* m_panel = nullptr;
    platform::SceneObject* m_achievements = nullptr;
    platform::SceneObject* m_leaderboard = nullptr;
    platform::Text* m_title = nullptr;
    std::vector<AchievementRow> m_rows;
    std::vector<platform::Text*> m_scores;
    platform::Text* m_noScores = nullptr;
    platform::Text* m_subtitle = nullptr;
    platform::Text* m_pointsNote = nullptr;
};
