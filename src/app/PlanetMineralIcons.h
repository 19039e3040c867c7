#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace platform {
class SceneObject;
}

// Shows under each planet of the planet-move popup the minerals its ground yields: those
// with a chance in any depth band of the planet's table, in mineral order, centred in a row.
// Read once the tables are loaded, so any content shows what it holds.
class PlanetMineralIcons : public platform::Behaviour {
public:
    static constexpr float ICON = 26.0f;
    static constexpr float GAP = 4.0f;

    // icons[p][m]: the (hidden) icon of mineral m in planet p's group.
    std::vector<std::vector<platform::SceneObject*>> icons;

    std::string_view Kind() const override { return "PlanetMineralIcons"; }

protected:
    void OnFirstFrame() override;
};
