#include "game/shell/TitleManager.h"

TitleManager* TitleManager::instance = nullptr;

void TitleManager::OnCreate() {
    RegisterInstance(instance);
}
