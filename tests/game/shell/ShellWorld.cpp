/*
 * Sets up the shell scene for tests and steps it frame by frame. The constructor publishes the
 * world's own texts, data and game controller as the static instances, then loads a scene whose
 * builder fills `shell`.
 */
#include "ShellWorld.h"

#include "platform/scene/Scene.h"

// The runner is built from the services, so they must stay declared before it.
ShellWorld::ShellWorld(float fixedDt) : services(fixedDt), runner(services.Get()) {
    texts.SetTableTexts(AssetStore::Embedded());
    texts.LoadLanguage("English");
    TextManager::instance = &texts;
    // Set before the scene loads, so that saves land in the temporary folder.
    data.dataFolder = m_folder.Path();
    GameDataManager::instance = &data;
    GameManager::instance = &game;
    runner.RegisterScene("Main", [this](platform::Scene& scene) {
        ShellParents parents;
        parents.sound = BuildSoundManager(scene, scene.CreateObject("controllers"));
        parents.canvas = scene.CreateObject("canvas");
        parents.tipBar = scene.CreateObject("tipBar", parents.canvas);
        parents.tipBar->size = {900.0f, 40.0f};
        parents.factory = scene.CreateObject("factory");
        parents.factory->isWorldSpace = true;
        shell = BuildShellScene(scene, parents);
    });
    runner.LoadScene("Main");
}

// The instances point at members, so they are cleared before those go. The runner is destroyed
// after this body and finds them null.
ShellWorld::~ShellWorld() {
    TextManager::instance = nullptr;
    GameDataManager::instance = nullptr;
    GameManager::instance = nullptr;
}

void ShellWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        services.BeginInput();
        runner.StepFrame(services.time.FixedDelta().value_or(TestServices::DEFAULT_DT));
        services.AdvanceClock();
    }
}

std::vector<std::string> ShellWorld::TakeSounds() {
    std::vector<std::string> clips;
    for (const auto& request : services.audio.Requests()) {
        clips.push_back(request.clip);
    }
    // Emptied after copying, so the next call returns only newer clips.
    services.audio.ClearRequests();
    return clips;
}

bool ShellWorld::IsSaved() const {
    return std::filesystem::exists(m_folder / "savedGames.gd");
}
