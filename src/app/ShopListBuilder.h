#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/GameDataManager.h"

namespace platform {
class Scene;
class SceneObject;
class ScrollContent;
} // namespace platform

// Lays out the upgrade shop lists: one scrolling list per equipment line inside a page
// rectangle that the upgrade popup places, one row per level, every element a scene object
// named after its field ("drill[3].textBuyCost", "factory[0].icon[2]").
class ShopListBuilder {
public:
    static constexpr float ROW_WIDTH = 760.0f;
    static constexpr float ROW_HEIGHT = 154.49994f;
    static constexpr float ROW_GAP = 4.0f;

    // Builds list `name` of `rows` rows under `page`, which becomes the list's scroll view: a
    // content object "<name>.content" that scrolls within the page (handed back through
    // `content`), the rows below it.
    static std::vector<DataGroupDrill> BuildList(platform::Scene& scene, platform::SceneObject& page,
                                                 std::string_view name, int rows,
                                                 platform::ScrollContent** content = nullptr);

    // The five lists under their pages (drill, power, engine, factory, cargo), handed to the
    // data owner together with the mineral icon sprites; returns their scrolled contents.
    static std::array<platform::ScrollContent*, 5>
    Build(platform::Scene& scene, const std::array<platform::SceneObject*, 5>& pages, GameDataManager& data);

    // Sprite id of the icon of mineral kind `kind`.
    static std::string MineralSprite(int kind);
};
