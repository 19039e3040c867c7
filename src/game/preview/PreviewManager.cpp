#include "game/preview/PreviewManager.h"

#include "game/shell/TutorialManager.h"

PreviewManager* PreviewManager::instance = nullptr;

void PreviewManager::OnCreate() {
    RegisterInstance(instance);
}

void PreviewManager::ShowPopup(const std::string& name) {
    // The drill, factory and cargo pages lead the tutorial on.
    TutorialManager* tutorial = TutorialManager::instance;
    if (!tutorial) {
        return;
    }
    if (name == "upgradeDrill") {
        tutorial->SetStep(3);
    } else if (name == "upgradeFactory") {
        tutorial->SetStep(5);
    } else if (name == "upgradeCargo") {
        tutorial->SetStep(7);
    }
}

void PreviewManager::ShowOff() {}

void PreviewManager::ShowPreview(const std::string& /*name*/) {}
