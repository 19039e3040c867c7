#pragma once

class GameManager;
class MainSceneCaptions;
class TutorialManager;

namespace platform {
class Button;
class Scene;
class SceneObject;
} // namespace platform

// Where the main scene puts the pieces of the random events, the settings popup, the
// small menu buttons, the credits and the tutorial. The game controller's own views that
// these pieces use (the rain, the dig box, the lab 11 indicator, the credits panel and its
// hero, the settings popup) must be in place before the call.
struct EventsParents {
    // Holds the tutorial controller.
    platform::SceneObject* controllers = nullptr;
    // The world-space layer seen by the main camera: the UFO, the cannon, the hero and the
    // touch effects.
    platform::SceneObject* world = nullptr;
    // The canvas-space ship area (its top-left corner is the origin): cubes, repair sign.
    platform::SceneObject* ship = nullptr;
    // The canvas-space main screen: free stars, the fold-out menu, tip and banner buttons.
    platform::SceneObject* hud = nullptr;
    // A canvas layer above the popups: the cube opening, its blocker, the tutorial panels.
    platform::SceneObject* overlay = nullptr;
    // Writes the pieces' captions once the text table is loaded.
    MainSceneCaptions* captions = nullptr;
};

// What the main scene may need afterwards.
struct EventsObjects {
    TutorialManager* tutorialManager = nullptr;
    // Empty rows under the settings popup's switches, for the desktop's interface scale and
    // the number style.
    platform::SceneObject* uiScaleRow = nullptr;
    platform::SceneObject* numberStyleRow = nullptr;
    // The row of the popup's buttons (help, story, credits at its left), room at its right.
    platform::SceneObject* settingButtonRow = nullptr;
    // The reduced motion switch (its click not bound yet) and its check mark.
    platform::Button* reducedMotionSwitch = nullptr;
    platform::SceneObject* reducedMotionMark = nullptr;
};

// Builds the pieces with their clips and bindings.
EventsObjects BuildEventsScene(platform::Scene& scene, GameManager& gm, const EventsParents& parents);
