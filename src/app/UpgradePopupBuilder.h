#pragma once

class GameDataManager;
class MainSceneCaptions;
class MainSceneLayout;
class PreviewManager;
class TextManager;

namespace platform {
class Scene;
class SceneObject;
class Text;
} // namespace platform

// The upgrade popup: a tab per equipment line over five pages, each with its title, its
// shop list and its comparison line, beside the stage that pictures the equipment at a
// level (the ship drawn on the canvas; the factory and the depot in world space of their
// own, each seen through a camera whose placement follows the level).
struct UpgradePopupParts {
    platform::Scene& scene;
    MainSceneLayout& layout;
    MainSceneCaptions& captions;
    TextManager& texts;
    GameDataManager& owner;
    PreviewManager& preview;
    // The popup's own title, which the pages' titles replace.
    platform::Text& popupTitle;
};

// Builds the popup's contents in `popup`, which is wide enough for the stage beside the list.
void BuildUpgradePopup(const UpgradePopupParts& parts, platform::SceneObject& popup);
