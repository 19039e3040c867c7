/*
 * Assembles the main scene in code: the controllers first, then the world, the HUD, the popups and
 * the layers over them. One short-lived Builder makes the parts and writes their pointers into
 * public fields of GameManager, TextManager and other controllers, which is how those reach their
 * labels, sprites and animators. The steps share the Builder's fields: an early step stores a
 * pointer and a later one reads it, so the order of calls in Build matters. Button callbacks hold
 * no reference to the Builder; they go through GameManager::instance or through what they captured
 * by value.
 */
#include "app/MainScene.h"

#include <array>
#include <string>

#include "app/AdCardView.h"
#include "app/CanBuyBadge.h"
#include "app/EventsSceneBuilder.h"
#include "app/HelpPopupBuilder.h"
#include "app/LabSceneBuilder.h"
#include "app/MainSceneCaptions.h"
#include "app/MainSceneClips.h"
#include "app/MainSceneLayout.h"
#include "app/NumberStyleSetting.h"
#include "app/PlanetMineralIcons.h"
#include "app/QuestSceneBuilder.h"
#include "app/ReducedMotionSetting.h"
#include "app/SaveTransferBuilder.h"
#include "app/ShellSceneBuilder.h"
#include "app/SkillsSceneBuilder.h"
#include "app/SocialViews.h"
#include "app/UiPalette.h"
#include "app/UpgradePopupBuilder.h"
#include "app/art/LevelLook.h"
#include "app/art/ParallaxLayer.h"
#include "app/art/SpriteIds.h"
#include "app/feel/FeedbackEffects.h"
#include "app/feel/PressFeedback.h"
#include "app/input/HoverHint.h"
#include "app/input/KeyboardShortcuts.h"
#include "app/input/LabPopupKeys.h"
#include "app/input/ShortcutHelp.h"
#include "app/input/UiScale.h"
#include "game/data/AssetStore.h"
#include "game/data/ContentFiles.h"
#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/economy/EquipKind.h"
#include "game/labs/LabManager.h"
#include "game/preview/PreviewManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SocialManager.h"
#include "game/shell/HelpManager.h"
#include "game/skills/ADMananger.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillOneTouchManager.h"
#include "game/world/ChagePlanet.h"
#include "game/world/GameManager.h"
#include "game/world/MoveBackground.h"
#include "game/world/StartEndRot.h"
#include "platform/core/Services.h"
#include "platform/core/SystemInfo.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"

namespace {

using platform::Color;
using platform::SceneObject;

// Highest level drawn for the engine, power and drill. Levels count from 0, so their clips get
// LINE_LEVELS + 1 = 21 layers, one for each level from 0 to 20.
constexpr int LINE_LEVELS = 20;
// The same for the factory and the cargo depot: levels 0 to 35, so 36 layers.
constexpr int FC_LEVELS = 35;
// Title text numbers of the popups, by popup index.
// Title text numbers of the popups, by popup index.
constexpr std::array<int, GameManager::POPUP_CNT> POPUP_TITLES{45, 31, 1281, 107, 81, 85, 121, 66, 1282};
// Captions of the confirm, cancel and "later" buttons.
constexpr int TEXT_OK = 1283;
// Like TEXT_OK, these are text numbers handed to MainSceneCaptions, not strings, so the words
// themselves come from the text table.
constexpr int TEXT_CANCEL = 1284;
constexpr int TEXT_LATER = 1285;
constexpr int TEXT_RATE = 1272;
constexpr int TEXT_UI_SCALE = 1287;
constexpr int TEXT_NUMBER_STYLE = 1700;
constexpr int TEXT_LEVEL = 1801;
// Lower edge of the title bar inside a popup. The bar starts 4 pixels down and is TITLE_BAR_H - 4
// = 56 high, so it ends at y = 60; the popup's own content has to start below that.
constexpr float TITLE_BAR_H = 60;

using namespace UiPalette;

// Holds what the build steps pass to one another. It is used for one scene and then dropped: what
// it creates belongs to the scene, and its pointers only serve while Build runs.
class Builder {
public:
    // Nothing is created in the scene's name here beyond setting up the layout helper; the
    // controllers and views come from Build.
    Builder(platform::Scene& scene, const MainScene::Config& config)
        : m_scene(scene), m_layout(scene), m_config(config) {}

    // Runs the steps once, in an order that satisfies their dependencies, and returns the game
    // controller.
    GameManager& Build();

private:
    // A label, or a button's caption label, whose text is text number `idx`.
    platform::Text* Caption(platform::Text* label, int idx) {
        // Registering the label, rather than writing a string into it, leaves its text to
        // MainSceneCaptions, which knows it by number.
        m_captions->Add(label, idx);
        return label;
    }
    // A button whose caption is text number `idx`.
    platform::Button* CaptionButton(const std::string& name, SceneObject* parent, const platform::Rect& rect,
                                    const Color& color, std::function<void()> onClick, int fontSize,
                                    int idx) {
        // ButtonBox hands back the label it makes through this pointer. The button is created with
        // a blank caption, and the label is then registered under its text number.
        platform::Text* label = nullptr;
        platform::Button* button =
            m_layout.ButtonBox(name, parent, rect, color, std::move(onClick), " ", fontSize, &label);
        Caption(label, idx);
        return button;
    }
    void BuildControllers();
    void BuildWorld();
    // Size and centre are in world units, not canvas pixels. The picture is not set here: a caller
    // or a component assigns the sprite afterwards.
    platform::SpriteRenderer* Sprite(const std::string& name, SceneObject* parent, platform::Vector2 centre,
                                     platform::Vector2 size, std::uint32_t rgba, int order);
    // The picture follows the animator's layers: level n shows as layer n.
    static void ShowLevels(platform::SpriteRenderer* renderer, const std::string& sprite);
    // A backdrop layer over the ground, scrolling at `speed` times the ground's speed.
    void BackdropLayer(const std::string& name, std::string (*layer)(int planet), float speed);
    void BuildShip();
    // A level label "name" on its plate "namePlate" at `at`, its level word before it.
    platform::Text* LevelPlate(SceneObject* parent, const std::string& name, platform::Vector2 at);
    void BuildTopBar();
    void BuildMineralBar();
    void BuildMenu();
    void BuildPopups();
    // The bar across the top of a popup, under its title and close button.
    void TitleBar(SceneObject* popup) {
        m_layout
            .Panel("titleBar", popup, {4, 4, popup->size.x - 8, TITLE_BAR_H - 4}, TITLE_BAR,
                   SpriteIds::TITLE_BAR)
            ->raycastTarget = false;
    }
    void BuildPlanetMove(SceneObject* popup);
    void BuildUpgrade(SceneObject* popup);
    void BuildStore(SceneObject* popup);
    void BuildMessages();
    void BuildFullScreenPanels();
    void BuildQuests();
    void BuildInputAids();
    // One end of a stepper row: the object's name, the sign printed on the button and what a press
    // does.
    struct StepperButton {
        std::string name;
        std::string sign;
        std::function<void()> onClick;
    };
    platform::Text* StepperRow(SceneObject* row, int captionIdx, const StepperButton& back,
                               const std::string& valueName, const StepperButton& on);
    void BuildUiScaleRow(UiScale* scale);
    void BuildNumberStyleRow(NumberStyleSetting* style);
    void BuildShell();
    void BuildEvents();
    void BuildSkills();
    void BuildServiceViews();

    platform::Scene& m_scene;
    MainSceneLayout m_layout;
    // A reference, not a copy, so the caller's config has to stay alive until Build returns.
    const MainScene::Config& m_config;
    // Set by BuildControllers before any other step, since the later ones fill its fields.
    GameManager* m_gm = nullptr;
    LabManager* m_labs = nullptr;
    GameDataManager* m_owner = nullptr;
    TextManager* m_texts = nullptr;
    QuestManager* m_quests = nullptr;
    // Found by BuildMenu while it makes the menu and read by BuildQuests, so the menu has to come
    // first.
    SceneObject* m_questButton = nullptr;
    MainSceneCaptions* m_captions = nullptr;
    // Parent of the main screen's controls. Build sets it between BuildWorld and BuildShip, and
    // the steps from BuildShip on hang their canvas elements on it.
    SceneObject* m_hud = nullptr;
    SceneObject* m_world = nullptr;
    // Empty strip in the top bar, made by BuildTopBar and handed to the shell builder by
    // BuildShell.
    SceneObject* m_tipBar = nullptr;
    // Parent of the full-screen panels. BuildShell uses it as the canvas for its own panels, and
    // BuildEvents sets its draw order.
    SceneObject* m_fullScreen = nullptr;
    // Parent of the alarm, the exit and review questions and the purchase confirmation; the save
    // transfer is built with it too.
    SceneObject* m_messages = nullptr;
    PreviewManager* m_preview = nullptr;
    HelpManager* m_help = nullptr;
    SoundManager* m_sound = nullptr;
    ShellObjects m_shell;
    // Title labels by popup index, in step with GameManager::popups. Both lists are filled in the
    // same loop of BuildPopups, so one POPUP_ constant indexes either.
    std::vector<platform::Text*> m_popupTitles;
    // What the events builder returns, including the settings rows and the reduced-motion switch
    // that BuildInputAids and the save transfer need. It stays empty until BuildEvents has run.
    EventsObjects m_events;
    SkillManager* m_skills = nullptr;
    SkillOneTouchManager* m_oneTouch = nullptr;
};

// Later steps read pointers stored by earlier ones. BuildShip needs the world and the HUD,
// BuildQuests needs the quest button, the popups and Panel_Ending, BuildShell needs the factory,
// the tip bar and the full-screen group, and BuildInputAids needs the rows from BuildEvents.
// Moving a step ahead of its source would pass on a null pointer or read a list that is still
// empty.
GameManager& Builder::Build() {
    BuildControllers();
    BuildWorld();
    m_hud = m_layout.Object("HUD", nullptr, {0, 0, 1280, 720});
    // The touch button lies under every other control, so they take their presses first.
    m_layout.ButtonBox("Button_TouchScreen", m_hud, {0, 64, 1280, 536}, CLEAR,
                       [] { GameManager::instance->TouchScreenGetMinerals(); });
    // From here to BuildMineralBar the controls go in over the touch button, which covers y = 64
    // to 600 of the canvas.
    BuildShip();
    BuildTopBar();
    BuildMineralBar();
    BuildPopups();
    BuildMenu();
    BuildMessages();
    BuildFullScreenPanels();
    BuildQuests();
    BuildShell();
    BuildEvents();
    BuildSkills();
    BuildServiceViews();
    BuildInputAids();
    // Comes after BuildEvents and BuildMessages because it takes the settings button row from the
    // one and the message group from the other.
    BuildSaveTransfer(
        m_scene, m_layout,
        {m_scene.CreateObject("SaveTransfer"), m_events.settingButtonRow, m_messages, m_captions});
    // The controller belongs to the scene, so the reference stays good after the Builder is gone.
    return *m_gm;
}

// Keys for the main actions and the interface scale, the number style, the keys' list in the
// help, and the hint by the pointer, which is made last so it draws over everything.
void Builder::BuildInputAids() {
    m_scene.CreateObject("KeyboardShortcuts")->AddComponent<KeyboardShortcuts>();
    m_scene.CreateObject("LabPopupKeys")->AddComponent<LabPopupKeys>();
    // The component is created first and the row built around it, since the row's buttons capture
    // the component and its value label is stored in it.
    BuildUiScaleRow(m_scene.CreateObject("UiScale")->AddComponent<UiScale>());
    BuildNumberStyleRow(m_scene.CreateObject("NumberStyleSetting")->AddComponent<NumberStyleSetting>());
    auto* motion = m_scene.CreateObject("ReducedMotionSetting")->AddComponent<ReducedMotionSetting>();
    // The mark and the switch were made by the events builder. They are joined to the component
    // here: the component gets the mark to show its state, and the switch gets the press handler.
    motion->checkMark = m_events.reducedMotionMark;
    m_events.reducedMotionSwitch->onClick = [motion] { motion->Toggle(); };
    // The help popup's frame and title date from BuildPopups; only its contents are added here,
    // into the popup taken by its index.
    BuildHelpPopup(m_layout, *m_gm->popups[GameManager::POPUP_HELP], *m_popupTitles[GameManager::POPUP_HELP],
                   *m_help);
    ShortcutHelp::Attach(m_scene, *m_gm->popups[GameManager::POPUP_HELP]);
    // Over the whole main screen, under the popups; the hint stays over everything.
    FeedbackEffects::Attach(*m_hud);
    m_scene.CreateObject("PressFeedback")->AddComponent<PressFeedback>();
    HoverHint::Attach(m_scene);
}

// A settings row under the switches: its name, then a button that steps back, the value
// and one that steps on, where the switches have their check boxes. Returns the value's label.
platform::Text* Builder::StepperRow(SceneObject* row, int captionIdx, const StepperButton& back,
                                    const std::string& valueName, const StepperButton& on) {
    // The caption's box spans the whole row, and the controls sit in its right part: back at x =
    // 470 to 510, the value at 515 to 635 and on at 640 to 680. That leaves 5 pixels between
    // neighbours, and a row has to be at least 680 wide to hold them.
    Caption(m_layout.Label("caption", row, {0, 0, row->size.x, row->size.y}, 18), captionIdx);
    m_layout.ButtonBox(back.name, row, {470, 1, 40, 40}, BUTTON_BLUE, back.onClick, back.sign, 24);
    platform::Text* value = m_layout.Label(valueName, row, {515, 1, 120, 40}, 18);
    m_layout.ButtonBox(on.name, row, {640, 1, 40, 40}, BUTTON_BLUE, on.onClick, on.sign, 24);
    return value;
}

// The two buttons send the same step with opposite signs. The label StepperRow returns is stored
// in the component, which is then the one to write the current percentage.
void Builder::BuildUiScaleRow(UiScale* scale) {
    scale->textUiScale =
        StepperRow(m_events.uiScaleRow, TEXT_UI_SCALE,
                   {"Button_Smaller", "-", [scale] { scale->Step(-UiScale::STEP_PERCENT); }}, "textUiScale",
                   {"Button_Larger", "+", [scale] { scale->Step(UiScale::STEP_PERCENT); }});
}

// Steps one style back or on at a time. What happens at either end of the list is decided in
// NumberStyleSetting::Step, not here.
void Builder::BuildNumberStyleRow(NumberStyleSetting* style) {
    style->textNumberStyle =
        StepperRow(m_events.numberStyleRow, TEXT_NUMBER_STYLE,
                   {"Button_NumberStylePrev", "<", [style] { style->Step(-1); }}, "textNumberStyle",
                   {"Button_NumberStyleNext", ">", [style] { style->Step(1); }});
}

// Creates the controllers and gives them their tables and services before any view exists. The
// order is fixed by creation steps that call one another, so a new controller has to go after
// those its own creation step uses.
void Builder::BuildControllers() {
    // A folder in the config replaces the embedded tables. The same store then feeds the game
    // data, the texts and the quests, so the three come from one source.
    const AssetStore assets =
        m_config.assets ? AssetStore::FromFolder(*m_config.assets) : AssetStore::Embedded();
    // The game controller is created before the data owner, whose creation step calls it.
    m_gm = m_scene.CreateObject("GameManager")->AddComponent<GameManager>();
    // Before the data owner, whose creation step applies the saved mutes.
    m_sound = BuildSoundManager(m_scene, m_scene.CreateObject("Shell"));
    // Created third, after the game controller and the sound manager, because its creation step
    // relies on both.
    m_owner = m_scene.CreateObject("GameDataManager")->AddComponent<GameDataManager>();
    m_owner->SetTableTexts(assets);
    m_owner->dataFolder = m_config.dataFolder;
    // Clock and log come from the scene's services, so saving uses whatever the platform layer was
    // set up with.
    m_owner->saveClock = m_scene.GetServices().clock;
    m_owner->saveLog = m_scene.GetServices().log;
    m_scene.CreateObject("NumberManager")->AddComponent<NumberManager>();
    m_texts = m_scene.CreateObject("TextManager")->AddComponent<TextManager>();
    m_texts->SetTableTexts(assets);
    m_captions = m_scene.CreateObject("MainSceneCaptions")->AddComponent<MainSceneCaptions>();
    // The controllers of the labs, quests, achievements, skills, adverts, preview and help,
    // each on an object of its own that is always active.
    m_labs = m_scene.CreateObject("LabManager")->AddComponent<LabManager>();
    m_quests = m_scene.CreateObject("QuestManager")->AddComponent<QuestManager>();
    // Read gives an optional. If the store has no quest table, the controller gets an empty string
    // and the build goes on.
    m_quests->textQuestData = assets.Read(ContentFiles::QUEST).value_or(std::string());
    // The achievements and advertising controllers outlive their scene: one made earlier
    // (by the title scene or a previous main scene) goes on serving.
    if (!SocialManager::instance) {
        // Hung on the persistent root instead of the scene, so that it survives a scene change.
        // The check of instance above keeps a rebuilt main scene from adding a second one.
        m_scene.CreateObject("SocialManager", &m_scene.PersistentRoot())->AddComponent<SocialManager>();
    }
    m_skills = m_scene.CreateObject("SkillManager")->AddComponent<SkillManager>();
    m_oneTouch = m_scene.CreateObject("SkillOneTouchManager")->AddComponent<SkillOneTouchManager>();
    // Same pattern as for SocialManager: create it only if none exists yet, and outside this
    // scene's own objects.
    if (!ADMananger::instance) {
        m_scene.CreateObject("ADMananger", &m_scene.PersistentRoot())->AddComponent<ADMananger>();
    }
    m_preview = m_scene.CreateObject("PreviewManager")->AddComponent<PreviewManager>();
    m_help = m_scene.CreateObject("HelpManager")->AddComponent<HelpManager>();
}

// Makes the camera and the scenery and gives the controller the sprite names for each planet.
// BuildShip later places its parts in the same units.
void Builder::BuildWorld() {
    // The world is seen through one camera: 100 canvas pixels per unit, the canvas centre at
    // the origin, y up.
    m_world = m_scene.CreateObject("World");
    // Marks the tree as measured in world units, so that the camera maps it to the screen; the HUD
    // and the popups are laid out in canvas pixels instead.
    m_world->isWorldSpace = true;
    auto* camera = m_scene.CreateObject("MainCamera", m_world)->AddComponent<platform::Camera>();
    // Half the height of the view in units: 2 x 3.6 = 7.2 units, which is the 720-pixel canvas at
    // 100 pixels per unit. Another value would shift the world against the HUD labels placed over
    // it.
    camera->orthographicSize = 3.6f;
    camera->isMain = true;
    // The ground spans y = 2.4 down to -3.6, the bottom of the view. Its pictures are not set
    // here; it is also the reference the backdrop layers follow.
    m_gm->srScroll = Sprite("srScroll", m_world, {0.0f, -0.6f}, {12.8f, 6.0f}, 0xFFFFFFFF, 0);
    m_gm->moveBackground = m_gm->srScroll->Owner().AddComponent<MoveBackground>();
    // Same rectangle as the ground but one sorting order higher, so the shadow falls on it. The
    // sky below spans y = 3.6 to 1.2.
    m_gm->srShadow = Sprite("srShadow", m_world, {0.0f, -0.6f}, {12.8f, 6.0f}, 0xFFFFFFFF, 1);
    m_gm->srLight = Sprite("srLight", m_world, {0.0f, 2.4f}, {12.8f, 2.4f}, 0xFFFFFFFF, 0);
    m_gm->srPlanet = Sprite("srPlanet", m_world, {3.0f, 2.3f}, {1.0f, 1.0f}, 0xFFFFFFFF, 2);
    // The four lists are indexed by planet number, so the names have to be pushed in planet order
    // and the lists kept at equal length.
    for (int p = 0; p < GameManager::PLANET_CNT; ++p) {
        m_gm->sprScroll.push_back(SpriteIds::Ground(p));
        m_gm->sprShadow.push_back(SpriteIds::Shadow(p));
        m_gm->sprLight.push_back(SpriteIds::Sky(p));
        m_gm->sprPlanet.push_back(SpriteIds::Planet(p));
    }
    // Made after srScroll because BackdropLayer reads the ground's size. One layer moves at half
    // the ground's speed and seems further off, the other at 1.6 times and seems nearer.
    BackdropLayer("srDeep", &SpriteIds::Deep, 0.5f);
    BackdropLayer("srRocks", &SpriteIds::Rocks, 1.6f);
}

void Builder::BackdropLayer(const std::string& name, std::string (*layer)(int planet), float speed) {
    // Between the horizon and the mineral bar: the ground that shows.
    constexpr float HORIZON_Y = 1.2f;
    // From y = 1.2 down to 1.2 - 3.8 = -2.6, which is canvas y 240 to 620; the mineral bar starts
    // at 620.
    constexpr float LAYER_H = 3.8f;
    platform::SpriteRenderer* renderer =
        Sprite(name, m_world, {0.0f, HORIZON_Y - LAYER_H / 2}, {12.8f, LAYER_H}, 0xFFFFFFFF, 0);
    auto* parallax = renderer->Owner().AddComponent<ParallaxLayer>();
    parallax->follow = m_gm->srScroll;
    // Converts from the ground's height to the layer's, so that equal shares of unequal heights
    // don't change the intended speed. The ground is 6.0 high and the layer 3.8, so a speed of 0.5
    // gives 0.5 x 6.0 / 3.8, about 0.79, and 1.6 gives about 2.53.
    parallax->share = speed * m_gm->srScroll->Owner().size.y / LAYER_H;
    for (int p = 0; p < GameManager::PLANET_CNT; ++p) {
        // Pairs the ground's sprite name for planet p with this layer's sprite for the same
        // planet, so a new planet needs an entry for both.
        parallax->looks.emplace_back(SpriteIds::Ground(p), layer(p));
    }
}

// Depth comes from the sorting order alone, since every sprite made here has z = 0.
platform::SpriteRenderer* Builder::Sprite(const std::string& name, SceneObject* parent,
                                          platform::Vector2 centre, platform::Vector2 size,
                                          std::uint32_t rgba, int order) {
    SceneObject* object = m_scene.CreateObject(name, parent);
    object->size = size;
    object->localPosition = {centre.x, centre.y, 0.0f};
    auto* renderer = object->AddComponent<platform::SpriteRenderer>();
    renderer->color = Color::FromRgba(rgba);
    renderer->sortingOrder = order;
    return renderer;
}

// Gives LevelLook the base name from which the level pictures are named. It sits on the same
// object as the animator whose layers it follows.
void Builder::ShowLevels(platform::SpriteRenderer* renderer, const std::string& sprite) {
    renderer->Owner().AddComponent<LevelLook>()->base = sprite;
}

platform::Text* Builder::LevelPlate(SceneObject* parent, const std::string& name, platform::Vector2 at) {
    constexpr float W = 96;
    constexpr float H = 30;
    platform::Image* plate =
        m_layout.Panel(name + "Plate", parent, {at.x, at.y, W, H}, WHITE, SpriteIds::LEVEL_PLATE);
    plate->raycastTarget = false; // the ground under it still takes the taps
    platform::Text* word = Caption(m_layout.Label("caption", &plate->Owner(), {6, 0, 44, H}, 15), TEXT_LEVEL);
    word->SetAlignment(platform::Text::HAlign::Right, platform::Text::VAlign::Middle);
    word->SetColor(LEVEL_WORD);
    platform::Text* number = m_layout.Label(name, parent, {at.x + 54, at.y, W - 58, H}, 18);
    number->SetAlignment(platform::Text::HAlign::Left, platform::Text::VAlign::Middle);
    return number;
}

// Builds the station, the rig with its parts, the stone, the factory and the depot in the world,
// then their level plates on the HUD. Sorting orders put the factory and depot at 3, the dig box
// at 4, station and stone at 5, rig parts at 6 and the drill at 7.
void Builder::BuildShip() {
    // The station carries the rig; its clips raise the planet change's events.
    platform::SpriteRenderer* station =
        Sprite("animStation", m_world, {0.0f, 2.0f}, {3.4f, 0.9f}, 0xFFFFFFFF, 5);
    station->sprite = SpriteIds::STATION;
    m_gm->animStation = m_layout.AnimatorOf(&station->Owner(), MainSceneClips::Station());
    // The relay sits on the station and turns the clip's named events into calls. The names bound
    // here have to match those in MainSceneClips::Station, or a step of the planet change would
    // not be reached.
    auto* relay = station->Owner().AddComponent<ChagePlanet>();
    m_gm->animStation->BindEvent(MainSceneClips::SHOW_ON_DRILL, [relay] { relay->ShowOnDrill(); });
    m_gm->animStation->BindEvent(MainSceneClips::SHOW_OFF_DRILL, [relay] { relay->ShowOffDrill(); });
    m_gm->animStation->BindEvent(MainSceneClips::STEP1, [relay] { relay->ChangePlanetSetp1(); });
    m_gm->animStation->BindEvent(MainSceneClips::STEP2, [relay] { relay->ChangePlanetSetp2(); });
    m_gm->animStation->BindEvent(MainSceneClips::STEP3, [relay] { relay->ChangePlanetSetp3(); });

    // Parent of the engine, power, pipe and drill, which are placed relative to it. With the rig
    // at y = 0.3, the engine at 1.0 lies at world y 1.3, which is canvas y 360 - 130 = 230. Moving
    // or hiding the rig takes the parts along.
    SceneObject* rig = m_scene.CreateObject("gob_drill", m_world);
    rig->localPosition = {0.0f, 0.3f, 0.0f};
    m_gm->gob_drill = rig;
    // Makes one part of the rig: sprite, level look and a layered clip with the given number of
    // layers. It captures by reference and so is only for use inside this function.
    auto part = [&](const std::string& name, const std::string& sprite, platform::Vector2 centre,
                    platform::Vector2 size, int layers) {
        platform::SpriteRenderer* renderer = Sprite(name, rig, centre, size, 0xFFFFFFFF, 6);
        renderer->sprite = sprite;
        ShowLevels(renderer, sprite);
        return m_layout.AnimatorOf(&renderer->Owner(), MainSceneClips::Layered(name, layers));
    };
    // The layer count has to cover the highest level, since level n shows as layer n.
    m_gm->animEngine = part("animEngine", SpriteIds::ENGINE, {0.0f, 1.0f}, {1.6f, 0.7f}, LINE_LEVELS + 1);
    m_gm->animPower = part("animPower", SpriteIds::POWER, {0.0f, 0.2f}, {1.4f, 0.9f}, LINE_LEVELS + 1);
    // The pipe has a single layer, so it looks the same at every level.
    m_gm->animPipe = part("animPipe", SpriteIds::PIPE, {0.0f, -0.7f}, {0.3f, 0.9f}, 1);
    // Made apart from the other parts because it uses a spinning clip and sorts at 7, in front of
    // them.
    platform::SpriteRenderer* drill = Sprite("animDrill", rig, {0.0f, -1.45f}, {0.6f, 0.6f}, 0xFFFFFFFF, 7);
    drill->sprite = SpriteIds::DRILL;
    ShowLevels(drill, SpriteIds::DRILL);
    m_gm->animDrill =
        m_layout.AnimatorOf(&drill->Owner(), MainSceneClips::Spinning("Drill", LINE_LEVELS + 1));
    platform::SpriteRenderer* digbox = Sprite("digbox", m_world, {0.0f, -1.2f}, {2.8f, 0.3f}, 0xFFFFFFFF, 4);
    digbox->sprite = "digbox";
    // Only the object is kept; the dig box has no animator.
    m_gm->digbox = &digbox->Owner();
    platform::SpriteRenderer* stone =
        Sprite("animStone", m_world, {0.0f, -1.75f}, {1.6f, 0.4f}, 0xFFFFFFFF, 5);
    stone->sprite = SpriteIds::STONE;
    ShowLevels(stone, SpriteIds::STONE);
    // One layer per planet here instead of one per level.
    m_gm->animStone =
        m_layout.AnimatorOf(&stone->Owner(), MainSceneClips::Layered("Stone", GameManager::PLANET_CNT));

    platform::SpriteRenderer* factory =
        Sprite("animFactory", m_world, {-3.2f, -0.3f}, {2.6f, 2.0f}, 0xFFFFFFFF, 3);
    factory->sprite = SpriteIds::FACTORY;
    ShowLevels(factory, SpriteIds::FACTORY);
    // Factory and depot have their own, longer range of levels, 0 to 35.
    m_gm->animFactory =
        m_layout.AnimatorOf(&factory->Owner(), MainSceneClips::Layered("Factory", FC_LEVELS + 1));
    platform::SpriteRenderer* cargo =
        Sprite("animCargo", m_world, {3.2f, -0.3f}, {2.6f, 2.0f}, 0xFFFFFFFF, 3);
    cargo->sprite = SpriteIds::CARGO;
    ShowLevels(cargo, SpriteIds::CARGO);
    m_gm->animCargo = m_layout.AnimatorOf(&cargo->Owner(), MainSceneClips::Layered("Cargo", FC_LEVELS + 1));

    // The level labels sit on the canvas beside the parts they name, clear of the largest
    // build stage of each: over the factory and the depot, right of the ship's parts.
    // Each on a plate of its own that reads "Lv 5"; the plate names its line on hover.
    SceneObject* labels = m_layout.Object("Levels", m_hud, {0, 0, 1280, 720});
    // The plates are placed by the sprites' canvas positions. The factory's centre x = -3.2 is
    // canvas x 640 - 320 = 320, and a 96-wide plate at 272 is centred on it. Its top, y = 0.7, is
    // canvas y 290, and the plate ends at 286. A sprite that is moved or enlarged needs its plate
    // moved by hand.
    m_gm->textlv = LevelPlate(labels, "textlv", {272, 256});
    m_gm->textlvCargo = LevelPlate(labels, "textlvCargo", {912, 256});
    // Centred on its part in height: the engine is at canvas y 230, and the plate runs from 215 to
    // 245. The power plate at 295 and the drill plate at 460 follow the same rule.
    m_gm->textEngineLv = LevelPlate(labels, "textEngineLv", {726, 215});
    m_gm->textPowerLv = LevelPlate(labels, "textPowerLv", {726, 295});
    m_gm->textDrillLv = LevelPlate(labels, "textDrillLv", {684, 460});

    // Covers the space between the top bar and the mineral bar, y = 64 to 620. The colour's last
    // byte is its opacity: 0x40 is 64 of 255, about a quarter.
    m_gm->animRain = m_layout.AnimatorOf(
        &m_layout.Panel("animRain", m_hud, {0, 64, 1280, 556}, Color::FromRgba(0x6FA8DC40), "rain")->Owner(),
        MainSceneClips::Rain());
    // Starts hidden, with its animator already in place.
    m_gm->animRain->Owner().SetActive(false);
}

// Lays out the bar from left to right without overlap: the meter to x = 296, the lab marks from
// 320 to 460, the tip bar from 470 to 850, then gold and stars. A wider element has to be paid for
// by its neighbours.
void Builder::BuildTopBar() {
    SceneObject* bar = &m_layout.Panel("TopBar", m_hud, {0, 0, 1280, 64}, BAR)->Owner();
    m_tipBar = m_layout.Object("tipBar", bar, {470, 8, 380, 48});
    m_gm->textMeter = m_layout.Label("textMeter", bar, {16, 2, 280, 60}, 24);
    m_gm->textMeter->SetAlignment(platform::Text::HAlign::Left, platform::Text::VAlign::Middle);
    m_layout.Panel("iconGold", bar, {860, 16, 32, 32}, WHITE, SpriteIds::GOLD);
    m_gm->text_userGold = m_layout.Label("text_userGold", bar, {896, 10, 170, 44}, 24);
    m_layout.Panel("iconStar", bar, {1080, 16, 32, 32}, WHITE, SpriteIds::STAR);
    m_gm->text_userStar = m_layout.Label("text_userStar", bar, {1116, 10, 150, 44}, 24);
    // The lab marks start hidden and their objects go to the controller, which decides when they
    // show.
    m_gm->labCube = &m_layout.Panel("labCube", bar, {320, 14, 36, 36}, WHITE, SpriteIds::CUBE_ICON)->Owner();
    m_gm->labCube->SetActive(false);
    m_gm->labIcon_10 = &m_layout.Panel("labIcon_10", bar, {370, 14, 90, 36}, BUTTON_GREEN)->Owner();
    m_gm->textLab10 = m_layout.Label("textLab10", m_gm->labIcon_10, {0, 0, 90, 36}, 20);
    m_gm->labIcon_10->SetActive(false);
}

// Builds one cell per mineral and the sell button. The lists filled here are indexed by mineral
// number, so the loop has to push exactly one entry per kind, in order.
void Builder::BuildMineralBar() {
    SceneObject* bar = &m_layout.Panel("MineralBar", m_hud, {0, 620, 1280, 100}, BAR)->Owner();
    for (int i = 0; i < GameManager::MINERAL_CNT; ++i) {
        // Cells are 64 wide at a pitch of 70, which leaves gaps of 6. Mineral 2 starts at 10 + 2 x
        // 70 = 150 and ends at 214; the next one starts at 220.
        const float x = 10.0f + static_cast<float>(i) * 70.0f;
        SceneObject* cell =
            &m_layout.Panel(MainSceneLayout::ListName("mineralCell", i), bar, {x, 8, 64, 84}, PANEL_POPUP)
                 ->Owner();
        m_layout.Panel("icon", cell, {16, 6, 32, 32}, WHITE, SpriteIds::Mineral(i));
        // A little wider than the cell, into the gaps, for the eight characters of "333.31e3".
        m_gm->textMinerals.push_back(
            m_layout.Label(MainSceneLayout::ListName("textMinerals", i), cell, {-4, 42, 72, 24}, 15));
        // A clear button over the whole cell, so a tap anywhere on it reaches SetLock. The faint
        // lock drawn over it has raycastTarget off so as not to take that tap.
        m_layout.ButtonBox(MainSceneLayout::ListName("buttonLock", i), cell, {0, 0, 64, 84}, CLEAR,
                           [i] { GameManager::instance->SetLock(i); });
        // A faint lock says the kind can be locked; the bright mark over it that it is.
        m_layout.Panel("lockFree", cell, {40, 62, 20, 20}, Color::FromRgba(0xFFFFFF40), SpriteIds::LOCK)
            ->raycastTarget = false;
        SceneObject* lock = &m_layout
                                 .Panel(MainSceneLayout::ListName("mineralsRock", i), cell, {40, 62, 20, 20},
                                        WHITE, SpriteIds::LOCK)
                                 ->Owner();
        lock->SetActive(false);
        // The bright lock covers the faint one exactly and starts hidden, so showing or hiding
        // this one object is enough to change the mark.
        m_gm->mineralsRock.push_back(lock);
        // A child of the bar, not of the cell, so its coordinates are the bar's. x + 16 puts it in
        // line with the cell's icon, and its y comes from MainSceneClips, so the resting place and
        // the clip agree.
        SceneObject* box =
            &m_layout
                 .Panel(MainSceneLayout::ListName("mineralsGetBox", i), bar,
                        {x + 16, MainSceneClips::GET_BOX_Y, 32, 32}, WHITE, SpriteIds::Mineral(i))
                 ->Owner();
        m_layout.AnimatorOf(box, MainSceneClips::GetBox());
        box->SetActive(false);
        m_gm->mineralsGetBox.push_back(box);
    }
    // Ends at y = 490 + 120 = 610, 10 pixels above the mineral bar. The button is made without a
    // caption; its three labels are added below and filled by the controllers.
    platform::Button* sell = m_layout.ButtonBox("animSelling", m_hud, {1060, 490, 200, 120}, GOLD,
                                                [] { GameManager::instance->SellingMineral(); });
    SceneObject* sellObject = &sell->Owner();
    m_gm->animSelling = m_layout.AnimatorOf(sellObject, MainSceneClips::Selling());
    // This caption goes to TextManager, not to MainSceneCaptions, so its text is not tied to a
    // number here.
    m_texts->textSelling = m_layout.Label("caption", sellObject, {0, 2, 200, 30}, 22);
    m_gm->text_sellCount = m_layout.Label("text_sellCount", sellObject, {0, 30, 200, 50}, 18);
    m_gm->text_sellGold = m_layout.Label("text_sellGold", sellObject, {0, 80, 200, 36}, 22);
}

// Makes the menu on the left, the settings button and the three upgrade buttons. The buttons only
// name a popup; ShowPopup looks it up when pressed.
void Builder::BuildMenu() {
    SceneObject* menu = m_layout.Object("Menu", m_hud, {16, 80, 160, 420});
    struct Entry {
        const char* name;
        const char* popup;
        int caption;
    };
    // The popup strings have to be names ShowPopup knows. The caption numbers also occur in
    // POPUP_TITLES, so a menu button reads the same as a popup's title.
    constexpr std::array<Entry, 5> ENTRIES{{{"Button_PlanetMove", "planetmove", 45},
                                            {"Button_Store", "store", 121},
                                            {"Button_Lab", "lab", 107},
                                            {"Button_Quest", "quest", 81},
                                            {"Button_Help", "help", 66}}};
    for (size_t k = 0; k < ENTRIES.size(); ++k) {
        const Entry entry = ENTRIES[k];
        // Buttons are 56 high at a pitch of 66, leaving gaps of 10. The fifth starts at 4 x 66 =
        // 264 inside the menu.
        platform::Button* button = CaptionButton(
            entry.name, menu, {0, static_cast<float>(k) * 66.0f, 160, 56}, BUTTON_BLUE,
            [popup = std::string(entry.popup)] { GameManager::instance->ShowPopup(popup); }, 18,
            entry.caption);
        if (std::string_view(entry.popup) == "quest") {
            m_questButton = &button->Owner();
        }
    }
    // Kept out of the table because it shows an icon instead of a text number and stands at the
    // right edge.
    platform::Button* setup = m_layout.ButtonBox("Button_Setup", m_hud, {1210, 80, 56, 56}, BUTTON_BLUE,
                                                 [] { GameManager::instance->ShowPopup("gamesetup"); });
    m_layout.Panel("icon", &setup->Owner(), {8, 6, 40, 40}, WHITE, SpriteIds::SETTINGS)->raycastTarget =
        false;
    // The upgrade buttons under the factory, the rig and the depot, each with its "!" mark.
    struct Upgrade {
        const char* name;
        // Index into EquipKind::UPGRADE_PAGES, from which the press takes the name of the page to
        // open.
        int kind;
        int caption;
        float x;
    };
    // Each x centres a 160-wide button under its sprite: 240 + 80 = 320 for the factory, 640 for
    // the rig and 960 for the depot.
    constexpr std::array<Upgrade, 3> UPGRADES{{{"Button_UpgradeFactory", 3, 29, 240},
                                               {"Button_UpgradeShip", 0, 26, 560},
                                               {"Button_UpgradeCargo", 4, 30, 880}}};
    // The buttons run from left to right, but textCanBuy has an order of its own. The factory,
    // first on screen, fills slot 1, the ship slot 0 and the cargo slot 2.
    constexpr std::array<int, 3> MARK_OF{1, 0, 2};
    // Sized beforehand because the slots are filled by index and out of order; the first write
    // goes to slot 1.
    m_gm->textCanBuy.assign(3, nullptr);
    for (size_t k = 0; k < UPGRADES.size(); ++k) {
        const Upgrade up = UPGRADES[k];
        platform::Button* button = CaptionButton(
            up.name, m_hud, {up.x, 530, 160, 48}, BUTTON_GREEN,
            [kind = up.kind] {
                GameManager::instance->ShowPopup(std::string(EquipKind::UPGRADE_PAGES[kind]));
            },
            18, up.caption);
        // The badge sits on the button's upper right corner: 130 + 36 = 166 is 6 pixels past the
        // 160-wide button, and it starts 16 pixels above it.
        m_gm->textCanBuy[MARK_OF[k]] =
            CanBuyBadge::Attach(m_layout, button->Owner(), {130, -16, 36, 36},
                                MainSceneLayout::ListName("textCanBuy", MARK_OF[k]));
    }
}

// Makes the frames of all popups first and fills some of them afterwards. The shade is the group's
// first child, so it lies behind the popups.
void Builder::BuildPopups() {
    SceneObject* group = m_layout.Object("Popups", nullptr, {0, 0, 1280, 720});
    m_gm->panel_Popup = &m_layout.Panel("panel_Popup", group, {0, 0, 1280, 720}, SHADE_POPUP)->Owner();
    m_gm->panel_Popup->SetActive(false);
    // The index i picks the title number and the slot in popups and m_popupTitles alike. A new
    // popup therefore needs an entry in POPUP_TITLES at the same index as its POPUP_ constant.
    for (int i = 0; i < GameManager::POPUP_CNT; ++i) {
        // The upgrade popup spans the canvas but for a margin: its stage sits beside the list.
        const platform::Rect rect = i == GameManager::POPUP_UPGRADE ? platform::Rect{20, 80, 1240, 560}
                                                                    : platform::Rect{190, 80, 900, 560};
        SceneObject* popup =
            &m_layout
                 .Panel(MainSceneLayout::ListName("popups", i), group, rect, PANEL_POPUP, SpriteIds::POPUP)
                 ->Owner();
        TitleBar(popup);
        platform::Text* title = m_layout.Label("title", popup, {0, 8, rect.w, 44}, 28);
        Caption(title, POPUP_TITLES[i]);
        m_popupTitles.push_back(title);
        // One handler serves all the popups: it asks the controller at press time which popup is
        // current, so it needs no index of its own.
        m_layout.ButtonBox(
            "Button_Close", popup, {rect.w - 54, 10, 44, 44}, BUTTON_RED,
            [] { GameManager::instance->ClosePopup(GameManager::instance->m_sCurPopupName); }, "X", 24);
        // Popups start hidden; their contents are added to the hidden object.
        popup->SetActive(false);
        m_gm->popups.push_back(popup);
    }
    // After the loop, since the upgrade popup needs its title label and the lab needs two popups
    // at once. The quest, help and skill popups are filled by later steps, when what they need
    // exists.
    BuildPlanetMove(m_gm->popups[GameManager::POPUP_MOVE]);
    BuildUpgrade(m_gm->popups[GameManager::POPUP_UPGRADE]);
    BuildStore(m_gm->popups[GameManager::POPUP_STORE]);
    BuildLabScene(
        m_scene, *m_labs,
        {m_gm->popups[GameManager::POPUP_LAB], m_gm->popups[GameManager::POPUP_REFINERY], m_hud, m_captions});
}

// One column per planet, and the whole column is the button that travels there. Columns are 164
// wide at a pitch of 174: the fifth starts at 20 + 4 x 174 = 716 and ends at 880, inside the
// 900-wide popup.
void Builder::BuildPlanetMove(SceneObject* popup) {
    auto* icons = m_scene.CreateObject("PlanetMineralIcons")->AddComponent<PlanetMineralIcons>();
    for (int p = 0; p < GameManager::PLANET_CNT; ++p) {
        platform::Button* button = m_layout.ButtonBox(MainSceneLayout::ListName("Button_Planet", p), popup,
                                                      {20.0f + p * 174.0f, 70, 164, 470}, PANEL_DARK,
                                                      [p] { GameManager::instance->ChangePlanet(p); });
        SceneObject* cell = &button->Owner();
        SceneObject* back = &m_layout
                                 .Panel(MainSceneLayout::ListName("space_imgBack", p), cell,
                                        {22, 40, 120, 120}, WHITE, SpriteIds::SPACE_BACK)
                                 ->Owner();
        // The current planet's backdrop turns, so it turns about its own centre, behind the globe.
        back->pivot = {0.5f, 0.5f};
        // With the pivot at the centre, the position means the centre and not the corner. Half of
        // 120 is added to (22, 40), giving (82, 100), the same centre as the 100-wide globe at
        // (32, 50).
        back->localPosition = {22 + 60, 40 + 60, 0.0f};
        m_gm->space_imgBack.push_back(back->AddComponent<StartEndRot>());
        m_layout.Panel("planet", cell, {32, 50, 100, 100}, WHITE, SpriteIds::Planet(p));
        m_texts->textPlanetName.push_back(
            m_layout.Label(MainSceneLayout::ListName("textPlanetName", p), cell, {0, 4, 164, 32}, 20));
        m_gm->space_icon.push_back(&m_layout
                                        .Panel(MainSceneLayout::ListName("space_icon", p), cell,
                                               {62, 170, 40, 40}, WHITE, SpriteIds::SHIP)
                                        ->Owner());
        // A thin gold strip along the top of the column. Like the ship icon, it exists once per
        // planet, and the controller gets the list.
        m_gm->space_selectBox.push_back(
            &m_layout.Panel(MainSceneLayout::ListName("space_selectBox", p), cell, {0, 0, 164, 6}, GOLD)
                 ->Owner());
        m_texts->textPlanetInfo.push_back(
            m_layout.Label(MainSceneLayout::ListName("textPlanetInfo", p), cell, {6, 220, 152, 130}, 16));
        m_texts->textPlanetMineral.push_back(
            m_layout.Label(MainSceneLayout::ListName("textPlanetMineral", p), cell, {6, 360, 152, 30}, 16));
        // The minerals found there; the two locked planets hide theirs with their lock.
        const platform::Rect iconsRect{6, 396, 152, PlanetMineralIcons::ICON};
        // Planets from 3 on get a group that the controller can reach, numbered from 0: planet 3
        // fills space_mineral_grp 0. The first three use a plain group that is not handed over.
        SceneObject* group =
            p >= 3 ? m_layout.Object(MainSceneLayout::ListName("space_mineral_grp", p - 3), cell, iconsRect)
                   : m_layout.Object("mineralIcons", cell, iconsRect);
        if (p >= 3) {
            m_gm->space_mineral_grp.push_back(group);
            // Occupies the same rectangle as textPlanetInfo, so the two texts would overprint each
            // other if both were shown.
            m_texts->textPlanetRock.push_back(m_layout.Label(
                MainSceneLayout::ListName("textPlanetRock", p - 3), cell, {6, 220, 152, 130}, 18));
        }
        // Opens this planet's row before the inner loop, which appends to back(); the result is
        // indexed by planet, then by mineral.
        icons->icons.emplace_back();
        for (int m = 0; m < GameManager::MINERAL_CNT; ++m) {
            // Every planet gets an icon for every mineral, hidden and at (0, 0). Which of them
            // show, and where, is left to PlanetMineralIcons.
            SceneObject* icon = &m_layout
                                     .Panel(MainSceneLayout::ListName("icon", m), group,
                                            {0, 0, PlanetMineralIcons::ICON, PlanetMineralIcons::ICON}, WHITE,
                                            SpriteIds::Mineral(m))
                                     ->Owner();
            icon->SetActive(false);
            icons->icons.back().push_back(icon);
        }
    }
}

// Passes references to what earlier steps made; the popup's title label goes along with them.
void Builder::BuildUpgrade(SceneObject* popup) {
    BuildUpgradePopup({m_scene, m_layout, *m_captions, *m_texts, *m_owner, *m_preview,
                       *m_popupTitles[GameManager::POPUP_UPGRADE]},
                      *popup);
}

void Builder::BuildStore(SceneObject* popup) {
    // These numbers are only printed on the buttons. A press passes the offer's name and not its
    // price, so changing them here changes the label alone.
    const std::array<int, 2> prices{50, 100};
    for (int n = 0; n < 2; ++n) {
        // Offers are 300 wide at x = 120 and 480, which leaves 120 pixels free on either side of
        // the 900-wide popup.
        SceneObject* offer = &m_layout
                                  .Panel(MainSceneLayout::ListName("storeOffer", n), popup,
                                         {120.0f + n * 360.0f, 120, 300, 360}, PANEL_DARK)
                                  ->Owner();
        m_layout.Panel("iconGold", offer, {110, 30, 80, 80}, WHITE, SpriteIds::GOLD);
        platform::Text* gold =
            m_layout.Label(n == 0 ? "textStoreGold1" : "textStoreGold2", offer, {0, 130, 300, 50}, 30);
        (n == 0 ? m_gm->textStoreGold1 : m_gm->textStoreGold2) = gold;
        const std::string name = "BuyOK_" + std::to_string(n);
        platform::Button* buy = m_layout.ButtonBox(name, offer, {50, 260, 200, 70}, BUTTON_GREEN, nullptr,
                                                   std::to_string(prices[n]), 26);
        m_layout.Panel("iconStar", &buy->Owner(), {8, 19, 32, 32}, WHITE, SpriteIds::STAR);
        // Opens the confirmation as "BuyOK_0" or "BuyOK_1"; the number at the end tells the offers
        // apart.
        buy->onClick = [name] { GameManager::instance->OpenSubPopup(name); };
    }
}

// Builds the alarm and the three questions in a group of their own, which BuildEvents later raises
// over the full-screen panels.
void Builder::BuildMessages() {
    SceneObject* group = m_layout.Object("Messages", nullptr, {0, 0, 1280, 720});
    m_messages = group;
    // The whole box is the button, so a press anywhere on the alarm closes it.
    platform::Button* alarm = m_layout.ButtonBox("alarmPopup", group, {290, 300, 700, 120}, PANEL_DARK,
                                                 [] { GameManager::instance->CloseAlarmPopup(); });
    m_gm->alarmPopup = &alarm->Owner();
    m_gm->textAlarm = m_layout.Label("textAlarm", m_gm->alarmPopup, {10, 10, 680, 100}, 22);
    m_gm->alarmPopup->SetActive(false);

    // The popup stands at (390, 220), so the clear pane placed at (-390, -220) inside it starts at
    // the canvas corner. As a child of the popup it goes away when the popup is hidden, and the
    // screen takes clicks again.
    m_gm->exitPopup =
        &m_layout.Panel("exitPopup", group, {390, 220, 500, 260}, PANEL_POPUP, SpriteIds::POPUP)->Owner();
    TitleBar(m_gm->exitPopup);
    // The question is modal: a clear pane over the whole canvas, under the popup's buttons,
    // takes every click that misses them.
    m_layout.Panel("modal", m_gm->exitPopup, {-390, -220, 1280, 720}, Color::FromRgba(0x00000000));
    // Title first, then note: TextManager gets the labels as a list, so their order matters. The
    // review question uses the same order.
    m_texts->textExit = {m_layout.Label("title", m_gm->exitPopup, {0, 20, 500, 50}, 28),
                         m_layout.Label("note", m_gm->exitPopup, {0, 80, 500, 40}, 20)};
    CaptionButton(
        "Button_ExitOK", m_gm->exitPopup, {60, 160, 170, 64}, BUTTON_GREEN,
        [] { GameManager::instance->OnClickExit(); }, 28, TEXT_OK);
    // Cancelling only hides the popup, without a call to the game controller.
    CaptionButton(
        "Button_ExitCancel", m_gm->exitPopup, {270, 160, 170, 64}, BUTTON_RED,
        [exit = m_gm->exitPopup] { exit->SetActive(false); }, 28, TEXT_CANCEL);
    m_gm->exitPopup->SetActive(false);

    m_gm->reviewPopup =
        &m_layout.Panel("reviewPopup", group, {340, 200, 600, 300}, PANEL_POPUP, SpriteIds::POPUP)->Owner();
    TitleBar(m_gm->reviewPopup);
    m_texts->textReivew = {m_layout.Label("title", m_gm->reviewPopup, {0, 20, 600, 50}, 28),
                           m_layout.Label("note", m_gm->reviewPopup, {20, 80, 560, 80}, 20)};
    // Hides the question before calling OnClickReview. The button's object is also kept in the
    // controller, apart from the popup that holds it.
    m_gm->gobReviewRate = &CaptionButton(
                               "Button_Review", m_gm->reviewPopup, {95, 200, 200, 64}, BUTTON_GREEN,
                               [review = m_gm->reviewPopup] {
                                   review->SetActive(false);
                                   GameManager::instance->OnClickReview();
                               },
                               24, TEXT_RATE)
                               ->Owner();
    CaptionButton(
        "Button_ReviewClose", m_gm->reviewPopup, {315, 200, 170, 64}, BUTTON_BLUE,
        [review = m_gm->reviewPopup] { review->SetActive(false); }, 28, TEXT_LATER);
    m_gm->reviewPopup->SetActive(false);

    // The one confirmation shared by both store offers, added as the first entry of subPopups. Its
    // text label is separate, so the controller can word the question for the offer at hand.
    SceneObject* confirm = &m_layout
                                .Panel(MainSceneLayout::ListName("subPopups", GameManager::SUB_POPUP_BUYOK),
                                       group, {440, 260, 400, 200}, PANEL_POPUP, SpriteIds::POPUP)
                                ->Owner();
    m_gm->textSubPopup = m_layout.Label("textSubPopup", confirm, {20, 20, 360, 80}, 24);
    // Passes no offer name; that was given to OpenSubPopup when the store button was pressed.
    CaptionButton(
        "Button_BuyOK", confirm, {25, 110, 170, 64}, BUTTON_GREEN,
        [] { GameManager::instance->ConfirmSubPopup(); }, 28, TEXT_OK);
    // Closes by the plain name "BuyOK", while the store opens with a number added to it.
    CaptionButton(
        "Button_BuyCancel", confirm, {205, 110, 170, 64}, BUTTON_RED,
        [] { GameManager::instance->CloseSubPopup("BuyOK"); }, 28, TEXT_CANCEL);
    confirm->SetActive(false);
    m_gm->subPopups.push_back(confirm);
}

// Gathers what three earlier steps left: the popup and its title from BuildPopups, the button from
// BuildMenu and the ending panel from BuildFullScreenPanels.
void Builder::BuildQuests() {
    QuestParents parents;
    parents.popup = m_gm->popups[GameManager::POPUP_QUEST];
    parents.title = m_popupTitles[GameManager::POPUP_QUEST];
    parents.questButton = m_questButton;
    parents.ending = m_gm->Panel_Ending;
    parents.captions = m_captions;
    parents.texts = m_texts;
    BuildQuestScene(m_layout, parents, *m_quests);
}

// Has to run before BuildQuests and BuildShell, which take Panel_Ending and the group from here.
void Builder::BuildFullScreenPanels() {
    SceneObject* group = m_layout.Object("FullScreen", nullptr, {0, 0, 1280, 720});
    m_fullScreen = group;
    // Hung on the HUD and not on the full-screen group: it covers only y = 64 to 620, so the top
    // bar and the mineral bar stay in view during a planet change.
    m_gm->Plane_ChangePlanet =
        &m_layout.Panel("Plane_ChangePlanet", m_hud, {0, 64, 1280, 556}, Color::FromRgba(0xFFFFFFFF), "warp")
             ->Owner();
    m_gm->Plane_ChangePlanet->SetActive(false);
    // Makes a hidden, fully opaque dark panel over the whole canvas; the last byte of the colour,
    // 0xFF, is its opacity.
    auto panel = [&](const std::string& name) {
        SceneObject* object =
            &m_layout.Panel(name, group, {0, 0, 1280, 720}, Color::FromRgba(0x05070CFF))->Owner();
        object->SetActive(false);
        return object;
    };
    m_gm->Panel_Ending = panel("Panel_Ending");
    m_gm->Panel_Credit = panel("Panel_Credit");
    m_gm->heroUI = panel("heroUI");
}

// Hands the shell builder its parents and passes the panels and the worker manager it returns on
// to the game controller, which has no access to them before this step.
void Builder::BuildShell() {
    ShellParents parents;
    parents.sound = m_sound;
    parents.canvas = m_fullScreen;
    parents.tipBar = m_tipBar;
    // The factory's object comes from its animator, so BuildShip has to have run.
    parents.factory = &m_gm->animFactory->Owner();
    parents.captions = m_captions;
    m_shell = BuildShellScene(m_scene, parents);
    m_gm->Panel_Op = m_shell.Panel_Op;
    m_gm->Panel_upgradeEff = m_shell.Panel_upgradeEff;
    m_gm->workerGrpManager = m_shell.workerGrpManager;
}

// Sets up the events' parents and also the stacking of the top-level groups, which affects views
// made by other steps.
void Builder::BuildEvents() {
    EventsParents parents;
    parents.controllers = m_scene.CreateObject("Events");
    parents.world = m_world;
    // Covers the same area as the touch button, y = 64 to 600, but is a separate object made after
    // it.
    parents.ship = m_layout.Object("EventsShip", m_hud, {0, 64, 1280, 536});
    parents.hud = m_hud;
    // Above the popups and messages, below the full-screen panels.
    parents.overlay = m_layout.Object("Overlay", nullptr, {0, 0, 1280, 720});
    // A higher draw order lies over a lower one. The full-screen group gets 1, the messages 2 and
    // the service views 3, so changing one means checking it against the others.
    m_fullScreen->drawOrder = 1;
    // The alarm of the credits hero's reward shows over the credits.
    m_messages->drawOrder = 2;
    parents.captions = m_captions;
    // Kept in a field because BuildInputAids and the save transfer attach to rows and switches in
    // it.
    m_events = BuildEventsScene(m_scene, *m_gm, parents);
}

// Fills the touch-skill popup, whose frame and title come from BuildPopups, and connects the two
// skill controllers made in BuildControllers.
void Builder::BuildSkills() {
    SkillsParents parents;
    parents.hud = m_hud;
    parents.touchSkillPopup = m_gm->popups[GameManager::POPUP_TOUCHSKILL];
    parents.touchSkillTitle = m_popupTitles[GameManager::POPUP_TOUCHSKILL];
    parents.captions = m_captions;
    parents.skills = m_skills;
    parents.oneTouch = m_oneTouch;
    BuildSkillsScene(m_scene, parents);
}

// The desktop services' own views, over everything: the achievements and leaderboard views
// of the game services, and the advert card above them.
void Builder::BuildServiceViews() {
    SceneObject* layer = m_layout.Object("ServiceViews", nullptr, {0, 0, 1280, 720});
    layer->drawOrder = 3;
    // Attached before the advert card in the same layer, since the card has to lie above these
    // views.
    SocialViews::Attach(m_scene, layer);
    AdCardView::Attach(m_scene, layer);
}

} // namespace

// The Builder is a temporary that ends with this statement. The config is only read during the
// call, and the returned controller lives as long as the scene keeps it.
GameManager& MainScene::Build(platform::Scene& scene, const Config& config) {
    return Builder(scene, config).Build();
}
