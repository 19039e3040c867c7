#pragma once

#include "platform/scene/Behaviour.h"

// The help popup's pages. Until they are built the popup shows only its frame.
class HelpManager : public platform::Behaviour {
public:
    static HelpManager* instance;

    // Opens the help at its first page.
    void ShowHelp();

protected:
    void OnCreate() override;
};
