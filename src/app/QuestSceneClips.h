#pragma once

#include <memory>

namespace platform {
class AnimatorController;
}

// The quest board's animations and the events their clips raise.
namespace QuestSceneClips {

// The end of a row emblem's reward animation.
inline constexpr const char* EMBLEM_END = "SetEmbleEnd";
// The end of the finished count's count-up.
inline constexpr const char* NUMBER_END = "SetEmbleNumberEnd";
inline constexpr float REWARD_LENGTH = 0.6f;
inline constexpr float COUNT_UP_LENGTH = 0.6f;

// A row's emblem: it breathes while the reward waits ("state" 0) and flies off when the
// reward is taken ("state" 1), raising EMBLEM_END at the end.
std::shared_ptr<const platform::AnimatorController> RowEmblem();
// The emblem beside the finished count: still, and a bounce on "countUp" that raises
// NUMBER_END at its end.
std::shared_ptr<const platform::AnimatorController> CountEmblem();

} // namespace QuestSceneClips
