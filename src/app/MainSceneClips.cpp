/*
 * Builds the main scene's animator controllers in code: clips get keyframed tweens and events,
 * then become states joined by transitions. The station, selling and rain controllers switch on an
 * integer named "state", while the layered ones rely on layer weights. Key times are seconds
 * within a clip, so a key at the clip's length sets its final pose.
 */
#include "app/MainSceneClips.h"

#include "platform/scene/AnimationClip.h"
#include "platform/scene/AnimatorController.h"

namespace MainSceneClips {

namespace {

using platform::AnimationClip;
using platform::AnimatorController;
using Property = platform::AnimationClip::Property;
using When = platform::AnimatorController::When;

std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool isLooping = false) {
    return std::make_shared<AnimationClip>(name, length, isLooping);
}

} // namespace

std::shared_ptr<const AnimatorController> Station() {
    // The clips meet at matching heights, so the station doesn't jump: Move ends at STATION_Y +
    // 0.4 (2.4), Arrive starts there and sinks to 2.0, and Parked bobs between 2.0 and 2.04.
    auto arrive = Clip("StationArrive", ARRIVE_LENGTH);
    arrive->Tween("", Property::PositionY, {{0.0f, STATION_Y + 0.4f}, {ARRIVE_LENGTH, STATION_Y}});
    arrive->AddEvent(ARRIVE_LENGTH, SHOW_ON_DRILL);
    auto parked = Clip("StationParked", 2.0f, true);
    parked->Tween("", Property::PositionY, {{0.0f, STATION_Y}, {1.0f, STATION_Y + 0.04f}, {2.0f, STATION_Y}});
    auto move = Clip("StationMove", MOVE_LENGTH);
    // Reaches 3.2 at 0.8 s and holds it until 2.2 s, so STEP2 at 1.4 s comes while the station
    // hangs at the top.
    move->Tween("", Property::PositionY,
                {{0.0f, STATION_Y},
                 {MOVE_STEP1, STATION_Y + 1.2f},
                 {MOVE_STEP3, STATION_Y + 1.2f},
                 {MOVE_LENGTH, STATION_Y + 0.4f}});
    move->AddEvent(MOVE_OFF_DRILL, SHOW_OFF_DRILL);
    move->AddEvent(MOVE_STEP1, STEP1);
    move->AddEvent(MOVE_STEP2, STEP2);
    move->AddEvent(MOVE_STEP3, STEP3);

    auto controller = std::make_shared<AnimatorController>("Station");
    controller->AddState("Arrive", arrive).AddState("Parked", parked).AddState("Move", move);
    controller->AddTransition({"", "Move", When::IntEquals, "state", 1});
    // Move is left when "state" returns to 0, not at its clip's end, so whoever sets 1 must also
    // reset it.
    controller->AddTransition({"Move", "Arrive", When::IntEquals, "state", 0});
    controller->AddTransition({"Arrive", "Parked", When::ClipEnd, "", 0});
    return controller;
}

std::shared_ptr<const AnimatorController> Layered(const std::string& name, int layerCnt) {
    auto controller = std::make_shared<AnimatorController>(name);
    controller->AddLayer("Base");
    // layerCnt includes the base: 4 gives Base, Lv1, Lv2 and Lv3, and 1 or less gives just Base.
    // Levels start at weight 0 with no clip, so showing one means raising its weight.
    for (int layer = 1; layer < layerCnt; ++layer) {
        controller->AddLayer("Lv" + std::to_string(layer), 0.0f).states.push_back({"Show", nullptr});
    }
    return controller;
}

std::shared_ptr<const AnimatorController> Spinning(const std::string& name, int layerCnt) {
    auto spin = Clip(name + "Spin", 0.5f, true);
    // Two turns a second; -360 is the same pose as 0, so the loop has no visible seam.
    spin->Tween("", Property::Rotation, {{0.0f, 0.0f}, {0.5f, -360.0f}});
    auto controller = std::make_shared<AnimatorController>(name);
    controller->AddLayer("Base").states.push_back({"Spin", spin});
    for (int layer = 1; layer < layerCnt; ++layer) {
        controller->AddLayer("Layer" + std::to_string(layer), 0.0f).states.push_back({"Show", nullptr});
    }
    return controller;
}

std::shared_ptr<const AnimatorController> Selling() {
    auto still = Clip("SellStill", 1.0f, true);
    // Single keys at 1 bring back the full size after a pulse stopped midway, for example at 0.94
    // wide.
    still->Tween("", Property::ScaleX, {{0.0f, 1.0f}});
    still->Tween("", Property::ScaleY, {{0.0f, 1.0f}});
    // The full cargo's pulse breathes inward, so the button never grows over its neighbours.
    auto pulse = Clip("SellPulse", 0.6f, true);
    pulse->Tween("", Property::ScaleX, {{0.0f, 1.0f}, {0.3f, 0.94f}, {0.6f, 1.0f}});
    pulse->Tween("", Property::ScaleY, {{0.0f, 1.0f}, {0.3f, 0.92f}, {0.6f, 1.0f}});
    pulse->isFlashing = true;
    auto controller = std::make_shared<AnimatorController>("Selling");
    controller->AddState("Still", still).AddState("Pulse", pulse);
    controller->AddTransition({"", "Pulse", When::IntEquals, "state", 1});
    controller->AddTransition({"", "Still", When::IntEquals, "state", 0});
    return controller;
}

std::shared_ptr<const AnimatorController> GetBox() {
    auto rise = Clip("GetBoxRise", GET_BOX_LENGTH);
    // Goes from -40 to -80 in 0.6 s while fading; Active reaches 0 together with Alpha.
    rise->Tween("", Property::PositionY, {{0.0f, GET_BOX_Y}, {GET_BOX_LENGTH, GET_BOX_Y - 40.0f}});
    rise->Tween("", Property::Alpha, {{0.0f, 1.0f}, {GET_BOX_LENGTH, 0.0f}});
    rise->Tween("", Property::Active, {{0.0f, 1.0f}, {GET_BOX_LENGTH, 0.0f}});
    auto controller = std::make_shared<AnimatorController>("GetBox");
    controller->AddState("Rise", rise);
    return controller;
}

std::shared_ptr<const AnimatorController> Rain() {
    auto fall = Clip("RainFall", 0.5f, true);
    fall->Tween("", Property::Alpha, {{0.0f, 1.0f}, {0.25f, 0.7f}, {0.5f, 1.0f}});
    // Doesn't loop, unlike Fall: the fade runs once and ends at alpha 0.
    auto end = Clip("RainEnd", 1.0f);
    end->Tween("", Property::Alpha, {{0.0f, 1.0f}, {1.0f, 0.0f}});
    auto controller = std::make_shared<AnimatorController>("Rain");
    controller->AddState("Fall", fall).AddState("End", end);
    controller->AddTransition({"", "End", When::IntEquals, "state", 1});
    controller->AddTransition({"", "Fall", When::IntEquals, "state", 0});
    return controller;
}

} // namespace MainSceneClips
