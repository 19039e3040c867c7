#include "game/quests/SocialManager.h"

SocialManager* SocialManager::instance = nullptr;

void SocialManager::OnCreate() {
    RegisterInstance(instance);
}

void SocialManager::UnlockAchievement(int kind) {
    m_iNowAchievementNum = kind;
}

void SocialManager::ShowAchievementUI() {}

void SocialManager::ReportScore(std::int64_t /*score*/) {}

void SocialManager::ShowLeaderboardUI() {}
