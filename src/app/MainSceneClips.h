#pragma once

#include <memory>
#include <string>

namespace platform {
class AnimatorController;
}

// The animation controllers of the main scene and the events their clips raise.
namespace MainSceneClips {

// Events of the station clips, in the order a planet change raises them.
inline constexpr const char* SHOW_ON_DRILL = "ShowOnDrill";
inline constexpr const char* SHOW_OFF_DRILL = "ShowOffDrill";
inline constexpr const char* STEP1 = "ChangePlanetSetp1";
inline constexpr const char* STEP2 = "ChangePlanetSetp2";
inline constexpr const char* STEP3 = "ChangePlanetSetp3";

// The station: arriving (ShowOnDrill at its end, also when the scene starts), parked, and
// the move to another planet ("state" 1) with its four events.
std::shared_ptr<const platform::AnimatorController> Station();
// Where the parked station sits, in world units.
inline constexpr float STATION_Y = 2.0f;
// Seconds from the move's start to each of its events, and its length.
inline constexpr float MOVE_OFF_DRILL = 0.2f;
inline constexpr float MOVE_STEP1 = 0.8f;
inline constexpr float MOVE_STEP2 = 1.4f;
inline constexpr float MOVE_STEP3 = 2.2f;
inline constexpr float MOVE_LENGTH = 2.4f;
inline constexpr float ARRIVE_LENGTH = 0.6f;

// An equipment line shown by layer weights: a base layer and one layer per level.
std::shared_ptr<const platform::AnimatorController> Layered(const std::string& name, int layerCnt);
// A part that spins while drilling (base layer) with a layer per level or planet.
std::shared_ptr<const platform::AnimatorController> Spinning(const std::string& name, int layerCnt);
// The sell button: still, or pulsing while "state" is 1.
std::shared_ptr<const platform::AnimatorController> Selling();
// A gathered mineral's effect: rises, fades and hides itself.
std::shared_ptr<const platform::AnimatorController> GetBox();
inline constexpr float GET_BOX_LENGTH = 0.6f;
// Where the effect starts, above its mineral's cell.
inline constexpr float GET_BOX_Y = -40.0f;
// The rain: falling ("state" 0) and ending ("state" 1).
std::shared_ptr<const platform::AnimatorController> Rain();

} // namespace MainSceneClips
