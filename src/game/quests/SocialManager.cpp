/*
 * Links the achievement entries in the record to the platform's achievements and leaderboard. The
 * first frame configures the platform and signs in. UnlockAchievement then sends an entry's
 * progress, and the answer returns through CheckUnlockAchievement, which marks the entry and
 * saves. Answers arrive later, so the callbacks that need this object reach it through WhileAlive.
 */
#include "game/quests/SocialManager.h"

#include "game/data/GameDataManager.h"
#include "game/quests/AchievementTable.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "platform/core/Services.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/SocialPlatform.h"
#include "platform/storage/SettingsStore.h"

SocialManager* SocialManager::instance = nullptr;

// Wraps an action for a later answer. The callback holds only a weak reference to m_self, which
// dies with this object, so lock then fails and the answer is dropped. The shared value is itself
// a pointer to the manager, hence the double dereference.
template <class Fn> auto SocialManager::WhileAlive(Fn action) {
    return [self = std::weak_ptr<SocialManager*>(m_self), action = std::move(action)](bool isSuccess) {
        if (const auto live = self.lock()) {
            action(**live, isSuccess);
        }
    };
}

void SocialManager::OnCreate() {
    RegisterInstance(instance);
    Owner().GetScene().KeepAcrossScenes(&Owner());
}

void SocialManager::OnFirstFrame() {
    platform::SocialPlatform& social = *GetServices().social;
    // The settings go in before Activate, and signing in comes last, once the platform is set up.
    social.Initialize({.isEmailRequested = true,
                       .isServerAuthCodeRequested = true,
                       .isRefreshTokenForced = false,
                       .isIdTokenRequested = true});
    social.SetDebugLog(true);
    social.Activate();
    SignIn();
}

void SocialManager::SignIn() {
    // A failed sign-in at start is ignored: the game runs without the platform.
    GetServices().social->Authenticate({});
}

void SocialManager::SingOut() {
    GetServices().social->SignOut();
}

std::string SocialManager::AchievementId(int kind) const {
    if (kind < 0 || kind >= AchievementTable::COUNT) {
        return {};
    }
    const std::string_view name = AchievementTable::Entries()[kind].name;
    // The table's name is both the key looked up in the settings and the fallback, so without a
    // stored id the name itself is used.
    return GetServices().settings->GetString(name, name);
}

std::string SocialManager::LeaderboardId() const {
    return GetServices().settings->GetString(AchievementTable::LEADERBOARD, AchievementTable::LEADERBOARD);
}

void SocialManager::UnlockAchievement(int kind) {
    m_iNowAchievementNum = kind;
    const bool isEntry = kind >= 0 && kind < AchievementTable::COUNT;
    // The value is fixed at the time of the report and travels with the callback. With a maximum
    // of 100, a report made at 99 leaves the entry alone even if it has reached 100 when the
    // answer arrives. A kind outside the table reads no entry and reports from 0.
    const int value = isEntry ? GameDataManager::instance->gameData.m_iAchievement[kind] : 0;
    GetServices().social->ReportProgress(AchievementId(kind), AchievementTable::Percent(kind, value),
                                         WhileAlive([kind, value](SocialManager& self, bool isSuccess) {
                                             self.CheckUnlockAchievement(isSuccess, kind, value);
                                         }));
}

void SocialManager::CheckUnlockAchievement(bool isSuccess, int kind, int reportedValue) {
    // The record's owner is tested again because it may be gone by the time the answer comes.
    if (!isSuccess || kind < 0 || kind >= AchievementTable::COUNT || !GameDataManager::instance) {
        return;
    }
    GameDataManager& owner = *GameDataManager::instance;
    int& entry = owner.gameData.m_iAchievement[kind];
    if (AchievementTable::IsCounted(kind)) {
        // Only a report made at the maximum completes it; a late answer to an earlier count
        // leaves the entry to the report that carries the maximum.
        if (reportedValue >= AchievementTable::Entries()[kind].max) {
            // Marks a counted achievement as confirmed. TakeReward tests for a value of at least 0
            // before counting again, so -1 also ends its reports.
            entry = -1;
        }
    } else {
        // An achievement without a count needs only one successful report, whatever value was
        // sent.
        entry = 1;
    }
    owner.Save();
}

void SocialManager::ShowAchievementUI() {
    platform::SocialPlatform& social = *GetServices().social;
    if (!social.IsAuthenticated()) {
        social.Authenticate(WhileAlive([](SocialManager& self, bool isSuccess) {
            if (isSuccess) {
                self.GetServices().social->ShowAchievementsUI();
            } else {
                AlarmServiceFailed();
            }
        }));
    }
    social.ShowAchievementsUI();
}

void SocialManager::ReportScore(std::int64_t score) {
    // This callback uses only the static alarm function and captures nothing, so it does not need
    // WhileAlive.
    GetServices().social->ReportScore(score, LeaderboardId(), [](bool isSuccess) {
        if (!isSuccess) {
            AlarmServiceFailed();
        }
    });
}

void SocialManager::ShowLeaderboardUI() {
    platform::SocialPlatform& social = *GetServices().social;
    const std::string board = LeaderboardId();
    if (!social.IsAuthenticated()) {
        // The board id is copied into the callback, which can run after this function and its
        // local string are gone.
        social.Authenticate(WhileAlive([board](SocialManager& self, bool isSuccess) {
            if (isSuccess) {
                self.GetServices().social->ShowLeaderboardUI(board);
            } else {
                AlarmServiceFailed();
            }
        }));
    }
    social.ShowLeaderboardUI(board);
}

void SocialManager::AlarmServiceFailed() {
    // Failures can be reported when no game manager exists; the alarm is then skipped.
    if (GameManager::instance) {
        GameManager::instance->ShowAlarm(ALARM_SERVICE_FAILED);
    }
}
