/*
 * Runs the main scene headless in a private temporary folder, where a test drives it through input
 * and reads the resulting record. The constructor fills the folder, lets the options edit it,
 * points the services at it and then builds the scene. An input method opens the frame's input,
 * adds its event, steps one frame and moves the clock on; the event must come after BeginInput,
 * which ends the previous frame's edges. Objects found before Restart belong to the runner it
 * destroys and must be looked up again.
 */
#include "support/TestWorld.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <unistd.h>

#include "app/GameServices.h"
#include "app/MainScene.h"
#include "game/data/GameDataManager.h"
#include "game/quests/SocialManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

// The process id keeps parallel test processes apart and the counter keeps worlds within one
// process apart: process 4711 gets names ending in 4711-0, then 4711-1. A folder left by an
// earlier process with the same id is emptied first.
std::filesystem::path NewTempFolder() {
    static std::atomic<int> counter{0};
    const auto path = std::filesystem::temp_directory_path() /
                      ("stratovex-world-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

// Runs after every controller of the scene is created and before any first frame, so it
// sees the record as loaded and can shape it.
class RecordPreparer : public platform::Behaviour {
public:
    explicit RecordPreparer(std::function<void()> action) : m_action(std::move(action)) {}

protected:
    void OnCreate() override { m_action(); }

private:
    std::function<void()> m_action;
};

} // namespace

// The body must read m_options, because options has been moved from.
TestWorld::TestWorld(Options options) : services(options.fixedDt), m_options(std::move(options)) {
    m_root = NewTempFolder();
    m_assets = m_root / "assets";
    m_dataFolder = m_root / "data";
    std::filesystem::create_directories(m_dataFolder);
    // Works on a copy, so that edits by a test do not reach the fixtures in the source tree.
    std::filesystem::copy(std::filesystem::path(STRATOVEX_SOURCE_DIR) / "tests/fixtures/tables", m_assets,
                          std::filesystem::copy_options::recursive);
    // Laid over the fixture texts; without overwrite_existing the copy would throw on a file name
    // present in both.
    if (m_options.isShippedTexts) {
        std::filesystem::copy(
            std::filesystem::path(STRATOVEX_SOURCE_DIR) / "assets/texts", m_assets / "texts",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // Runs after both copies, so the test's edit has the last word.
    if (m_options.editAssets) {
        m_options.editAssets(m_assets);
    }
    if (m_options.editDataFolder) {
        m_options.editDataFolder(m_dataFolder);
    }
    // After the data folder's edits, which may plant settings.
    services.UseSettingsFile(m_dataFolder / GameServices::SETTINGS_FILE);
    // These replace the service objects made by the TestServices constructor, so they must come
    // before Build, while no scene can hold pointers to the old ones.
    services.UseAds(m_options.ads);
    services.UseGameServices(m_options.gameServices, m_dataFolder / GameServices::PROFILE_FILE);
    Build();
}

TestWorld::~TestWorld() {
    // The scene ends first, while the services and the folder still exist for hooks that run on
    // destruction. The error_code overload keeps a failed removal from throwing out of the
    // destructor.
    m_runner.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

void TestWorld::Build() {
    // Without this the new runner would be constructed while the old one still held the same
    // services.
    m_runner.reset();
    m_runner = std::make_unique<platform::SceneRunner>(services.Get());
    MainScene::Config config;
    config.assets = m_assets;
    config.dataFolder = m_dataFolder;
    // config is captured by value because the local ends with this method, while the runner keeps
    // the builder. The captured this means the world must stay at its address as long as the
    // runner lives.
    m_runner->RegisterScene(MainScene::NAME, [this, config](platform::Scene& scene) {
        MainScene::Build(scene, config);
        scene.CreateObject("TestPrepare")->AddComponent<RecordPreparer>([this] {
            GameData& data = GameDataManager::instance->gameData;
            // Set before the test's own step, which can therefore still put the opening back.
            if (m_options.isOpeningSeen) {
                data.m_iOpState = 1;
            }
            if (m_options.prepare) {
                m_options.prepare(data);
            }
        });
    });
    if (!m_runner->LoadScene(MainScene::NAME)) {
        throw std::runtime_error("the main scene is not registered");
    }
}

// Sends the quit notice to the old scene before it is destroyed. Clearing prepare lets the new
// scene keep the record as it loads it; isOpeningSeen still applies. The services, and with them
// the clock, carry on.
void TestWorld::Restart() {
    m_runner->NotifyQuit();
    m_options.prepare = nullptr;
    Build();
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        services.BeginInput();
        m_runner->StepFrame(services.time.FixedDelta().value_or(TestServices::DEFAULT_DT));
        services.AdvanceClock();
    }
}

void TestWorld::Tap(const std::string& path) {
    platform::SceneObject* object = Find(path);
    if (!object) {
        throw std::runtime_error("no object " + path);
    }
    Tap(object);
}

// Takes two frames, one for the press and one for the release. The centre is computed once, so
// both land on the same point even if the first frame moves the object. A rect at x 100 with width
// 40 is tapped at x 120. The tap is aimed at a screen point, so something covering the object can
// receive it instead.
void TestWorld::Tap(platform::SceneObject* object) {
    if (!object) {
        throw std::runtime_error("no object to tap");
    }
    const platform::Rect rect = object->CanvasRect();
    const platform::Vector2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
    services.BeginInput();
    services.input.PointerDown(centre);
    m_runner->StepFrame(TestServices::DEFAULT_DT);
    services.AdvanceClock();
    services.BeginInput();
    services.input.PointerUp(centre);
    m_runner->StepFrame(TestServices::DEFAULT_DT);
    services.AdvanceClock();
}

void TestWorld::Wheel(const platform::Vector2& at, float notches) {
    services.BeginInput();
    services.input.SetMousePosition(at);
    services.input.SetScrollDelta(notches);
    m_runner->StepFrame(TestServices::DEFAULT_DT);
    services.AdvanceClock();
}

// Leaves the pointer down; Step calls before Release make a hold.
void TestWorld::Press(const platform::Vector2& at) {
    services.BeginInput();
    services.input.PointerDown(at);
    m_runner->StepFrame(TestServices::DEFAULT_DT);
    services.AdvanceClock();
}

void TestWorld::Release(const platform::Vector2& at) {
    services.BeginInput();
    services.input.PointerUp(at);
    m_runner->StepFrame(TestServices::DEFAULT_DT);
    services.AdvanceClock();
}

void TestWorld::DropFile(const std::filesystem::path& path) {
    services.BeginInput();
    services.input.DropFile(path.string());
    m_runner->StepFrame(TestServices::DEFAULT_DT);
    services.AdvanceClock();
}

void TestWorld::Shake() {
    services.BeginInput();
    services.input.Shake();
    m_runner->StepFrame(TestServices::DEFAULT_DT);
    services.AdvanceClock();
}

// Steps no frame and leaves the clock alone, unlike the input methods.
void TestWorld::Pause(bool paused) {
    m_runner->NotifyPause(paused);
}

void TestWorld::PressBack() {
    PressKey("Escape");
}

void TestWorld::PressKey(const std::string& key) {
    services.BeginInput();
    services.input.PressKey(key);
    m_runner->StepFrame(TestServices::DEFAULT_DT);
    services.AdvanceClock();
}

GameManager& TestWorld::Gm() const {
    return *GameManager::instance;
}

GameDataManager& TestWorld::Owner() const {
    return *GameDataManager::instance;
}

GameData& TestWorld::Data() const {
    return GameDataManager::instance->gameData;
}

platform::SceneObject* TestWorld::Find(const std::string& path) const {
    return m_runner->GetScene().Find(path);
}

// Searches depth first from the root, without regard to whether objects are active; with duplicate
// names the first in that order wins.
platform::SceneObject* TestWorld::FindNamed(const std::string& name) const {
    std::vector<platform::SceneObject*> open{&m_runner->GetScene().Root()};
    while (!open.empty()) {
        platform::SceneObject* object = open.back();
        open.pop_back();
        if (object->Name() == name) {
            return object;
        }
        // Pushes the last child first, so that the first child is popped next. Testing before the
        // decrement keeps the unsigned index from wrapping when there are no children.
        for (size_t i = object->ChildCount(); i-- > 0;) {
            open.push_back(object->Child(i));
        }
    }
    return nullptr;
}

// False for a missing object as well as for one hidden by itself or by a parent.
bool TestWorld::IsShown(const std::string& path) const {
    const platform::SceneObject* object = Find(path);
    return object && object->ActiveInHierarchy();
}

const std::string& TestWorld::TextOf(const std::string& path) const {
    // Static because the method returns a reference, which must stay valid after the call when the
    // object or its text component is missing.
    static const std::string NONE;
    const platform::SceneObject* object = Find(path);
    const platform::Text* text = object ? object->GetComponent<platform::Text>() : nullptr;
    return text ? text->GetText() : NONE;
}

int TestWorld::LastAchievement() const {
    return SocialManager::instance->m_iNowAchievementNum;
}

// After this LastAchievement gives -1 until another number is stored, so a test can tell a new one
// from an old one.
void TestWorld::ForgetAchievement() {
    SocialManager::instance->m_iNowAchievementNum = -1;
}

platform::SceneObject* TestWorld::CreateObject(const std::string& name) {
    return m_runner->GetScene().CreateObject(name);
}

// Counts only requests made since the sounds were last cleared.
int TestWorld::EffectCount(int idx) const {
    const std::vector<int> effects = Effects();
    return static_cast<int>(std::count(effects.begin(), effects.end(), idx));
}
