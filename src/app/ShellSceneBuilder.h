#pragma once

class MainSceneCaptions;
class OpManager;
class SoundManager;
class TipManager;
class UpgradeEffect;
class WorkerGrpManager;

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

// Where the main scene puts the shell's pieces.
struct ShellParents {
    // The sound controller, made beforehand by BuildSoundManager.
    SoundManager* sound = nullptr;
    // The canvas-space layer the full-screen panels sit on, above the game's views.
    platform::SceneObject* canvas = nullptr;
    // The tip bar's frame; the tip label fills it.
    platform::SceneObject* tipBar = nullptr;
    // The world-space factory of the current planet; the workers walk in front of it.
    platform::SceneObject* factory = nullptr;
    // Writes fixed captions from the text table once it is loaded.
    MainSceneCaptions* captions = nullptr;
};

// What the main scene wires to its game controller.
struct ShellObjects {
    TipManager* tipManager = nullptr;
    SoundManager* soundManager = nullptr;
    OpManager* opManager = nullptr;
    // The opening panel (inactive); showing it starts the story.
    platform::SceneObject* Panel_Op = nullptr;
    UpgradeEffect* upgradeEffect = nullptr;
    // The celebration panel (inactive); showing it starts the celebration.
    platform::SceneObject* Panel_upgradeEff = nullptr;
    // Its object is hidden; the planet set-up shows it.
    WorkerGrpManager* workerGrpManager = nullptr;
};

// The sound controller and its players under `parent`. The main scene makes it before the
// data owner, whose creation step applies the saved mutes.
SoundManager* BuildSoundManager(platform::Scene& scene, platform::SceneObject* parent);

// Builds the tip bar, the opening panel, the celebration panel and the factory workers
// under the given parents, with their clips and bindings.
ShellObjects BuildShellScene(platform::Scene& scene, const ShellParents& parents);
