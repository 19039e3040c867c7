#include "game/world/GameManager.h"

// The rules of the random events (rain, breakdowns, cubes, UFO, hero, free stars), the
// settings, the shake and the touch effects belong to their own controllers, which fill
// these in; until then the frame runs them as steps that change nothing.

void GameManager::CheckCubeTime() {}
void GameManager::CheckRepairTime() {}
void GameManager::CheckTimeUFO() {}
void GameManager::CheckTimeHero() {}
void GameManager::CheckRainTime() {}
void GameManager::CheckTilt() {}
void GameManager::CheckFreeStarTime() {}
void GameManager::CheckTouchEff() {}
void GameManager::CheckRain() {}
void GameManager::CheckCube() {}
void GameManager::CheckRepair() {}
void GameManager::CheckUFO() {}
void GameManager::SetCubeOFF() {}
void GameManager::SetLab11Icon() {}
void GameManager::ShowOffUFO() {}
void GameManager::ShowOffHero() {}
void GameManager::CheckShowCannon() {}
void GameManager::SetVib() {}
void GameManager::SetGameSetingIcon() {}
void GameManager::CheckUnlockAchievement(int /*aKind*/, int /*max*/) {}
