#pragma once

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace platform {
class SceneObject;
class Text;
} // namespace platform

// The help popup's nine pages, turned with a left and a right arrow that wrap around. The
// labels are written once, from the text table and (page 7) the mineral prices.
class HelpManager : public platform::Behaviour {
public:
    static HelpManager* instance;

    platform::Text* textTitle = nullptr;
    platform::Text* textPage = nullptr;
    std::vector<platform::SceneObject*> helpPages;
    std::vector<platform::Text*> textHelp_0;
    std::vector<platform::Text*> textHelp_1;
    std::vector<platform::Text*> textHelp_2;
    std::vector<platform::Text*> textHelp_3;
    std::vector<platform::Text*> textHelp_4;
    std::vector<platform::Text*> textHelp_5;
    std::vector<platform::Text*> textHelp_6;
    std::vector<platform::Text*> textHelp_7;
    std::vector<platform::Text*> textHelp_8;
    int m_iPage = 0;
    std::string sb;

    // Writes every label; the text controller calls it once its table is loaded.
    void SetHelpText();
    // Opens the help at its first page.
    void ShowHelp();
    // Shows page mPage (0..8).
    void SetPage(int mPage);
    // The arrows.
    void OnClickLeft();
    void OnClickRight();

protected:
    void OnCreate() override;

private:
    std::vector<platform::Text*>* PageLabels(int page);
};
