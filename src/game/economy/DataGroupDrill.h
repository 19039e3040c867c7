#pragma once

#include <limits>
#include <vector>

#include "game/data/NumberStyle.h"

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

// One row of an upgrade shop list: the view elements that show one level, filled by the
// scene builder. A null element is skipped.
struct DataGroupDrill {
    platform::Text* title = nullptr;
    platform::Image* imgBuyBtn = nullptr;
    platform::SceneObject* imgSelect = nullptr;
    platform::Text* textBuyEquip = nullptr;
    std::vector<platform::Image*> icon;
    std::vector<platform::Text*> textMineraCnt;
    platform::SceneObject* iconGold = nullptr;
    platform::Text* textBuyCost = nullptr;
    platform::Text* textOpenInfo = nullptr;
    platform::Text* textOpenInfoTitle = nullptr;
    platform::Text* textUpgradeComplete = nullptr;

    // The amounts the price and count labels were last written from, and in which number
    // style, so that a list rewritten every frame formats a number only when it changed.
    static constexpr double NOT_SHOWN = std::numeric_limits<double>::quiet_NaN();
    double m_dShownCost = NOT_SHOWN;
    std::vector<double> arShownCnt;
    NumberStyle m_shownStyle = NumberStyle::Short;
};
