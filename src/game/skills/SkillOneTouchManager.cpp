#include "game/skills/SkillOneTouchManager.h"

SkillOneTouchManager* SkillOneTouchManager::instance = nullptr;

void SkillOneTouchManager::OnCreate() {
    RegisterInstance(instance);
}

void SkillOneTouchManager::OneSkillAplye() {}

bool SkillOneTouchManager::IsOneSkillTouch() const {
    return false;
}
