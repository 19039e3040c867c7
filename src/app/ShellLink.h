#pragma once

#include "app/ShellSceneBuilder.h"

class GameManager;

// Connects the game controller and the shell both ways: the panels it shows, its calls into
// the tips, sound and workers, and the shell's questions back to it (answered by an object
// made under `controllers`).
void LinkShell(platform::Scene& scene, platform::SceneObject* controllers, GameManager& game,
               const ShellObjects& shell);
