#include "game/quests/QuestEmblemManager.h"

void QuestEmblemManager::SetEmbleEnd() {}

void QuestEmblemManager::SetEmbleNumberEnd() {}
