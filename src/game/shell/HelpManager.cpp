#include "game/shell/HelpManager.h"

HelpManager* HelpManager::instance = nullptr;

void HelpManager::OnCreate() {
    RegisterInstance(instance);
}

void HelpManager::ShowHelp() {}
