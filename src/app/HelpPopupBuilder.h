#pragma once

class HelpManager;
class MainSceneLayout;

namespace platform {
class SceneObject;
class Text;
} // namespace platform

// The help popup: its nine pages with their labels, the title, the arrows and the page
// number between them, in place of the popup's own title; the list of keys stays at the
// popup's foot.
void BuildHelpPopup(MainSceneLayout& layout, platform::SceneObject& popup, platform::Text& popupTitle,
                    HelpManager& help);
