#pragma once

#include <string>
#include <vector>

#include "app/ShellSceneBuilder.h"
#include "game/data/AssetStore.h"
#include "game/data/GameDataManager.h"
#include "game/data/TextManager.h"
#include "game/shell/ShellGameLink.h"
#include "platform/scene/SceneRunner.h"
#include "support/TestServices.h"

class GameManager;
class UpgradeEffect;

// Stands in for the game controller: answers the planet and factory level, and records
// the purchase being applied and the saves.
class FakeGame : public ShellGameLink {
public:
    int GetNowPlanet() const override { return planet; }
    int GetFactoryLv() const override { return factoryLv; }
    void BuyUpgradeApply() override;
    void Save() override { ++saves; }

    int planet = 0;
    int factoryLv = 0;
    int saves = 0;
    int applies = 0;
    // The frame of the last apply and the front picture's scale and alpha at that moment.
    long long applyFrame = 0;
    float applyScale = 0.0f;
    float applyAlpha = 1.0f;
    const platform::FrameTime* time = nullptr;
    const UpgradeEffect* effect = nullptr;
};

// The shell's pieces built headless under stand-in parents, with the shipped texts, a new
// game record and the fake game controller.
class ShellWorld {
public:
    // With `linkTo`, the shell is linked to that game controller as the main scene does,
    // and the fake answers nothing.
    explicit ShellWorld(float fixedDt = TestServices::DEFAULT_DT, GameManager* linkTo = nullptr);
    ~ShellWorld();
    ShellWorld(const ShellWorld&) = delete;
    ShellWorld& operator=(const ShellWorld&) = delete;

    void Step(int frames = 1);
    const std::string& Text(int idx) const { return texts.GetTextValue(idx); }
    // Clips asked for since the last call, in order.
    std::vector<std::string> TakeSounds();

    TestServices services;
    TextManager texts;
    GameDataManager data;
    FakeGame game;
    platform::SceneRunner runner;
    ShellObjects shell;
};
