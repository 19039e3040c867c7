#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

struct GameData;
namespace platform {
class SceneObject;
class Text;
} // namespace platform

// The closing screen shown when the final quest is taken: the story's end, the player's
// totals and a way back to the game, by its button or the back key.
class EndingPanel : public platform::Behaviour {
public:
    // The totals label, written each time the panel is shown.
    platform::Text* textTotals = nullptr;

    // Hides the panel and gives the current planet its music back.
    void OnClickClose();

    // The totals as the panel shows them: depth per planet and overall, gold held, quests
    // done (the final one counts once its reward is taken, which is what opens the panel)
    // and ground taps.
    static std::string Totals(const GameData& data);

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    // The back key was pressed: the panel closes at the next frame, so that the same press
    // does not reach the popups under it.
    bool isClosing = false;
};
