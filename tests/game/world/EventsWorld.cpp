#include "EventsWorld.h"

#include <atomic>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/MainSceneCaptions.h"
#include "game/data/AssetStore.h"
#include "game/data/GameDataManager.h"
#include "game/labs/LabManager.h"
#include "game/preview/PreviewManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SocialManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TipManager.h"
#include "game/shell/TutorialManager.h"
#include "game/skills/ADMananger.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AnimatorController.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

// The process id keeps parallel test runs apart and the counter keeps worlds within one run apart.
// Anything left under the same name, for example by an earlier process with the same id, is
// removed so that no old save is picked up.
std::filesystem::path NewTempFolder() {
    static std::atomic<int> counter{0};
    const auto path = std::filesystem::temp_directory_path() /
                      ("stratovex-events-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

// With the pivot at zero, the position and size are simply the numbers of the rect, and tests can
// work out tap points from them.
platform::SceneObject* CanvasObject(platform::Scene& scene, const std::string& name,
                                    platform::SceneObject* parent, const platform::Rect& rect) {
    platform::SceneObject* object = scene.CreateObject(name, parent);
    object->pivot = {0.0f, 0.0f};
    object->localPosition = {rect.x, rect.y, 0.0f};
    object->size = {rect.w, rect.h};
    return object;
}

// Covers the whole 1280 x 720 canvas but starts inactive, so a test sees it shown only if the code
// under test activates it.
platform::SceneObject* Hidden(platform::Scene& scene, const std::string& name,
                              platform::SceneObject* parent) {
    platform::SceneObject* object = CanvasObject(scene, name, parent, {0, 0, 1280, 720});
    // Stand-ins do not catch the pointer, so the controller's own gates are what is tested.
    object->AddComponent<platform::Image>()->raycastTarget = false;
    object->SetActive(false);
    return object;
}

} // namespace

// The settings file, texts and numbers are put in place before the scene is loaded, so whatever is
// built or started with it finds them ready.
EventsWorld::EventsWorld(float fixedDt) : services(fixedDt), m_runner(services.Get()) {
    m_root = NewTempFolder();
    services.UseSettingsFile(m_root / "settings.txt");
    texts.SetTableTexts(AssetStore::Embedded());
    texts.LoadLanguage("English");
    TextManager::instance = &texts;
    NumberManager::instance = &numbers;
    m_runner.RegisterScene("Main", [this](platform::Scene& scene) {
        EventsParents parents = BuildStandIns(scene);
        parents.controllers = scene.CreateObject("Controllers");
        parents.captions = parents.controllers->AddComponent<MainSceneCaptions>();
        parents.overlay = CanvasObject(scene, "Overlay", nullptr, {0, 0, 1280, 720});
        m_objects = BuildEventsScene(scene, *m_gm, parents);
    });
    m_runner.LoadScene("Main");
    Frame();
}

// The instance pointers refer to members of this object and to the scene's controller, so they are
// cleared before those go away. The error code overload of remove_all keeps a failed clean-up from
// throwing out of the destructor.
EventsWorld::~EventsWorld() {
    TextManager::instance = nullptr;
    NumberManager::instance = nullptr;
    GameManager::instance = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

// Creates parents before children and managers before the code that is handed them: the shell
// scene needs the popups, HUD and world made earlier, and the controller then takes its worker
// group from the finished shell.
EventsParents EventsWorld::BuildStandIns(platform::Scene& scene) {
    // The game controller is kept inactive: its own frame needs the whole main scene.
    platform::SceneObject* controller = scene.CreateObject("GameManager");
    controller->SetActive(false);
    m_gm = controller->AddComponent<GameManager>();
    GameManager::instance = m_gm;
    GameManager& gm = *m_gm;
    // The controllers the events talk to: sound, tips, labs, quests, achievements, adverts.
    ShellParents shellParents;
    shellParents.sound = BuildSoundManager(scene, scene.CreateObject("Shell"));
    platform::SceneObject* ownerObject = scene.CreateObject("GameDataManager");
    m_owner = ownerObject->AddComponent<GameDataManager>();
    m_owner->SetTableTexts(
        AssetStore::FromFolder(std::filesystem::path(STRATOVEX_SOURCE_DIR) / "tests/fixtures/tables"));
    // Saves go to this world's own folder, which is where IsSaved and DeleteSave look.
    m_owner->dataFolder = m_root;

    platform::SceneObject* world = scene.CreateObject("World");
    world->isWorldSpace = true;
    auto* camera = scene.CreateObject("MainCamera", world)->AddComponent<platform::Camera>();
    // Half the view height in world units: 2 x 3.6 = 7.2 units for 720 canvas units, so one world
    // unit spans 100 of them.
    camera->orthographicSize = 3.6f;
    camera->isMain = true;

    platform::SceneObject* hud = CanvasObject(scene, "HUD", nullptr, {0, 0, 1280, 720});
    // A button with an empty handler, so presses on the drilling area have a target but cause
    // nothing by themselves.
    CanvasObject(scene, "Button_TouchScreen", hud, {0, 64, 1280, 536})
        ->AddComponent<platform::Button>()
        ->onClick = [] {};
    platform::SceneObject* ship = CanvasObject(scene, "Ship", hud, {0, 64, 1280, 536});
    platform::SceneObject* rain = Hidden(scene, "animRain", ship);
    gm.animRain = rain->AddComponent<platform::Animator>();
    gm.digbox = CanvasObject(scene, "digbox", ship, {500, 460, 280, 30});
    gm.labCube = Hidden(scene, "labCube", hud);
    gm.alarmPopup = Hidden(scene, "alarmPopup", hud);
    gm.textAlarm = gm.alarmPopup->AddComponent<platform::Text>();
    gm.animSelling = scene.CreateObject("animSelling", hud)->AddComponent<platform::Animator>();
    platform::SceneObject* popups = CanvasObject(scene, "Popups", nullptr, {0, 0, 1280, 720});
    gm.panel_Popup = Hidden(scene, "panel_Popup", popups);
    // Added in index order, so the object named popups[i] is also element i of the controller's
    // list.
    for (int i = 0; i < GameManager::POPUP_CNT; ++i) {
        gm.popups.push_back(Hidden(scene, "popups[" + std::to_string(i) + "]", popups));
    }
    gm.exitPopup = Hidden(scene, "exitPopup", popups);
    gm.reviewPopup = Hidden(scene, "reviewPopup", popups);
    gm.Panel_Op = Hidden(scene, "Panel_Op", popups);
    gm.Panel_Credit = Hidden(scene, "Panel_Credit", popups);
    gm.heroUI = Hidden(scene, "heroUI", popups);
    gm.m_iNowPlanet = 0;
    gm.m_fCargoSize = 100.0f;

    shellParents.canvas = popups;
    shellParents.tipBar = CanvasObject(scene, "tipBar", hud, {190, 0, 900, 40});
    shellParents.factory = scene.CreateObject("factory", world);
    m_shell = BuildShellScene(scene, shellParents);
    gm.workerGrpManager = m_shell.workerGrpManager;
    scene.CreateObject("LabManager")->AddComponent<LabManager>();
    auto* quests = scene.CreateObject("QuestManager")->AddComponent<QuestManager>();
    quests->textCompleteCount =
        CanvasObject(scene, "textCompleteCount", popups, {0, 0, 100, 30})->AddComponent<platform::Text>();
    scene.CreateObject("SocialManager")->AddComponent<SocialManager>();
    scene.CreateObject("ADMananger")->AddComponent<ADMananger>();
    scene.CreateObject("PreviewManager")->AddComponent<PreviewManager>();
    EventsParents parents;
    parents.world = world;
    parents.ship = ship;
    parents.hud = hud;
    return parents;
}

GameData& EventsWorld::Data() const {
    return m_owner->gameData;
}

// Replaces the controller's own frame, which does not run while its object is inactive. A timer or
// check that is not listed here stands still in these tests.
void EventsWorld::EventSteps() {
    GameManager& gm = *m_gm;
    gm.CheckCubeTime();
    gm.CheckRepairTime();
    gm.CheckTimeUFO();
    gm.CheckTimeHero();
    gm.CheckRainTime();
    gm.CheckTilt();
    gm.CheckAlarmPopup();
    gm.CheckFreeStarTime();
    gm.CheckTouchEff();
}

// The clock moves on last, so the scene and the event steps of one frame see the same time. A
// count of zero or less runs nothing.
void EventsWorld::Frame(int frames) {
    for (int i = 0; i < frames; ++i) {
        services.BeginInput();
        m_runner.StepFrame(services.time.FixedDelta().value_or(TestServices::DEFAULT_DT));
        EventSteps();
        services.AdvanceClock();
    }
}

// Rounds to the nearest frame. Two seconds at 1/60 s is 120 frames, but the division may come out
// just under that, and plain truncation would then lose a frame.
void EventsWorld::Run(float seconds) {
    const float dt = services.time.FixedDelta().value_or(TestServices::DEFAULT_DT);
    Frame(static_cast<int>(seconds / dt + 0.5f));
}

// Press and release need a frame each, with fresh input in between, so that both are seen. The
// object must exist. The touch goes to the middle of its canvas rect, e.g. {190, 0, 900, 40} gives
// (640, 20).
void EventsWorld::Tap(const platform::SceneObject* object) {
    const platform::Rect rect = object->CanvasRect();
    const platform::Vector2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
    services.BeginInput();
    services.input.PointerDown(centre);
    m_runner.StepFrame(services.time.FixedDelta().value_or(TestServices::DEFAULT_DT));
    EventSteps();
    services.AdvanceClock();
    services.BeginInput();
    services.input.PointerUp(centre);
    m_runner.StepFrame(services.time.FixedDelta().value_or(TestServices::DEFAULT_DT));
    EventSteps();
    services.AdvanceClock();
}

// The press takes the first of the frames and Frame runs the rest, so 1 means the press frame
// alone. No release is sent: the finger is still down when this returns.
void EventsWorld::Hold(const platform::Vector2& point, int frames) {
    services.BeginInput();
    services.input.PointerDown(point);
    m_runner.StepFrame(services.time.FixedDelta().value_or(TestServices::DEFAULT_DT));
    EventSteps();
    services.AdvanceClock();
    Frame(frames - 1);
}

void EventsWorld::Shake() {
    services.BeginInput();
    services.input.Shake();
    m_runner.StepFrame(services.time.FixedDelta().value_or(TestServices::DEFAULT_DT));
    EventSteps();
    services.AdvanceClock();
}

platform::SceneObject* EventsWorld::Find(const std::string& path) const {
    return m_runner.GetScene().Find(path);
}

// A path that finds nothing counts as not shown, and so does an active object under an inactive
// parent.
bool EventsWorld::IsShown(const std::string& path) const {
    const platform::SceneObject* object = Find(path);
    return object && object->ActiveInHierarchy();
}

// The text stays in the popup after it closes, so it is returned only while the popup is active.
// The static empty string gives the returned reference something that outlives the call.
const std::string& EventsWorld::Alarm() const {
    static const std::string none;
    return m_gm->alarmPopup->ActiveSelf() ? m_gm->textAlarm->GetText() : none;
}

bool EventsWorld::IsSaved() const {
    return std::filesystem::exists(m_root / "savedGames.gd");
}

int EventsWorld::EventTip() const {
    const TipManager* tips = TipManager::instance;
    return tips->isEventTip ? tips->m_iEventTipIdx : -1;
}

// The table is read by row number, so it needs a row for every index up to the highest quest, and
// gaps get kind -1. For example {2: 5} writes the rows -1, -1, 5. The map is sorted, so its last
// key sets the row count and the board lists quests in rising order. If the table fails to load,
// the assertion leaves this function before the board is touched.
void EventsWorld::ShowQuests(const std::map<int, int>& kindByQuest) {
    QuestManager& quests = *QuestManager::instance;
    std::string xml = "<root><mineral>";
    const int rows = kindByQuest.empty() ? 0 : kindByQuest.rbegin()->first + 1;
    for (int row = 0; row < rows; ++row) {
        const auto it = kindByQuest.find(row);
        xml += "<data><value0>" + (it == kindByQuest.end() ? std::string("-1") : std::to_string(it->second)) +
               "</value0></data>";
    }
    xml += "</mineral></root>";
    std::string error;
    ASSERT_TRUE(quests.xmlTextQuestData.Load(xml, error)) << error;
    quests.m_iShowQuestIdx.clear();
    for (const auto& [quest, kind] : kindByQuest) {
        quests.m_iShowQuestIdx.push_back(quest);
    }
}

double EventsWorld::QuestProgress(int quest) const {
    return m_owner->gameData.arQuestState[quest].state[1];
}

int EventsWorld::LastAchievement() const {
    return SocialManager::instance->m_iNowAchievementNum;
}

void EventsWorld::ForgetAchievement() {
    SocialManager::instance->m_iNowAchievementNum = -1;
}

bool EventsWorld::IsMusicMuted() const {
    return SoundManager::instance->BGM->IsMuted();
}

// Does nothing if there is no save yet, so it can be called at any point.
void EventsWorld::DeleteSave() const {
    std::filesystem::remove(m_root / "savedGames.gd");
}

// Writes the state straight into the record, past the lab controller. idx is not checked and must
// be an existing element.
void EventsWorld::SetLab(int idx, int state) {
    m_owner->gameData.arLabState[0].state[idx] = state;
}
