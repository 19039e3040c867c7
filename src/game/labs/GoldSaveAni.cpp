/*
 * Forwards the call to the lab controller, if there is one.
 */
#include "game/labs/GoldSaveAni.h"

#include "game/labs/LabManager.h"

void GoldSaveAni::GetSaveGold() {
    if (LabManager::instance) {
        LabManager::instance->GetSaveGold();
    }
}
