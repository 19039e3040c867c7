#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/SceneRunner.h"
#include "support/TestServices.h"

class GameDataManager;
class GameManager;
struct GameData;
namespace platform {
class SceneObject;
class Text;
} // namespace platform

// The main scene built headless over deterministic services: a temp data folder, the
// fixture tables (optionally edited), a fixed clock and frame time, a scripted random
// source. Steps frames and finds view elements by their names.
class TestWorld {
public:
    struct Options {
        // Runs over a copy of the fixture content before the scene is built: edit tables here.
        std::function<void(const std::filesystem::path& assets)> editAssets;
        // Runs over the empty data folder before the scene is built: plant a save here.
        std::function<void(const std::filesystem::path& dataFolder)> editDataFolder;
        // Runs after the record is loaded, before the first frame: shape the game here.
        std::function<void(GameData&)> prepare;
        // An opening story already seen, so the first frame starts the game.
        bool isOpeningSeen = true;
        // The shipped text tables instead of the fixture's, for messages that carry values.
        bool isShippedTexts = false;
        float fixedDt = TestServices::DEFAULT_DT;
        // How the outside services behave; the game-services profile lives in the data folder.
        platform::DesktopAdvertising::Mode ads = platform::DesktopAdvertising::Mode::Finish;
        platform::LocalSocialPlatform::Mode gameServices = platform::LocalSocialPlatform::Mode::Ok;
    };

    TestWorld() : TestWorld(Options{}) {}
    explicit TestWorld(Options options);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    void Step(int frames = 1);
    // A press and release of the pointer on the middle of the named object (two frames).
    void Tap(const std::string& path);
    void Tap(platform::SceneObject* object);
    // The mouse wheel turned by `notches` with the mouse at a canvas point (one frame).
    void Wheel(const platform::Vector2& at, float notches);
    // The pointer goes down at a canvas point and stays down; it goes up (one frame each).
    void Press(const platform::Vector2& at);
    void Release(const platform::Vector2& at);
    // A file dropped on the window (one frame).
    void DropFile(const std::filesystem::path& path);
    void PressBack();
    // A shake of the device, for one frame.
    void Shake();
    // The application is paused (true) or resumed, as when the player switches away.
    void Pause(bool paused);
    // A key going down for one frame, named as in input scripts ("Escape", "P").
    void PressKey(const std::string& key);
    // Rebuilds the scene over the same data folder, as a restart of the program does.
    void Restart();

    GameManager& Gm() const;
    GameDataManager& Owner() const;
    GameData& Data() const;
    platform::SceneObject* Find(const std::string& path) const;
    // The first object of that name anywhere in the scene, for controls deep in lists.
    platform::SceneObject* FindNamed(const std::string& name) const;
    bool IsShown(const std::string& path) const;
    const std::string& TextOf(const std::string& path) const;
    const std::filesystem::path& DataFolder() const { return m_dataFolder; }

    // Sound effects played since the last ClearSounds, in order, and how often one was.
    std::vector<int> Effects() const { return services.Effects(); }
    int EffectCount(int idx) const;
    void ClearSounds() { services.ClearSounds(); }
    // The achievement reported last; -1 when none was since the last ForgetAchievement.
    int LastAchievement() const;
    void ForgetAchievement();
    // A new object at the top of the scene, for stand-ins of views not built yet.
    platform::SceneObject* CreateObject(const std::string& name);

    TestServices services;

private:
    void Build();

    Options m_options;
    std::filesystem::path m_root;
    std::filesystem::path m_assets;
    std::filesystem::path m_dataFolder;
    std::unique_ptr<platform::SceneRunner> m_runner;
};
