#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/EventsSceneBuilder.h"
#include "app/ShellSceneBuilder.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "platform/scene/SceneRunner.h"
#include "support/TestServices.h"

class GameDataManager;
class GameManager;
class TutorialManager;
struct GameData;
namespace platform {
class SceneObject;
}

// The events' scene pieces built headless over stand-ins for the game controller's own
// views (rain, dig box, alarm, popups, credits), the fixture tables and a new record on
// planet 0. The game controller itself does not run its frame; Frame() steps the scene
// (clips, walkers, buttons) and then the controller's event steps in their frame order.
class EventsWorld {
public:
    explicit EventsWorld(float fixedDt = TestServices::DEFAULT_DT);
    ~EventsWorld();
    EventsWorld(const EventsWorld&) = delete;
    EventsWorld& operator=(const EventsWorld&) = delete;

    void Frame(int frames = 1);
    // Runs frames for `seconds` of game time.
    void Run(float seconds);
    // A press and release on the middle of the object (two frames).
    void Tap(const platform::SceneObject* object);
    // A finger lands on the canvas point and stays down for `frames` frames.
    void Hold(const platform::Vector2& point, int frames);
    // A jolt of the accelerometer this frame (the shake key), then one frame.
    void Shake();

    GameManager& Gm() const { return *m_gm; }
    GameData& Data() const;
    TutorialManager& Tutorial() const { return *m_objects.tutorialManager; }
    platform::SceneObject* Find(const std::string& path) const;
    bool IsShown(const std::string& path) const;
    const std::string& Alarm() const;
    const std::string& Text(int idx) const { return texts.GetTextValue(idx); }
    bool IsSaved() const;
    void DeleteSave() const;
    void SetLab(int idx, int state);

    // Sound effects played since the last ClearSounds, in order.
    std::vector<int> Effects() const { return services.Effects(); }
    void ClearSounds() { services.ClearSounds(); }
    // The event tip on show in the tip bar; -1 when the bar rotates its gameplay tips.
    int EventTip() const;
    // Puts quests on the board, by quest index with their kind, for the quest counters.
    void ShowQuests(const std::map<int, int>& kindByQuest);
    // The progress and the action flag of a quest (element 1 of its state).
    double QuestProgress(int quest) const;
    bool IsMusicMuted() const;
    // The achievement reported last; -1 when none was since the last ForgetAchievement.
    int LastAchievement() const;
    void ForgetAchievement();

    TestServices services;
    TextManager texts;
    NumberManager numbers;

private:
    EventsParents BuildStandIns(platform::Scene& scene);
    void EventSteps();

    std::filesystem::path m_root;
    mutable platform::SceneRunner m_runner;
    GameManager* m_gm = nullptr;
    GameDataManager* m_owner = nullptr;
    EventsObjects m_objects;
    ShellObjects m_shell;
};
