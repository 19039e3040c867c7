#include "ShellWorld.h"

#include "app/ShellLink.h"
#include "game/shell/UpgradeEffect.h"
#include "platform/scene/Scene.h"

void FakeGame::BuyUpgradeApply() {
    ++applies;
    applyFrame = time->FrameCount();
    applyScale = effect->m_fScale;
    applyAlpha = effect->backCA.a;
}

ShellWorld::ShellWorld(float fixedDt, GameManager* linkTo) : services(fixedDt), runner(services.Get()) {
    texts.SetTableTexts(AssetStore::Embedded());
    texts.LoadLanguage("English");
    TextManager::instance = &texts;
    GameDataManager::instance = &data;
    ShellGameLink::instance = &game;
    game.time = &services.time;
    runner.RegisterScene("Main", [this, linkTo](platform::Scene& scene) {
        ShellParents parents;
        parents.controllers = scene.CreateObject("controllers");
        parents.canvas = scene.CreateObject("canvas");
        parents.tipBar = scene.CreateObject("tipBar", parents.canvas);
        parents.tipBar->size = {900.0f, 40.0f};
        parents.factory = scene.CreateObject("factory");
        parents.factory->isWorldSpace = true;
        shell = BuildShellScene(scene, parents);
        if (linkTo) {
            LinkShell(scene, parents.controllers, *linkTo, shell);
        }
    });
    runner.LoadScene("Main");
    game.effect = shell.upgradeEffect;
}

ShellWorld::~ShellWorld() {
    TextManager::instance = nullptr;
    GameDataManager::instance = nullptr;
    ShellGameLink::instance = nullptr;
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
    services.audio.ClearRequests();
    return clips;
}
