#pragma once

class MainSceneCaptions;
class MainSceneLayout;
class QuestManager;
class TextManager;

namespace platform {
class SceneObject;
class Text;
} // namespace platform

// Where the main scene puts the quest board's pieces.
struct QuestParents {
    // The quest popup (900 × 560): the board fills it below its title.
    platform::SceneObject* popup = nullptr;
    // The popup's title label.
    platform::Text* title = nullptr;
    // The menu button that opens the board; the quest marker sits on its corner.
    platform::SceneObject* questButton = nullptr;
    // The full-screen ending panel (inactive).
    platform::SceneObject* ending = nullptr;
    MainSceneCaptions* captions = nullptr;
    // Takes the board's column headings.
    TextManager* texts = nullptr;
};

// Builds the quest board (header, refinery button, ten scrolling rows with their emblems,
// the blocker), the quest marker and the ending's contents, and hands their view elements to
// the quest controller.
void BuildQuestScene(MainSceneLayout& layout, const QuestParents& parents, QuestManager& quests);
