/*
 * Checks the order in which the scene runner drives controllers, loads scenes and advances
 * routines. Load runs a builder and then the creation hooks, and each Step plays a frame: pending
 * first-frame hooks, then the per-frame ones, with scene changes asked for meanwhile left to the
 * end. Most tests attach Probe controllers that write "name:hook" lines into a shared journal, and
 * clear it just before the part they want to judge.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scene/Routine.h"
#include "support/Probe.h"
#include "support/TestRunner.h"

using namespace platform;

namespace {

// Keeps the journal lines of one hook, in order. The colon is part of the match, so asking for
// Frame does not pick up FirstFrame.
std::vector<std::string> Only(const std::vector<std::string>& journal, const std::string& hook) {
    std::vector<std::string> out;
    for (const auto& line : journal) {
        if (line.ends_with(":" + hook)) {
            out.push_back(line);
        }
    }
    return out;
}

} // namespace

TEST(SceneRunnerTest, CreationStepsRunInBuilderOrderBeforeAnyFirstFrame) {
    std::vector<std::string> journal;
    TestRunner t;
    t.Load("Main", [&](Scene& scene) {
        scene.CreateObject("game")->AddComponent<Probe>(journal, "game");
        scene.CreateObject("data")->AddComponent<Probe>(journal, "data");
        EXPECT_TRUE(journal.empty()); // nothing runs while the builder wires the scene
    });
    // Each controller is created and enabled before the next one is created, so game's creation
    // hook runs while data is still uncreated.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"game:Create", "game:Enable", "data:Create", "data:Enable"}));
    journal.clear();
    t.Step(2);
    // All first-frame hooks run before the first per-frame hook, even across objects.
    EXPECT_EQ(journal, (std::vector<std::string>{"game:FirstFrame", "data:FirstFrame", "game:Frame",
                                                 "data:Frame", "game:Frame", "data:Frame"}));
}

TEST(SceneRunnerTest, HiddenObjectsDoNotRunAndAreCreatedWhenFirstShown) {
    std::vector<std::string> journal;
    TestRunner t;
    SceneObject* panel = nullptr;
    Probe* probe = nullptr;
    t.Load("Main", [&](Scene& scene) {
        panel = scene.CreateObject("panel");
        probe = panel->CreateChild("popup")->AddComponent<Probe>(journal, "popup");
        // The popup's own flag stays on; hiding its parent is enough to hold back creation.
        panel->SetActive(false);
    });
    t.Step(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(probe->IsCreated());

    // Outside a frame, showing the panel creates and enables the popup before the call returns.
    panel->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"popup:Create", "popup:Enable"}));
    t.Step(2);
    EXPECT_EQ(probe->frames, 2);

    panel->SetActive(false);
    t.Step(2);
    EXPECT_EQ(probe->frames, 2);
    panel->SetActive(true);
    t.Step();
    EXPECT_EQ(probe->frames, 3);
    // Creation and the first frame happen once in a controller's life. Enable and Disable follow
    // visibility: two shows and one hide here.
    EXPECT_EQ(Only(journal, "FirstFrame").size(), 1u);
    EXPECT_EQ(Only(journal, "Create").size(), 1u);
    EXPECT_EQ(Only(journal, "Disable").size(), 1u);
    EXPECT_EQ(Only(journal, "Enable").size(), 2u);
}

TEST(SceneRunnerTest, PauseAndQuitNoticesReachEveryCreatedController) {
    std::vector<std::string> journal;
    TestRunner t;
    t.Load("Main", [&](Scene& scene) {
        scene.CreateObject("a")->AddComponent<Probe>(journal, "a");
        SceneObject* hidden = scene.CreateObject("b");
        hidden->AddComponent<Probe>(journal, "b");
        // Hidden from the start, b is never created, so it hears neither the pause notices nor the
        // quit.
        hidden->SetActive(false);
    });
    journal.clear();
    t.runner.NotifyPause(true);
    t.runner.NotifyPause(false);
    t.runner.NotifyQuit();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Pause", "a:Resume", "a:Quit"}));
}

namespace {

// Puts itself into a static slot when created. Nothing in this class empties the slot again; the
// test below expects it to be null once the controller's scene has ended.
class Singleton : public Behaviour {
public:
    static Singleton* instance;

protected:
    void OnCreate() override { RegisterInstance(instance); }
};
Singleton* Singleton::instance = nullptr;

} // namespace

TEST(SceneRunnerTest, InstancesAreSetAtCreationAndClearedWhenTheirSceneEnds) {
    // The slot outlives each runner because it is static, so repeating the whole run shows whether
    // one world leaves a stale pointer for the next.
    for (int world = 0; world < 3; ++world) {
        TestRunner t;
        Singleton* made = nullptr;
        t.runner.RegisterScene("Other", [](Scene& scene) { scene.CreateObject("empty"); });
        t.Load("Main", [&](Scene& scene) { made = scene.CreateObject("single")->AddComponent<Singleton>(); });
        EXPECT_EQ(Singleton::instance, made);
        t.Step();
        t.runner.LoadScene("Other");
        EXPECT_EQ(Singleton::instance, nullptr);
        // Main's builder runs again under its registered name, and the new controller fills the
        // slot.
        t.runner.LoadScene("Main");
        EXPECT_NE(Singleton::instance, nullptr);
    }
    // Each runner ended with its scene in place: tearing it down cleared the slot.
    EXPECT_EQ(Singleton::instance, nullptr);
}

TEST(SceneRunnerTest, ObjectsKeptAcrossScenesSurviveAndTheRestEnds) {
    std::vector<std::string> journal;
    TestRunner t;
    t.runner.RegisterScene(
        "Main", [&](Scene& scene) { scene.CreateObject("main")->AddComponent<Probe>(journal, "main"); });
    t.Load("Title", [&](Scene& scene) {
        SceneObject* ads = scene.CreateObject("ads");
        ads->AddComponent<Probe>(journal, "ads");
        scene.KeepAcrossScenes(ads);
        scene.CreateObject("title")->AddComponent<Probe>(journal, "title");
    });
    t.Step();
    journal.clear();
    t.runner.LoadScene("Main");
    // The old scene is torn down completely before the new one is created. The kept controller
    // gets no notice at all, neither an end nor a second creation.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"title:Disable", "title:Destroy", "main:Create", "main:Enable"}));
    EXPECT_EQ(t.GetScene().Name(), "Main");
    EXPECT_NE(t.GetScene().Find("ads"), nullptr);
    EXPECT_EQ(t.GetScene().Find("title"), nullptr);
    journal.clear();
    t.Step();
    // ads had its first frame in Title, so it goes straight on with per-frame hooks, while main
    // still gets its first-frame hook ahead of both.
    EXPECT_EQ(journal, (std::vector<std::string>{"main:FirstFrame", "ads:Frame", "main:Frame"}));
}

TEST(SceneRunnerTest, ASceneLoadAskedForDuringAFrameHappensAtItsEnd) {
    std::vector<std::string> journal;
    TestRunner t;
    t.runner.RegisterScene(
        "Main", [&](Scene& scene) { scene.CreateObject("main")->AddComponent<Probe>(journal, "main"); });
    t.Load("Title", [&](Scene& scene) {
        auto* first = scene.CreateObject("first")->AddComponent<Probe>(journal, "first");
        scene.CreateObject("second")->AddComponent<Probe>(journal, "second");
        // The request comes in the middle of the frame, from the first of two controllers. The
        // second must still get its frame in the old scene before the switch.
        first->onFrame = [&] { t.runner.LoadScene("Main"); };
    });
    journal.clear();
    t.Step();
    EXPECT_EQ(Only(journal, "Frame"), (std::vector<std::string>{"first:Frame", "second:Frame"}));
    EXPECT_EQ(t.GetScene().Name(), "Main");
    // A name nobody registered is refused with false.
    EXPECT_FALSE(t.runner.LoadScene("Nowhere"));
}

TEST(SceneRunnerTest, WaitRoutinesRunAfterTheirDelayInScaledTime) {
    std::vector<std::string> journal;
    TestRunner t(0.1f);
    Probe* owner = nullptr;
    t.Load("Main",
           [&](Scene& scene) { owner = scene.CreateObject("ads")->AddComponent<Probe>(journal, "ads"); });
    int ranAtFrame = 0;
    int frame = 0;
    // The wait is started from inside a frame and given its owner, and the callback notes the
    // number of the frame in which the delay ran out.
    owner->onFrame = [&] {
        if (++frame == 1) {
            t.GetScene().StartRoutine(owner,
                                      std::make_unique<WaitRoutine>(0.3f, [&] { ranAtFrame = frame; }));
        }
    };
    t.Step(2);
    // A scale of 0 stops the wait but not the frames, so the counter keeps rising. Without the
    // freeze the 0.3 s would be up at frame 4.
    t.services.time.SetTimeScale(0.0f);
    t.Step(5); // frozen game time: the wait does not progress
    EXPECT_EQ(ranAtFrame, 0);
    t.services.time.SetTimeScale(1.0f);
    t.Step(5);
    // Frames 1-2 gave 0.1 s after the start, 3-7 nothing, 8 and 9 the remaining 0.2 s.
    EXPECT_EQ(ranAtFrame, 9);
}

TEST(SceneRunnerTest, RoutinesPauseWithTheirOwnerAndEndWithIt) {
    std::vector<std::string> journal;
    TestRunner t;
    SceneObject* object = nullptr;
    t.Load("Main", [&](Scene& scene) {
        object = scene.CreateObject("owner");
        object->AddComponent<Probe>(journal, "owner");
    });
    int steps = 0;
    t.GetScene().StartRoutine(object->GetComponent<Probe>(),
                              std::make_unique<FunctionRoutine>([&](const FrameTime&) {
                                  ++steps;
                                  // Returning true asks for another step, so this routine would go
                                  // on for as long as its owner lets it.
                                  return true;
                              }));
    t.Step(2);
    object->SetActive(false);
    t.Step(2);
    // Two steps while shown, none while hidden.
    EXPECT_EQ(steps, 2);
    // Shown again first, so that it is the destruction, and not the hiding, that keeps the count
    // at 2.
    object->SetActive(true);
    t.GetScene().Destroy(object);
    t.Step(2);
    EXPECT_EQ(steps, 2);
}

TEST(SceneRunnerTest, AnAsyncLoadClimbsToNinetyPercentAndWaitsForActivation) {
    TestRunner t;
    t.runner.RegisterScene("Main", [](Scene& scene) { scene.CreateObject("main"); });
    t.Load("Title", [](Scene& scene) { scene.CreateObject("title"); });
    const auto load = t.runner.LoadSceneAsync("Main");
    ASSERT_TRUE(load);
    // Set before the first step, so the switch is held back however soon the load is ready.
    load->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        t.Step();
        progress.push_back(load->Progress());
    }
    // Progress rises by 0.3 a step and then stays at 0.9; the last tenth stands for the switch
    // itself, which the flag is holding back.
    EXPECT_NEAR(progress[0], 0.3f, 1e-5f);
    EXPECT_NEAR(progress[1], 0.6f, 1e-5f);
    EXPECT_NEAR(progress[2], 0.9f, 1e-5f);
    EXPECT_NEAR(progress[4], 0.9f, 1e-5f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(t.GetScene().Name(), "Title");

    // Letting go does not switch at once: the next step does it and brings progress to 1.
    load->allowSceneActivation = true;
    t.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(t.GetScene().Name(), "Main");
    EXPECT_NE(t.GetScene().Find("main"), nullptr);
    // For an unknown name there is no operation to follow, so the result is null.
    EXPECT_EQ(t.runner.LoadSceneAsync("Nowhere"), nullptr);
}

TEST(SceneRunnerTest, ControllersAskForSceneChangesThroughTheirScene) {
    TestRunner t;
    std::vector<std::string> journal;
    t.runner.RegisterScene("Main", [](Scene& scene) { scene.CreateObject("main"); });
    Probe* title = nullptr;
    t.Load("Title",
           [&](Scene& scene) { title = scene.CreateObject("title")->AddComponent<Probe>(journal, "title"); });
    // Held outside the controller, so the result can still be read after Title and its probe have
    // ended.
    std::shared_ptr<SceneLoadOperation> load;
    title->onFrame = [&] {
        // The hook runs every frame, and without this check each one would ask for another load.
        if (!load) {
            load = title->Owner().GetScene().LoadSceneAsync("Main");
        }
    };
    // Enough steps for the climb to 0.9 and the switch after it.
    t.Step(5);
    ASSERT_TRUE(load);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(t.GetScene().Name(), "Main");

    // A scene made on its own has no runner behind it, so a load request returns false and leaves
    // a log line instead of failing silently.
    Scene standalone(t.services.Get());
    EXPECT_FALSE(standalone.LoadScene("Main"));
    EXPECT_EQ(t.services.log.lines.back(), "scene: no runner to load \"Main\"");
}
