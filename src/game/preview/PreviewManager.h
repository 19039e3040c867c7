#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

// The upgrade popup's preview pages: a picture of an equipment line at a chosen level and
// the comparison with the level in use. Until they are built only the tutorial follows the
// pages.
class PreviewManager : public platform::Behaviour {
public:
    static PreviewManager* instance;

    // Opens the page of one line ("upgradeDrill" ... "upgradeCargo").
    void ShowPopup(const std::string& name);
    // The upgrade popup closes.
    void ShowOff();
    // Shows a line at a level: the page name, "_" and the level ("upgradeDrill_3").
    void ShowPreview(const std::string& name);

protected:
    void OnCreate() override;
};
