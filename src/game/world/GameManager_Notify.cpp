#include "game/labs/LabManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SocialManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TipManager.h"
#include "game/skills/SkillOneTouchManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneObject.h"

void GameManager::Effect(int idx) {
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(idx);
    }
}

void GameManager::History(int hKind, int mKind, double val) {
    if (LabManager::instance) {
        LabManager::instance->AddHistory(hKind, mKind, val);
    }
}

void GameManager::Unlock(int kind) {
    if (SocialManager::instance) {
        SocialManager::instance->UnlockAchievement(kind);
    }
}

void GameManager::EventTip(int idx) {
    if (TipManager::instance) {
        TipManager::instance->SetEventTip(idx);
    }
}

void GameManager::EventTipOFF(int idx) {
    if (TipManager::instance) {
        TipManager::instance->SetEventTipOFF(idx);
    }
}

void GameManager::QuestState(int kind) {
    if (QuestManager::instance) {
        QuestManager::instance->CheckQuestState_13_35(kind);
    }
}

bool GameManager::IsQuestTouchBlocked() {
    return QuestManager::instance && QuestManager::instance->IsTouchBlocked();
}

bool GameManager::IsOneSkillTouch() {
    return SkillOneTouchManager::instance && SkillOneTouchManager::instance->IsOneSkillTouch();
}

void GameManager::ShowStarRefineryBtn() {
    const QuestManager* quests = QuestManager::instance;
    if (!quests) {
        return;
    }
    if (quests->starRerineryBtn) {
        quests->starRerineryBtn->SetActive(true);
    }
    if (quests->starRerineryMark) {
        quests->starRerineryMark->SetActive(false);
    }
}
