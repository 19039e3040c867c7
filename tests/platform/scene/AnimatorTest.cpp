/*
 * Drives an Animator through whole frames of 0.1 s and checks states, tweened values and the
 * frames in which clip events arrive. Each test builds clips, puts them in a controller as states
 * and hands that to the fixture's animator. Bind writes a bound event with its frame number into a
 * journal, and Step moves the frame count and the scene together. Expected frames follow from the
 * clip time, which after n frames of a clip playing at normal speed is n tenths of a second.
 */
#include <gtest/gtest.h>

#include "platform/scene/Animator.h"
#include "platform/scene/Image.h"
#include "support/TestRunner.h"

using namespace platform;
using Property = AnimationClip::Property;
using When = AnimatorController::When;

namespace {

// A runner at 0.1 s a frame with one animated object and a journal of raised events.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : t(0.1f) {
        t.Load("Main", [&](Scene& scene) {
            object = scene.CreateObject("anim");
            object->CreateChild("front")->AddComponent<Image>();
            animator = object->AddComponent<Animator>();
        });
    }

    void Bind(const std::string& name) {
        animator->BindEvent(name, [this, name] { events.push_back(name + "@" + std::to_string(frame)); });
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step, so events raised during the first step are journaled with
            // frame 1.
            ++frame;
            t.Step();
        }
    }

    TestRunner t;
    SceneObject* object = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> events;
    int frame = 0;
};

std::shared_ptr<AnimationClip> Clip(const std::string& name, float duration, bool loop = false) {
    return std::make_shared<AnimationClip>(name, duration, loop);
}

} // namespace

TEST_F(AnimatorTest, ClipsRaiseTheirEventsInTheFrameTheirTimeIsReached) {
    auto clip = Clip("planetChange", 0.5f);
    // Clip time reaches 0.3 in frame 3, the first at or past 0.25, and 0.5 in frame 5. The event
    // at 0 arrives in frame 1.
    clip->AddEvent(0.0f, "Begin").AddEvent(0.25f, "ChangePlanetSetp1").AddEvent(0.5f, "ChangePlanetSetp2");
    auto controller = std::make_shared<AnimatorController>("station");
    controller->AddState("move", clip);
    for (const char* name : {"Begin", "ChangePlanetSetp1", "ChangePlanetSetp2"}) {
        Bind(name);
    }
    animator->SetController(controller);
    Step(8);
    EXPECT_EQ(events, (std::vector<std::string>{"Begin@1", "ChangePlanetSetp1@3", "ChangePlanetSetp2@5"}));
    EXPECT_EQ(animator->CurrentClipName(), "planetChange");
    // Three steps past the end leave a clip that does not loop at its end, with no event raised
    // again.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, LoopingClipsRaiseTheirEventsOnEveryLoop) {
    auto clip = Clip("pulse", 0.3f, true);
    clip->AddEvent(0.15f, "Beat");
    auto controller = std::make_shared<AnimatorController>("sell");
    controller->AddState("idle", clip);
    Bind("Beat");
    animator->SetController(controller);
    Step(10); // one second: beats at 0.15, 0.45, 0.75
    EXPECT_EQ(events, (std::vector<std::string>{"Beat@2", "Beat@5", "Beat@8"}));
    // Normalized time counts finished loops too: 1.0 s of a 0.3 s clip gives about 3.33.
    EXPECT_NEAR(animator->NormalizedTime(), 1.0f / 0.3f, 1e-4f);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesScaledClipsButNotUnscaledOnes) {
    auto clip = Clip("story", 1.0f);
    clip->AddEvent(0.3f, "Page");
    auto controller = std::make_shared<AnimatorController>("op");
    controller->AddState("play", clip);
    Bind("Page");
    animator->SetController(controller);
    t.services.time.SetTimeScale(0.0f);
    Step(5);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);

    // The five frozen frames are not made up for: time goes on from 0 and reaches 0.3 in frame 8.
    animator->updateMode = Animator::UpdateMode::UnscaledTime;
    Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"Page@8"}));
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndZeroStopsIt) {
    auto controller = std::make_shared<AnimatorController>("drill");
    controller->AddState("spin", Clip("spin", 1.0f, true));
    animator->SetController(controller);
    animator->speed = 2.0f;
    Step(2);
    EXPECT_NEAR(animator->NormalizedTime(), 0.4f, 1e-5f);
    animator->speed = 0.0f;
    Step(3);
    EXPECT_NEAR(animator->NormalizedTime(), 0.4f, 1e-5f);
}

TEST_F(AnimatorTest, TheStateParameterTriggersAndClipEndsChooseTheClip) {
    auto controller = std::make_shared<AnimatorController>("ufo");
    // The first state added is the one the controller starts in. gone has no clip, which leaves
    // the current clip name empty.
    controller->AddState("idle", Clip("idle", 1.0f, true))
        .AddState("full", Clip("full", 1.0f, true))
        .AddState("die", Clip("die", 0.2f))
        .AddState("gone", nullptr);
    // An empty source matches from whatever state is current. The return to idle is limited to
    // full, because state is 0 during die as well and would otherwise match there.
    controller->AddTransition({"", "full", When::IntEquals, "state", 1})
        .AddTransition({"full", "idle", When::IntEquals, "state", 0})
        .AddTransition({"", "die", When::Trigger, "die"})
        .AddTransition({"die", "gone", When::ClipEnd, "", 0});
    animator->SetController(controller);
    Step(1);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    animator->SetInteger("state", 1);
    Step(1);
    EXPECT_EQ(animator->CurrentClipName(), "full");
    animator->SetInteger("state", 0);
    Step(1);
    EXPECT_EQ(animator->CurrentStateName(), "idle");

    animator->SetTrigger("die");
    Step(1);
    EXPECT_EQ(animator->CurrentStateName(), "die");
    EXPECT_FALSE(animator->IsTriggerSet("die")); // a trigger is used up by its transition
    // die lasts 0.2 s, so the step that entered it has to count for the clip to end in this one.
    Step(1);
    EXPECT_EQ(animator->CurrentStateName(), "gone");
    EXPECT_EQ(animator->CurrentClipName(), "");
}

TEST_F(AnimatorTest, TweensMoveScaleAndFadeTheirTargets) {
    auto clip = Clip("burst", 0.4f);
    // An empty path means the animator's own object. After two frames the clip is half through,
    // giving scale 1.5, y -20 and alpha 0.5. The Active keys keep front on until 0.3 s and turn it
    // off by 0.31, so it is off at 0.4.
    clip->Tween("", Property::ScaleX, {{0.0f, 1.0f}, {0.4f, 2.0f}})
        .Tween("", Property::PositionY, {{0.0f, 0.0f}, {0.4f, -40.0f}})
        .Tween("front", Property::Alpha, {{0.0f, 1.0f}, {0.4f, 0.0f}})
        .Tween("front", Property::Active, {{0.0f, 1.0f}, {0.3f, 1.0f}, {0.31f, 0.0f}});
    auto controller = std::make_shared<AnimatorController>("effect");
    controller->AddState("burst", clip);
    animator->SetController(controller);
    Step(2);
    EXPECT_NEAR(object->localScale.x, 1.5f, 1e-4f);
    EXPECT_NEAR(object->localPosition.y, -20.0f, 1e-4f);
    SceneObject* front = object->Find("front");
    EXPECT_NEAR(front->GetComponent<Image>()->color.a, 0.5f, 1e-4f);
    EXPECT_TRUE(front->ActiveSelf());
    Step(2);
    EXPECT_NEAR(object->localScale.x, 2.0f, 1e-4f);
    EXPECT_FALSE(front->ActiveSelf());
}

TEST_F(AnimatorTest, ALayerOfWeightZeroNeitherTweensNorRaisesEvents) {
    auto controller = std::make_shared<AnimatorController>("factory");
    for (int lv = 0; lv < 2; ++lv) {
        auto clip = Clip("lv" + std::to_string(lv), 0.2f, true);
        // Both keys are equal, so the rotation is constant, 10 for layer 0 and 20 for layer 1, and
        // shows which layer wrote it.
        clip->Tween("", Property::Rotation, {{0.0f, 10.0f * (lv + 1)}, {0.2f, 10.0f * (lv + 1)}});
        clip->AddEvent(0.1f, "Tick" + std::to_string(lv));
        controller->AddLayer("lv" + std::to_string(lv), lv == 0 ? 1.0f : 0.0f);
        // The state goes into the layer just added, so both layers can have one called run.
        controller->AddState("run", clip);
    }
    Bind("Tick0");
    Bind("Tick1");
    animator->SetController(controller);
    Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Tick0@1"}));
    EXPECT_FLOAT_EQ(object->localRotation, 10.0f);

    events.clear();
    animator->SetLayerWeight(0, 0.0f);
    animator->SetLayerWeight(1, 1.0f);
    Step(2);
    // Layer 1 kept time while its weight was 0. It passed 0.1 s unheard in frame 1, so its next
    // tick is at 0.3 s, in frame 3; a paused layer would have ticked in frame 2.
    EXPECT_EQ(events, (std::vector<std::string>{"Tick1@3"}));
    EXPECT_FLOAT_EQ(object->localRotation, 20.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(7), 0.0f);
}

TEST_F(AnimatorTest, SwappingTheControllerRestartsFromItsEntryStateAndKeepsParameters) {
    auto look0 = std::make_shared<AnimatorController>("worker0");
    look0->AddState("walk", Clip("walk0", 1.0f, true)).AddState("back", Clip("back0", 1.0f, true));
    look0->AddTransition({"", "back", When::IntEquals, "state", 1});
    auto look1 = std::make_shared<AnimatorController>("worker1");
    look1->AddState("walk", Clip("walk1", 1.0f, true)).AddState("back", Clip("back1", 1.0f, true));
    look1->AddTransition({"", "back", When::IntEquals, "state", 1});
    animator->SetController(look0);
    animator->SetInteger("state", 1);
    Step(3);
    EXPECT_EQ(animator->CurrentClipName(), "back0");
    animator->SetController(look1);
    // Checked before any step: the swap itself enters the first state, and the kept parameter
    // moves it to back only in the next step.
    EXPECT_EQ(animator->CurrentClipName(), "walk1");
    EXPECT_EQ(animator->GetInteger("state"), 1);
    Step(1);
    EXPECT_EQ(animator->CurrentClipName(), "back1");
}

TEST_F(AnimatorTest, AnEventThatChangesTheStateStopsTheOldClipsRemainingEvents) {
    auto clip = Clip("moveout", 0.2f);
    // Both events share one time, so they are due in the same frame and come in the order they
    // were added.
    clip->AddEvent(0.1f, "SetActionUFOMoveoutEnd").AddEvent(0.1f, "Late");
    auto controller = std::make_shared<AnimatorController>("ufo");
    controller->AddState("out", clip).AddState("idle", Clip("idle", 1.0f, true));
    animator->SetController(controller);
    animator->BindEvent("SetActionUFOMoveoutEnd", [&] {
        events.push_back("end");
        animator->Play("idle");
    });
    Bind("Late");
    Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"end"}));
    EXPECT_EQ(animator->CurrentStateName(), "idle");
}

TEST_F(AnimatorTest, HiddenAnimatorsDoNotAdvanceAndRestartWhenShownAgain) {
    auto clip = Clip("rain", 1.0f);
    clip->AddEvent(0.5f, "RainEnd");
    auto controller = std::make_shared<AnimatorController>("rain");
    controller->AddState("fall", clip);
    animator->SetController(controller);
    Bind("RainEnd");
    Step(3);
    object->SetActive(false);
    Step(5);
    EXPECT_TRUE(events.empty());
    object->SetActive(true);
    // Time is back at 0 rather than 0.3, so RainEnd needs five more frames, 9 to 13; resuming
    // would have raised it in frame 10.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);
    Step(5);
    EXPECT_EQ(events, (std::vector<std::string>{"RainEnd@13"}));
}

TEST_F(AnimatorTest, AnUnboundEventIsNamedInTheLogOnce) {
    auto clip = Clip("c", 0.1f, true);
    clip->AddEvent(0.05f, "Nobody");
    auto controller = std::make_shared<AnimatorController>("c");
    controller->AddState("s", clip);
    animator->SetController(controller);
    // The loop passes the event in each of the four frames, yet only one line may be logged.
    Step(4);
    ASSERT_EQ(t.services.log.lines.size(), 1u);
    EXPECT_EQ(t.services.log.lines[0], "animation event \"Nobody\" of anim has no binding");
}

TEST_F(AnimatorTest, TweenTargetsMadeLaterOrMadeAnewAreFound) {
    auto clip = Clip("glow", 1.0f, true);
    // Equal keys give alpha 0.25 at any clip time, so the result does not depend on when the
    // target was found.
    clip->Tween("late", Property::Alpha, {{0.0f, 0.25f}, {1.0f, 0.25f}});
    auto controller = std::make_shared<AnimatorController>("glow");
    controller->AddState("glow", clip);
    animator->SetController(controller);
    Step(1); // no "late" yet: nothing to tween
    SceneObject* late = object->CreateChild("late");
    Image* first = late->AddComponent<Image>();
    Step(2);
    EXPECT_FLOAT_EQ(first->color.a, 0.25f);

    t.GetScene().Destroy(late);
    // The animator also plays a frame while the target is gone, and must not go on using the
    // destroyed object.
    Step(1);
    Image* second = object->CreateChild("late")->AddComponent<Image>();
    Step(2);
    EXPECT_FLOAT_EQ(second->color.a, 0.25f) << "the new object of that name";
}

TEST_F(AnimatorTest, TheWeightsRevisionMovesExactlyWhenAWeightMayHaveChanged) {
    auto controller = std::make_shared<AnimatorController>("levels");
    controller->AddLayer("base");
    controller->AddLayer("lv1", 0.0f);
    animator->SetController(controller);
    std::uint64_t seen = animator->WeightsRevision();
    // Reports whether the revision moved since the last look and takes the new value as the base,
    // so each check covers only what happened after the one before.
    const auto moved = [&] {
        const bool isMoved = animator->WeightsRevision() != seen;
        seen = animator->WeightsRevision();
        return isMoved;
    };
    animator->SetLayerWeight(1, 0.0f);
    EXPECT_FALSE(moved()) << "the same weight";
    animator->SetLayerWeight(1, -3.0f);
    EXPECT_FALSE(moved()) << "clamped to the same weight";
    animator->SetLayerWeight(5, 1.0f);
    EXPECT_FALSE(moved()) << "no such layer";
    animator->SetLayerWeight(1, 1.0f);
    EXPECT_TRUE(moved());
    Step(3);
    EXPECT_FALSE(moved()) << "playing leaves the weights";
    animator->SetController(controller);
    EXPECT_TRUE(moved()) << "a new controller starts from its default weights";
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
}

TEST_F(AnimatorTest, WithReducedMotionAFlashingClipHoldsItsFirstFrameButKeepsItsEvents) {
    auto blink = Clip("blink", 1.0f, true);
    blink->Tween("", Property::ScaleX, {{0.0f, 1.0f}, {0.5f, 2.0f}, {1.0f, 1.0f}});
    blink->AddEvent(0.5f, "Half");
    blink->isFlashing = true;
    auto controller = std::make_shared<AnimatorController>("blinker");
    controller->AddState("blink", blink);
    Bind("Half");
    animator->SetController(controller);
    Step(3);
    EXPECT_GT(object->localScale.x, 1.1f) << "moves while motion is not reduced";

    object->GetScene().isReducedMotion = true;
    // The clip is held at its first key, scale 1, but its time runs on, so the event at 0.5 s
    // still arrives in frame 5.
    Step(4);
    EXPECT_FLOAT_EQ(object->localScale.x, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"Half@5"}));

    // A clip not marked as flashing moves as before.
    blink->isFlashing = false;
    // Time stands at 0.9 s after these steps, between scale 2 at 0.5 s and 1 at 1 s, which gives
    // 1.2.
    Step(2);
    EXPECT_GT(object->localScale.x, 1.1f);
}
