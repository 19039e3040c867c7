#pragma once

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

class LabManager;
class MainSceneCaptions;

// Where the lab controller's views go: the lab popup's body, the refinery
// popup's body and the main screen (the gold save's button).
struct LabSceneParents {
    platform::SceneObject* labPopup = nullptr;
    platform::SceneObject* refineryPopup = nullptr;
    platform::SceneObject* hud = nullptr;
    MainSceneCaptions* captions = nullptr;
};

// Builds the lab popup's tabs and four pages, the refinery popup and the gold
// save's button and collect animation, and hands their elements to the lab
// controller.
void BuildLabScene(platform::Scene& scene, LabManager& labs, const LabSceneParents& parents);
