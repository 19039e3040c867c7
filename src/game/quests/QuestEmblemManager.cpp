/*
 * Each handler passes an animation's end on to QuestManager and drops the event when no instance
 * is registered.
 */
#include "game/quests/QuestEmblemManager.h"

#include "game/quests/QuestManager.h"

void QuestEmblemManager::SetEmbleEnd() {
    if (QuestManager::instance) {
        QuestManager::instance->SetEmableEnd(questBtnIdx);
    }
}

void QuestEmblemManager::SetEmbleNumberEnd() {
    if (QuestManager::instance) {
        QuestManager::instance->SetEmbleNumberEnd();
    }
}
