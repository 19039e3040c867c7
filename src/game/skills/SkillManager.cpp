#include "game/skills/SkillManager.h"

SkillManager* SkillManager::instance = nullptr;

void SkillManager::OnCreate() {
    RegisterInstance(instance);
}
