#pragma once

#include <string>
#include <vector>

#include "app/ShellSceneBuilder.h"
#include "game/data/AssetStore.h"
#include "game/data/GameDataManager.h"
#include "game/data/TextManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneRunner.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

// The shell's pieces built headless under stand-in parents, with the shipped texts, a new
// game record saved to a temp folder, and a game controller that is not in the scene: set
// its planet and factory level, and the shell reads them as from the running game.
class ShellWorld {
    TempFolder m_folder;

public:
    explicit ShellWorld(float fixedDt = TestServices::DEFAULT_DT);
    ~ShellWorld();
    ShellWorld(const ShellWorld&) = delete;
    ShellWorld& operator=(const ShellWorld&) = delete;

    void Step(int frames = 1);
    const std::string& Text(int idx) const { return texts.GetTextValue(idx); }
    // Clips asked for since the last call, in order.
    std::vector<std::string> TakeSounds();
    // The record has been written to the save file.
    bool IsSaved() const;

    TestServices services;
    TextManager texts;
    GameDataManager data;
    GameManager game;
    platform::SceneRunner runner;
    ShellObjects shell;
};
