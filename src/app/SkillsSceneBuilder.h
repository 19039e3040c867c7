#pragma once

class MainSceneCaptions;
class SkillManager;
class SkillOneTouchManager;

namespace platform {
class Scene;
class SceneObject;
class Text;
} // namespace platform

// Where the main scene puts the skill buttons and the one-touch skill's icon and popup.
struct SkillsParents {
    // The canvas-space main screen.
    platform::SceneObject* hud = nullptr;
    // The one-touch skill's popup, with its title label and close button in place.
    platform::SceneObject* touchSkillPopup = nullptr;
    platform::Text* touchSkillTitle = nullptr;
    MainSceneCaptions* captions = nullptr;
    SkillManager* skills = nullptr;
    SkillOneTouchManager* oneTouch = nullptr;
};

// Builds the three timed-skill buttons, the one-touch icon (which opens its popup) and the
// popup's contents, with their bindings.
void BuildSkillsScene(platform::Scene& scene, const SkillsParents& parents);
