#pragma once

#include <functional>
#include <vector>

class TestWorld;
struct GameData;

// Plays the quest chain headless over a test world, for tests and for balance runs. For each
// quest on the board it brings about the quest's condition as cheaply as the game allows
// (taps on the ground and shakes through the input, equipment through the shop's own
// buttons, amounts, depths, lab states and event counters written into the world), lets the
// frame checks find it complete, then claims the reward through the board: the quest
// button, a tap on the row, the reward animations run to their end.
class QuestPlayer {
public:
    explicit QuestPlayer(TestWorld& world) : m_world(world) {}

    // A record whose quests below `first` are finished, the tutorial done: a point of the
    // chain to start from.
    static std::function<void(GameData&)> FinishedBelow(int first);

    // Brings about the condition of quest `quest` (which must be on the board).
    void Arrange(int quest);
    // Claims the first complete quest on the board through its row; returns the quest index,
    // or -1 when none is complete.
    int ClaimNext();
    // Arranges and claims quests in chain order until `count` are finished or the final quest
    // has been claimed (which opens the ending); returns the quests claimed, in order.
    std::vector<int> Play(int count);
    // Closes the ending through its button.
    void CloseEnding();

    // Frames the reward animations take, with room to spare.
    static constexpr int REWARD_FRAMES = 90;

private:
    // Taps away a message that covers the middle of the screen.
    void CloseMessage();
    void OpenBoard();
    void CloseBoard();

    TestWorld& m_world;
};
