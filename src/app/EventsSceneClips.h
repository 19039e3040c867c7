#pragma once

#include <memory>

#include "platform/core/Vector2.h"

namespace platform {
class AnimatorController;
}

// The animation controllers of the random events and the events their clips raise.
namespace EventsSceneClips {

inline constexpr const char* RAIN_CLOSE = "Close";
inline constexpr const char* CUBE_MOVE_END = "CubeMoveEnd";
inline constexpr const char* CUBE_FADE_END = "CubeFadeEnd";
inline constexpr const char* CUBE_GET_EVENT = "CubeGetEvent";
inline constexpr const char* UFO_ARRIVED = "SetActionUFO";
inline constexpr const char* UFO_FALLEN = "SetActionUFODie";
inline constexpr const char* UFO_GONE = "SetActionUFOMoveoutEnd";
inline constexpr const char* CANNON_HIT = "SetCannonAkt";
inline constexpr const char* HERO_END = "HeroEnd";
inline constexpr const char* HERO_UI_END = "HeroUIEnd";
// The child of the UFO that shows its wreck while it falls.
inline constexpr const char* UFO_WRECK = "wreck";

inline constexpr float RAIN_END_LENGTH = 1.0f;
inline constexpr float CUBE_FADE_LENGTH = 1.0f;
inline constexpr float CUBE_FLY_LENGTH = 0.8f;
inline constexpr float CUBE_OPEN_LENGTH = 1.0f;
inline constexpr float UFO_ARRIVE_LENGTH = 1.0f;
inline constexpr float UFO_FALL_LENGTH = 1.0f;
inline constexpr float UFO_LEAVE_LENGTH = 1.0f;
inline constexpr float CANNON_SHOT_LENGTH = 0.5f;
inline constexpr float HERO_GET_LENGTH = 1.0f;
inline constexpr float HERO_UI_LENGTH = 0.8f;

// Falling ("state" 0) and ending ("state" 1), which raises Close at its end.
std::shared_ptr<const platform::AnimatorController> Rain();
// A cube slot sitting at `home` (its local position): waiting ("state" 0), fading (1) and
// flying to `target` (2), with their end events.
std::shared_ptr<const platform::AnimatorController> Cube(const platform::Vector2& home,
                                                         const platform::Vector2& target);
// The cube opening: plays once when shown and raises CubeGetEvent.
std::shared_ptr<const platform::AnimatorController> CubeOpening();
// The UFO flies in from above to `hover`, bobs, and falls ("die") or flies off ("moveout").
std::shared_ptr<const platform::AnimatorController> Ufo(const platform::Vector2& hover);
// The cannon's shell flying from the cannon to `target` on "atk".
std::shared_ptr<const platform::AnimatorController> CannonShot(const platform::Vector2& from,
                                                               const platform::Vector2& target);
// The walking hero: steps, a squash per "touch", and the leaving clip on "get".
std::shared_ptr<const platform::AnimatorController> Hero();
// The credits hero: strolls across from `from` to `to`, and on "touch" jumps and ends.
std::shared_ptr<const platform::AnimatorController> HeroUI(float fromX, float toX);
// The fold-out menu: folded ("state" 0) or open (1), showing the child "items".
std::shared_ptr<const platform::AnimatorController> Fold();

} // namespace EventsSceneClips
