#pragma once

class MainSceneCaptions;
class MainSceneLayout;

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

// The settings popup's Export Save and Import Save buttons, and the panel over everything
// that asks before an import and tells how an export or import went, with their controller.
struct SaveTransferPlaces {
    // Holds the controller.
    platform::SceneObject* controllers = nullptr;
    // The row of the settings popup's buttons; the two go at its right end.
    platform::SceneObject* buttonRow = nullptr;
    // The layer of the alarm and the exit question, over the popups.
    platform::SceneObject* messages = nullptr;
    MainSceneCaptions* captions = nullptr;
};

void BuildSaveTransfer(platform::Scene& scene, MainSceneLayout& layout, const SaveTransferPlaces& places);
