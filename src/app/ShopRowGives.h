#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace platform {
class Text;
}

// Writes on each row of one shop list what its level gives ("Drill power 9"), read from
// the line's table and written as the upgrade preview writes it. It lives on the list's
// page: the rows are written when the page is shown and again when the planet changes
// (the factory and depot rows are the planet's own).
class ShopRowGives : public platform::Behaviour {
public:
    // The line, 0 drill .. 4 cargo, and row i's label (row i shows level i + 1).
    int kind = 0;
    std::vector<platform::Text*> rows;

    // Text number of the line's "gives" sentence, with the rating in place of its "%s".
    static constexpr int FIRST_TEXT = 1803;

    std::string_view Kind() const override { return "ShopRowGives"; }

protected:
    void OnEnable() override { Write(); }
    void OnFrame() override;

private:
    void Write();
    int m_iPlanet = -1;
};
