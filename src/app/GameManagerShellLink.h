#pragma once

#include "game/shell/ShellGameLink.h"
#include "platform/scene/Behaviour.h"

// Answers the shell's controllers from the game controller and the data owner while the
// main scene lives.
class GameManagerShellLink : public platform::Behaviour, public ShellGameLink {
public:
    int GetNowPlanet() const override;
    int GetFactoryLv() const override;
    void BuyUpgradeApply() override;
    void Save() override;

protected:
    void OnCreate() override { ShellGameLink::instance = this; }
    void OnDestroy() override;
};
