#pragma once

#include "platform/scene/Behaviour.h"

// The title scene: the title picture, the start prompt and the load of the main scene.
// Until that scene is built the game starts in the main scene.
class TitleManager : public platform::Behaviour {
public:
    static TitleManager* instance;

protected:
    void OnCreate() override;
};
