/*
 * Builds the animator controllers for the two kinds of quest emblem. Each pairs a looping rest
 * clip with a short one-shot clip whose last moment raises an event, which the scene builder binds
 * to the emblem's relay. The "state" number and the "countUp" trigger are the parameters that
 * start them.
 */
#include "app/QuestSceneClips.h"

#include "platform/scene/AnimationClip.h"
#include "platform/scene/AnimatorController.h"

namespace QuestSceneClips {

namespace {

using platform::AnimationClip;
using platform::AnimatorController;
using Property = platform::AnimationClip::Property;
using When = platform::AnimatorController::When;

// Both axes get the same keys, so the picture keeps its proportions. The first call takes a copy,
// and only the second may move the keys away.
void Scale(AnimationClip& clip, std::vector<AnimationClip::Key> keys) {
    clip.Tween("", Property::ScaleX, keys);
    clip.Tween("", Property::ScaleY, std::move(keys));
}

} // namespace

std::shared_ptr<const AnimatorController> RowEmblem() {
    auto wait = std::make_shared<AnimationClip>("EmblemWait", 1.2f, true);
    Scale(*wait, {{0.0f, 1.0f}, {0.6f, 1.08f}, {1.2f, 1.0f}});
    // The reward clip ends at alpha 0, so the wait clip must set alpha back to 1 or a reused
    // emblem would stay invisible.
    wait->Tween("", Property::Alpha, {{0.0f, 1.0f}});
    // The waiting emblem's breath only decorates.
    wait->isFlashing = true;
    auto reward = std::make_shared<AnimationClip>("EmblemReward", REWARD_LENGTH);
    // With a length of 0.6 the emblem swells to 1.5 at 0.24 seconds, still opaque, then shrinks
    // and fades until the end.
    Scale(*reward, {{0.0f, 1.0f}, {REWARD_LENGTH * 0.4f, 1.5f}, {REWARD_LENGTH, 0.6f}});
    reward->Tween("", Property::Alpha, {{0.0f, 1.0f}, {REWARD_LENGTH * 0.4f, 1.0f}, {REWARD_LENGTH, 0.0f}});
    reward->AddEvent(REWARD_LENGTH, EMBLEM_END);
    auto controller = std::make_shared<AnimatorController>("QuestEmblem");
    controller->AddState("Wait", wait).AddState("Reward", reward);
    controller->AddTransition({"", "Reward", When::IntEquals, "state", 1});
    controller->AddTransition({"", "Wait", When::IntEquals, "state", 0});
    return controller;
}

std::shared_ptr<const AnimatorController> CountEmblem() {
    auto still = std::make_shared<AnimationClip>("CountStill", 1.0f, true);
    Scale(*still, {{0.0f, 1.0f}});
    auto countUp = std::make_shared<AnimationClip>("CountUp", COUNT_UP_LENGTH);
    Scale(*countUp, {{0.0f, 1.0f}, {COUNT_UP_LENGTH * 0.5f, 1.4f}, {COUNT_UP_LENGTH, 1.0f}});
    // A full turn ends at the angle it began with, so going back to the still clip causes no jump.
    countUp->Tween("", Property::Rotation, {{0.0f, 0.0f}, {COUNT_UP_LENGTH, 360.0f}});
    countUp->AddEvent(COUNT_UP_LENGTH, NUMBER_END);
    auto controller = std::make_shared<AnimatorController>("QuestCount");
    controller->AddState("Still", still).AddState("CountUp", countUp);
    controller->AddTransition({"", "CountUp", When::Trigger, "countUp", 0});
    controller->AddTransition({"CountUp", "Still", When::ClipEnd, "", 0});
    return controller;
}

} // namespace QuestSceneClips
