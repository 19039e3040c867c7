/*
 * Builds the animation controllers of the random events in code, each from its own clips and with
 * no state shared between calls. The clips key properties by path, where an empty path means the
 * animated object itself and a name means a child. The states are then joined by transitions that
 * wait for an integer, a trigger or the end of a clip; an empty source state leaves a transition
 * open to more than one state. Positions are written into the keys when a controller is built, so
 * one made for one place doesn't fit another. Events sit at the last moment of their clips and use
 * the header's names and lengths.
 */
#include "app/EventsSceneClips.h"

#include <string>

#include "platform/scene/AnimationClip.h"
#include "platform/scene/AnimatorController.h"

namespace EventsSceneClips {

namespace {

using platform::AnimationClip;
using platform::AnimatorController;
using Property = AnimationClip::Property;
using When = AnimatorController::When;

// Hands the clip back still changeable, so that the caller can add keys and events before a
// controller takes it as a state.
std::shared_ptr<AnimationClip> Clip(std::string name, float duration, bool isLooping = false) {
    return std::make_shared<AnimationClip>(std::move(name), duration, isLooping);
}

// Holds a property at one value for the whole clip.
void Hold(AnimationClip& clip, const std::string& path, Property property, float value) {
    // One key at time zero is enough, as there is no later key to move towards.
    clip.Tween(path, property, {{0.0f, value}});
}

// The rain is a thin veil over the ship.
constexpr float RAIN_ALPHA = 0.25f;

} // namespace

std::shared_ptr<const AnimatorController> Rain() {
    // The veil moves 30 units in half a second, then the loop jumps back to 0. The jump stays
    // unseen only if the picture repeats every 30 units.
    auto fall = Clip("RainFall", 0.5f, true);
    fall->Tween("", Property::PositionY, {{0.0f, 0.0f}, {0.5f, 30.0f}});
    // Needed for a second rain: End leaves the alpha at 0, and without this key Fall would have
    // nothing to bring it back.
    Hold(*fall, "", Property::Alpha, RAIN_ALPHA);
    auto end = Clip("RainEnd", RAIN_END_LENGTH);
    // Starts from the alpha that Fall holds, so the change of state shows no step.
    end->Tween("", Property::Alpha, {{0.0f, RAIN_ALPHA}, {RAIN_END_LENGTH, 0.0f}});
    end->AddEvent(RAIN_END_LENGTH, RAIN_CLOSE);
    auto controller = std::make_shared<AnimatorController>("Rain");
    controller->AddState("Fall", fall).AddState("End", end);
    controller->AddTransition({"", "End", When::IntEquals, "state", 1});
    controller->AddTransition({"", "Fall", When::IntEquals, "state", 0});
    return controller;
}

// Both points must be in the space of the slot's local position, since they go into the same
// position keys.
std::shared_ptr<const AnimatorController> Cube(const platform::Vector2& home,
                                               const platform::Vector2& target) {
    auto wait = Clip("CubeWait", 1.0f, true);
    // Fly leaves the slot at the target and Fade leaves it transparent, so Wait sets both
    // coordinates and the alpha again for the next cube.
    Hold(*wait, "", Property::PositionX, home.x);
    // With home.y at 100 the keys are 100, 92 and 100. The first and last are equal, so the loop
    // closes without a jump.
    wait->Tween("", Property::PositionY, {{0.0f, home.y}, {0.5f, home.y - 8.0f}, {1.0f, home.y}});
    Hold(*wait, "", Property::Alpha, 1.0f);
    auto fade = Clip("CubeFade", CUBE_FADE_LENGTH);
    fade->Tween("", Property::Alpha, {{0.0f, 1.0f}, {CUBE_FADE_LENGTH, 0.0f}});
    fade->AddEvent(CUBE_FADE_LENGTH, CUBE_FADE_END);
    auto fly = Clip("CubeFly", CUBE_FLY_LENGTH);
    // Shows the cube in full even if the state before was Fade, which may have left it partly or
    // wholly transparent.
    Hold(*fly, "", Property::Alpha, 1.0f);
    fly->Tween("", Property::PositionX, {{0.0f, home.x}, {CUBE_FLY_LENGTH, target.x}});
    fly->Tween("", Property::PositionY, {{0.0f, home.y}, {CUBE_FLY_LENGTH, target.y}});
    fly->AddEvent(CUBE_FLY_LENGTH, CUBE_MOVE_END);
    auto controller = std::make_shared<AnimatorController>("Cube");
    controller->AddState("Wait", wait).AddState("Fade", fade).AddState("Fly", fly);
    controller->AddTransition({"", "Fade", When::IntEquals, "state", 1});
    controller->AddTransition({"", "Fly", When::IntEquals, "state", 2});
    controller->AddTransition({"", "Wait", When::IntEquals, "state", 0});
    return controller;
}

std::shared_ptr<const AnimatorController> CubeOpening() {
    auto open = Clip("CubeOpen", CUBE_OPEN_LENGTH);
    // The scale shoots past its goal, from 0.3 to 1.2 at 0.6 seconds, and settles at 1. Both axes
    // must keep the same keys, or the cube would be stretched.
    open->Tween("", Property::ScaleX, {{0.0f, 0.3f}, {0.6f, 1.2f}, {CUBE_OPEN_LENGTH, 1.0f}});
    open->Tween("", Property::ScaleY, {{0.0f, 0.3f}, {0.6f, 1.2f}, {CUBE_OPEN_LENGTH, 1.0f}});
    // The swing is over at 0.6 seconds, when the scale peaks, so the cube stands straight while it
    // settles.
    open->Tween("", Property::Rotation, {{0.0f, -20.0f}, {0.3f, 20.0f}, {0.6f, 0.0f}});
    open->AddEvent(CUBE_OPEN_LENGTH, CUBE_GET_EVENT);
    auto done = Clip("CubeOpened", 0.1f);
    auto controller = std::make_shared<AnimatorController>("CubeOpening");
    controller->AddState("Open", open).AddState("Opened", done);
    // Moves on to an empty clip. No transition leads back to Open, so CUBE_GET_EVENT comes once
    // until the controller is started again.
    controller->AddTransition({"Open", "Opened", When::ClipEnd, "", 0});
    return controller;
}

// The clips are laid end to end around `hover`: Arrive ends there, and Hover, Fall and Leave have
// their first height key there. With hover.y at 2 the saucer comes down from 5, and a fall takes
// it to -1.5.
std::shared_ptr<const AnimatorController> Ufo(const platform::Vector2& hover) {
    auto arrive = Clip("UfoArrive", UFO_ARRIVE_LENGTH);
    Hold(*arrive, "", Property::PositionX, hover.x);
    arrive->Tween("", Property::PositionY, {{0.0f, hover.y + 3.0f}, {UFO_ARRIVE_LENGTH, hover.y}});
    // Fall leaves the saucer turned by 200, transparent and with its wreck showing. These three
    // keys undo that when the controller starts over with Arrive.
    Hold(*arrive, "", Property::Rotation, 0.0f);
    Hold(*arrive, "", Property::Alpha, 1.0f);
    Hold(*arrive, UFO_WRECK, Property::Active, 0.0f);
    arrive->AddEvent(UFO_ARRIVE_LENGTH, UFO_ARRIVED);
    auto hoverClip = Clip("UfoHover", 1.2f, true);
    hoverClip->Tween("", Property::PositionY, {{0.0f, hover.y}, {0.6f, hover.y + 0.2f}, {1.2f, hover.y}});
    // Swings once to the right and once to the left while the height rises and sinks once. Both
    // tracks return to `hover` at 1.2 seconds, so the loop has no jump.
    hoverClip->Tween("", Property::PositionX,
                     {{0.0f, hover.x}, {0.3f, hover.x + 0.3f}, {0.9f, hover.x - 0.3f}, {1.2f, hover.x}});
    auto fall = Clip("UfoFall", UFO_FALL_LENGTH);
    fall->Tween("", Property::Rotation, {{0.0f, 0.0f}, {UFO_FALL_LENGTH, 200.0f}});
    fall->Tween("", Property::PositionY, {{0.0f, hover.y}, {UFO_FALL_LENGTH, hover.y - 3.5f}});
    // The whole saucer gives way to its wreck, which smokes as it fades on the way down.
    Hold(*fall, "", Property::Alpha, 0.0f);
    // The saucer's own alpha is held at 0 here, so the wreck can be seen only if a parent's alpha
    // doesn't carry over to its children.
    Hold(*fall, UFO_WRECK, Property::Active, 1.0f);
    fall->Tween(UFO_WRECK, Property::Alpha, {{0.0f, 1.0f}, {UFO_FALL_LENGTH, 0.2f}});
    fall->AddEvent(UFO_FALL_LENGTH, UFO_FALLEN);
    auto leave = Clip("UfoLeave", UFO_LEAVE_LENGTH);
    Hold(*leave, UFO_WRECK, Property::Active, 0.0f);
    // Leave keys no alpha: the saucer flies 9 units to the right in full view, and Gone then takes
    // it out of sight.
    leave->Tween("", Property::PositionX, {{0.0f, hover.x}, {UFO_LEAVE_LENGTH, hover.x + 9.0f}});
    leave->Tween("", Property::PositionY, {{0.0f, hover.y}, {UFO_LEAVE_LENGTH, hover.y + 1.5f}});
    leave->AddEvent(UFO_LEAVE_LENGTH, UFO_GONE);
    auto gone = Clip("UfoGone", 0.1f);
    Hold(*gone, "", Property::Alpha, 0.0f);
    auto controller = std::make_shared<AnimatorController>("Ufo");
    controller->AddState("Arrive", arrive).AddState("Hover", hoverClip).AddState("Fall", fall);
    controller->AddState("Leave", leave).AddState("Gone", gone);
    controller->AddTransition({"Arrive", "Hover", When::ClipEnd, "", 0});
    // Neither trigger is tied to Hover, so it can also cut Arrive short. UFO_ARRIVED is raised at
    // Arrive's last moment and doesn't come in that case.
    controller->AddTransition({"", "Fall", When::Trigger, "die", 0});
    controller->AddTransition({"", "Leave", When::Trigger, "moveout", 0});
    controller->AddTransition({"Fall", "Gone", When::ClipEnd, "", 0});
    controller->AddTransition({"Leave", "Gone", When::ClipEnd, "", 0});
    return controller;
}

std::shared_ptr<const AnimatorController> CannonShot(const platform::Vector2& from,
                                                     const platform::Vector2& target) {
    // The shell is hidden between shots by its alpha alone. The clips key only this child, so the
    // cannon itself isn't moved.
    auto idle = Clip("CannonIdle", 0.1f, true);
    Hold(*idle, "shell", Property::Alpha, 0.0f);
    auto shot = Clip("CannonShot", CANNON_SHOT_LENGTH);
    Hold(*shot, "shell", Property::Alpha, 1.0f);
    shot->Tween("shell", Property::PositionX, {{0.0f, from.x}, {CANNON_SHOT_LENGTH, target.x}});
    shot->Tween("shell", Property::PositionY, {{0.0f, from.y}, {CANNON_SHOT_LENGTH, target.y}});
    // Raised as the shell reaches the target. The end of the clip then leads to Idle, which hides
    // the shell until the next "atk".
    shot->AddEvent(CANNON_SHOT_LENGTH, CANNON_HIT);
    auto controller = std::make_shared<AnimatorController>("Cannon");
    controller->AddState("Idle", idle).AddState("Shot", shot);
    controller->AddTransition({"", "Shot", When::Trigger, "atk", 0});
    controller->AddTransition({"Shot", "Idle", When::ClipEnd, "", 0});
    return controller;
}

std::shared_ptr<const AnimatorController> Hero() {
    auto walk = Clip("HeroWalk", 0.4f, true);
    // One step is a light squash to 0.92 and back in 0.4 seconds, so the hero makes five steps in
    // two seconds.
    walk->Tween("", Property::ScaleY, {{0.0f, 1.0f}, {0.2f, 0.92f}, {0.4f, 1.0f}});
    Hold(*walk, "", Property::Alpha, 1.0f);
    auto touch = Clip("HeroTouch", 0.15f);
    touch->Tween("", Property::ScaleY, {{0.0f, 0.7f}, {0.15f, 1.0f}});
    Hold(*touch, "", Property::Alpha, 1.0f);
    auto get = Clip("HeroGet", HERO_GET_LENGTH);
    get->Tween("", Property::ScaleY, {{0.0f, 1.0f}, {0.3f, 1.4f}, {HERO_GET_LENGTH, 1.0f}});
    get->Tween("", Property::Alpha, {{0.0f, 1.0f}, {HERO_GET_LENGTH, 0.0f}});
    get->AddEvent(HERO_GET_LENGTH, HERO_END);
    auto gone = Clip("HeroGone", 0.1f);
    Hold(*gone, "", Property::Alpha, 0.0f);
    auto controller = std::make_shared<AnimatorController>("Hero");
    controller->AddState("Walk", walk).AddState("Touch", touch).AddState("Get", get).AddState("Gone", gone);
    // Open to more than one state, so the hero can leave from the middle of a squash as well as
    // from the walk.
    controller->AddTransition({"", "Get", When::Trigger, "get", 0});
    // Touches are taken in Walk and Touch only. One that came during Get would otherwise break it
    // off before HERO_END is raised.
    controller->AddTransition({"Walk", "Touch", When::Trigger, "touch", 0});
    // Lets a quick second touch start the squash again instead of waiting for the first to finish.
    controller->AddTransition({"Touch", "Touch", When::Trigger, "touch", 0});
    controller->AddTransition({"Touch", "Walk", When::ClipEnd, "", 0});
    controller->AddTransition({"Get", "Gone", When::ClipEnd, "", 0});
    return controller;
}

std::shared_ptr<const AnimatorController> HeroUI(float fromX, float toX) {
    auto stroll = Clip("HeroUIStroll", 8.0f, true);
    // Four seconds there and four back: from -300 to 300 the hero covers 600 units each way, about
    // 150 a second.
    stroll->Tween("", Property::PositionX, {{0.0f, fromX}, {4.0f, toX}, {8.0f, fromX}});
    Hold(*stroll, "", Property::ScaleY, 1.0f);
    auto touch = Clip("HeroUITouch", HERO_UI_LENGTH);
    touch->Tween("", Property::ScaleY, {{0.0f, 1.0f}, {0.3f, 1.5f}, {HERO_UI_LENGTH, 0.2f}});
    touch->AddEvent(HERO_UI_LENGTH, HERO_UI_END);
    auto controller = std::make_shared<AnimatorController>("HeroUI");
    controller->AddState("Stroll", stroll).AddState("Touch", touch);
    // Nothing leads out of Touch, so further touches don't raise HERO_UI_END a second time.
    controller->AddTransition({"Stroll", "Touch", When::Trigger, "touch", 0});
    return controller;
}

std::shared_ptr<const AnimatorController> Fold() {
    auto folded = Clip("Folded", 0.1f);
    // Folding happens at once, without a fade, because the items are switched off as a whole.
    Hold(*folded, "items", Property::Active, 0.0f);
    auto open = Clip("Open", 0.25f);
    // The items must be active for their fade to be seen, so this goes with the alpha keys below.
    Hold(*open, "items", Property::Active, 1.0f);
    open->Tween("items", Property::Alpha, {{0.0f, 0.0f}, {0.25f, 1.0f}});
    auto controller = std::make_shared<AnimatorController>("Fold");
    controller->AddState("Folded", folded).AddState("Open", open);
    controller->AddTransition({"", "Open", When::IntEquals, "state", 1});
    controller->AddTransition({"", "Folded", When::IntEquals, "state", 0});
    return controller;
}

} // namespace EventsSceneClips
