/*
 * Times two pieces of the game shell: filling a clip bank with the game's sounds, and stepping a
 * scene that holds little besides the shell's objects. The frame benchmark provides the text and
 * data managers itself, setting their shared instance pointers before the scene loads and clearing
 * them at the end. Building the scene hands back the shell's objects, and through these the
 * benchmark switches the workers on or off once a first frame has run.
 */
#include <benchmark/benchmark.h>

#include "app/ShellSceneBuilder.h"
#include "app/SoundBank.h"
#include "game/data/AssetStore.h"
#include "game/data/GameDataManager.h"
#include "game/data/TextManager.h"
#include "game/shell/WorkerGrpManager.h"
#include "platform/audio/ClipBank.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRunner.h"
#include "support/TestServices.h"

namespace {

// Start-up: every game sound synthesised and registered.
void BM_SoundBankRegister(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh bank for each iteration, so every registration starts from empty.
        platform::ClipBank clips;
        SoundBank::Register(clips);
        benchmark::DoNotOptimize(clips.Find(SoundBank::BgmId(0)));
    }
}
BENCHMARK(BM_SoundBankRegister)->Unit(benchmark::kMillisecond);

// One frame of the shell alone: the tip timer, six walking workers and their animators.
void BM_ShellFrameSixWorkers(benchmark::State& state) {
    TestServices services;
    TextManager texts;
    texts.SetTableTexts(AssetStore::Embedded());
    texts.LoadLanguage("English");
    TextManager::instance = &texts;
    GameDataManager data;
    // These pointers refer to locals of this function, so they have to be reset before it returns.
    GameDataManager::instance = &data;
    platform::SceneRunner runner(services.Get());
    ShellObjects shell;
    // The builder fills shell through the reference, so its members can be used once the scene has
    // been loaded.
    runner.RegisterScene("Main", [&shell](platform::Scene& scene) {
        ShellParents parents;
        parents.sound = BuildSoundManager(scene, scene.CreateObject("controllers"));
        parents.canvas = scene.CreateObject("canvas");
        parents.tipBar = scene.CreateObject("tipBar", parents.canvas);
        parents.factory = scene.CreateObject("factory");
        // The factory stands in world space, unlike the tip bar, which is created under the
        // canvas.
        parents.factory->isWorldSpace = true;
        shell = BuildShellScene(scene, parents);
    });
    runner.LoadScene("Main");
    runner.StepFrame(TestServices::DEFAULT_DT);
    // Six workers: what a factory at level 35 shows (no game controller here, so set directly).
    shell.workerGrpManager->Owner().SetActive(true);
    for (WorkerManager* worker : shell.workerGrpManager->workerManger) {
        // Argument 0 leaves the workers inactive as a baseline and 1 activates them, so the
        // difference between the two results is the cost of the workers.
        worker->Owner().SetActive(state.range(0) != 0);
    }
    for (auto _ : state) {
        services.BeginInput();
        runner.StepFrame(TestServices::DEFAULT_DT);
    }
    TextManager::instance = nullptr;
    GameDataManager::instance = nullptr;
}
BENCHMARK(BM_ShellFrameSixWorkers)->Arg(0)->Arg(1);

} // namespace
