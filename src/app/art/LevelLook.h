#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

// Shows a part's level on its picture: each frame the owner's sprite becomes
// "<base>/<n>", n being the highest animator layer with a weight of at least one half
// (0 when none is), so level n shows as layer n whichever way the layers are weighted.
class LevelLook : public platform::Behaviour {
public:
    std::string_view Kind() const override { return "LevelLook"; }

    std::string base;

    // The level the animator's layers show now.
    int ShownLevel() const;

protected:
    void OnFrame() override;

private:
    // The level the picture shows; -1 before the first frame. The picture is swapped only
    // when the level changes.
    int m_iShownLevel = -1;
};
