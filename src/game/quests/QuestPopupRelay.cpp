/*
 * Passes the popup's closing on to the quest manager while one exists.
 */
#include "game/quests/QuestPopupRelay.h"

#include "game/quests/QuestManager.h"

void QuestPopupRelay::OnDisable() {
    if (QuestManager::instance) {
        QuestManager::instance->FinishRewardShow();
    }
}
