/*
 * Builds the events' part of the main scene: rain, repair sign, cubes, UFO, cannon and hero, then
 * the side buttons, settings rows, credits and tutorial. A short-lived Builder creates the objects
 * under the given parents and leaves pointers to many of them in the GameManager. Clip events
 * reach the game through relay components, and most buttons call GameManager::instance when
 * pressed. Some objects, such as the rain's animator, the popups and the credits panel, are read
 * from the GameManager and must be there beforehand. The pieces that other owners still have to
 * bind are returned in EventsObjects.
 */
#include "app/EventsSceneBuilder.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/EventsSceneClips.h"
#include "app/MainSceneCaptions.h"
#include "app/MainSceneLayout.h"
#include "app/TutorialPlacement.h"
#include "app/UiPalette.h"
#include "app/art/SpriteIds.h"
#include "app/feel/FlashingPicture.h"
#include "game/shell/TutorialManager.h"
#include "game/world/ActviteManager.h"
#include "game/world/CannonManager.h"
#include "game/world/CubeAniEventManager.h"
#include "game/world/GameManager.h"
#include "game/world/HeroEventManager.h"
#include "game/world/HeroManager.h"
#include "game/world/HeroManagerUI.h"
#include "game/world/RainManager.h"
#include "game/world/UfoManager.h"
#include "platform/core/Canvas.h"
#include "platform/core/Rect.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"
#include "platform/scene/TouchArea.h"

namespace {

using platform::Color;
using platform::Rect;
using platform::SceneObject;
using platform::Vector2;
namespace Clips = EventsSceneClips;

using namespace UiPalette;

// The events' figures are pictures, shown in their own colours.
constexpr Color PICTURE = Color::FromRgba(0xFFFFFFFF);
// The effects are made once, up front, and this is how many of them the GameManager gets to work
// with.
constexpr int TOUCH_POOL = 5;
constexpr float TOUCH_EFFECT_SECONDS = 0.3f;
// World-space places (the main camera shows x -6.4..6.4, y -3.6..3.6).
constexpr Vector2 UFO_HOVER{2.0f, 2.4f};
// Used for the cannon, for the shell's resting place and for the start of the shot clip, so moving
// the cannon here moves all three.
constexpr Vector2 CANNON_AT{-4.6f, -1.4f};
// Canvas places of the cube slots inside the ship area, and the lab 11 indicator they fly
// to (the top bar's, just above the ship area).
constexpr std::array<Vector2, GameManager::CUBE_SLOTS> CUBE_HOMES{
    {{230.0f, 140.0f}, {420.0f, 90.0f}, {820.0f, 90.0f}, {1000.0f, 140.0f}}};
// The y is negative because it is measured from the top of the ship area: 50 above its edge. From
// the first slot at (230, 140) a cube travels 90 to the right and 190 up.
constexpr Vector2 CUBE_TARGET{320.0f, -50.0f};
// The first of a run of texts, one for each step in order: step 3 shows text 433. A step put in
// the middle shifts the texts after it.
constexpr int TUTORIAL_TEXT = 430;
constexpr int CREDITS_TEXT = 1268;
constexpr int NEXT_TEXT = 1269;
// Also the first of a run, indexed by setting number. The switches and the help, story and credits
// buttons share that numbering, so setting 2 is captioned by text 62.
constexpr int SETTING_TEXT = 60;
constexpr int REDUCED_MOTION_TEXT = 1800;
// The settings' rows, one under the other above the popup's buttons.
constexpr float SETTING_ROW_STEP = 42.0f;

// Words of a label: a text number, written once the text table is loaded, or a sign.
struct Words {
    // A number of 0 or more wins over the sign; -1 means there is no text number. The sign must
    // not be null, since ButtonBox reads its first character.
    int idx = -1;
    const char* sign = "";
};

// Holds references to the scene, the game manager and the parents, so it must not outlive the call
// that made it. Callbacks therefore capture objects or components, never the builder.
class Builder {
public:
    Builder(platform::Scene& scene, GameManager& gm, const EventsParents& parents)
        : m_scene(scene), m_layout(scene), m_gm(gm), m_parents(parents) {}

    EventsObjects Build();

private:
    static Words Caption(int idx) { return {idx, ""}; }
    static Words Sign(const char* sign) { return {-1, sign}; }
    platform::Text* Label(const std::string& name, SceneObject* parent, const Rect& rect, int fontSize,
                          const Words& words);
    platform::Button* ButtonBox(const std::string& name, SceneObject* parent, const Rect& rect,
                                const Color& color, std::function<void()> onClick, const Words& caption = {},
                                const Color& captionColor = WHITE);
    SceneObject* WorldSprite(const std::string& name, SceneObject* parent, const Vector2& size,
                             const std::string& sprite, const Color& color, int order);

    void BuildRain();
    void BuildRepair();
    void BuildCubes();
    void BuildUfoAndCannon();
    void BuildHero();
    void BuildTouchEffects();
    void BuildButtons();
    // The parts of the settings popup that BuildSettings leaves for others to fill or bind; Build
    // copies them into its result.
    struct SettingsRows {
        SceneObject* uiScaleRow;
        SceneObject* numberStyleRow;
        platform::Button* reducedMotionSwitch;
        SceneObject* reducedMotionMark;
        SceneObject* buttonRow;
    };
    SettingsRows BuildSettings();
    void BuildCredits();
    void BuildTutorial();

    platform::Scene& m_scene;
    MainSceneLayout m_layout;
    GameManager& m_gm;
    const EventsParents& m_parents;
    // Null until BuildTutorial has run, which must happen before Build puts together its result.
    TutorialManager* m_tutorial = nullptr;
};

// A numbered caption is only registered here and gets its words when the captions are written, so
// its text may still be empty after this returns. A sign is written at once.
platform::Text* Builder::Label(const std::string& name, SceneObject* parent, const Rect& rect, int fontSize,
                               const Words& words) {
    auto* label = m_layout.Object(name, parent, rect)->AddComponent<platform::Text>();
    label->SetFontSize(fontSize);
    label->SetColor(WHITE);
    if (words.idx >= 0) {
        m_parents.captions->Add(label, words.idx);
    } else {
        label->SetText(words.sign);
    }
    return label;
}

// The panel's own object becomes the button, so its Image can be reached through the button's
// owner. Callers whose handler needs the finished object pass nullptr and set onClick afterwards.
platform::Button* Builder::ButtonBox(const std::string& name, SceneObject* parent, const Rect& rect,
                                     const Color& color, std::function<void()> onClick, const Words& caption,
                                     const Color& captionColor) {
    SceneObject* object = &m_layout.Panel(name, parent, rect, color)->Owner();
    auto* button = object->AddComponent<platform::Button>();
    button->onClick = std::move(onClick);
    // With neither a number nor a sign no caption object is made, which is how the cubes stay
    // plain pictures.
    if (caption.idx >= 0 || *caption.sign != '\0') {
        // The caption's rectangle starts at 0, 0 because it is relative to the button, and it
        // covers the whole button.
        Label("caption", object, {0, 0, rect.w, rect.h}, 18, caption)->SetColor(captionColor);
    }
    return button;
}

// Goes to the scene directly rather than through the layout, because size and place are in world
// units here and not canvas rectangles. The place is left to the caller, through localPosition.
SceneObject* Builder::WorldSprite(const std::string& name, SceneObject* parent, const Vector2& size,
                                  const std::string& sprite, const Color& color, int order) {
    SceneObject* object = m_scene.CreateObject(name, parent);
    object->size = size;
    auto* renderer = object->AddComponent<platform::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color = color;
    renderer->sortingOrder = order;
    return object;
}

// The result is filled by position, and several of its members are plain object pointers, so a
// swapped pair would still compile. Keep this order in step with the fields of EventsObjects.
EventsObjects Builder::Build() {
    BuildRain();
    BuildRepair();
    BuildCubes();
    BuildUfoAndCannon();
    BuildHero();
    BuildTouchEffects();
    BuildButtons();
    const SettingsRows settings = BuildSettings();
    BuildCredits();
    BuildTutorial();
    return {m_tutorial,         settings.uiScaleRow,          settings.numberStyleRow,
            settings.buttonRow, settings.reducedMotionSwitch, settings.reducedMotionMark};
}

void Builder::BuildRain() {
    // The rain's ending clip takes it away through its relay.
    SceneObject& rain = m_gm.animRain->Owner();
    auto* relay = rain.AddComponent<RainManager>();
    m_gm.animRain->SetController(Clips::Rain());
    m_gm.animRain->BindEvent(Clips::RAIN_CLOSE, [relay] { relay->Close(); });
    // The rain picture lies over the scene, so it must not take presses meant for what is beneath
    // it. The rain object may also have no Image.
    if (auto* image = rain.GetComponent<platform::Image>()) {
        image->raycastTarget = false;
    }
}

void Builder::BuildRepair() {
    // On the shaft just over the drill, so it shows where the drill stopped and leaves the
    // drill's level plate beside it in sight.
    platform::Button* sign =
        ButtonBox("labRepair", m_parents.ship, {560, 314, 160, 60}, PICTURE, nullptr, Caption(1275));
    SceneObject* object = &sign->Owner();
    object->GetComponent<platform::Image>()->sprite = "event/repair";
    sign->onClick = [object] { GameManager::instance->OnClickRepair(object); };
    object->SetActive(false);
    m_gm.labRepair = object;
}

// Makes one tappable cube for each slot, then the pieces of the cube opening. Slot numbers run
// through the object names, the home places and the order of animCube, so all three must keep the
// same order.
void Builder::BuildCubes() {
    for (int i = 0; i < GameManager::CUBE_SLOTS; ++i) {
        const Vector2 home = CUBE_HOMES[i];
        platform::Button* tap = ButtonBox(MainSceneLayout::ListName("animCube", i), m_parents.ship,
                                          {home.x, home.y, 56, 56}, PICTURE, nullptr);
        SceneObject* cube = &tap->Owner();
        cube->GetComponent<platform::Image>()->sprite = "event/cube";
        tap->onClick = [cube] { GameManager::instance->OnClickCube(cube); };
        auto* relay = cube->AddComponent<CubeAniEventManager>();
        auto* anim = cube->AddComponent<platform::Animator>();
        // Each cube gets a controller of its own because the flight starts from that slot's home;
        // the target is the same for all.
        anim->SetController(Clips::Cube(home, CUBE_TARGET));
        anim->BindEvent(Clips::CUBE_MOVE_END, [relay] { relay->CubeMoveEnd(); });
        // Two separate events come from the clip, one at the end of the move and one at the end of
        // the fade, and both go to the relay on the same cube.
        anim->BindEvent(Clips::CUBE_FADE_END, [relay] { relay->CubeFadeEnd(); });
        cube->SetActive(false);
        m_gm.animCube.push_back(anim);
    }
    // The lab 11 indicator's pictures turn half transparent while it cools down.
    if (auto* icon = m_gm.labCube->GetComponent<platform::Image>()) {
        m_gm.labCubeIcon.push_back(icon);
    }

    // The opening sits in the middle above everything; the blocker keeps the screen still.
    m_gm.gobNotTouch =
        &m_layout
             .Panel("gobNotTouch", m_parents.overlay,
                    {0, 0, platform::Canvas::WIDTH, platform::Canvas::HEIGHT}, Color(0.0f, 0.0f, 0.0f, 0.3f))
             ->Owner();
    // Hidden for now; while shown, this full-screen panel lies over the canvas and darkens it by
    // 30 percent.
    m_gm.gobNotTouch->SetActive(false);
    SceneObject* opening =
        &m_layout.Panel("gobCubeGet", m_parents.overlay, {540, 260, 200, 200}, PICTURE, "event/cube")
             ->Owner();
    // With the pivot in the middle, the position names the centre and must be set again: the 200
    // by 200 panel at (540, 260) has its centre at (640, 360). Scaling or turning then happens
    // around that point.
    opening->pivot = {0.5f, 0.5f};
    opening->localPosition = {640.0f, 360.0f, 0.0f};
    auto* relay = opening->AddComponent<CubeAniEventManager>();
    auto* anim = opening->AddComponent<platform::Animator>();
    anim->SetController(Clips::CubeOpening());
    anim->BindEvent(Clips::CUBE_GET_EVENT, [relay] { relay->CubeGetEvent(); });
    opening->SetActive(false);
    m_gm.gobCubeGet = opening;
}

// The UFO, the cannon and the shot are linked by their clips: the UFO's clip and the shot's clip
// are given the same hover point, so the shell flies to where the UFO waits.
void Builder::BuildUfoAndCannon() {
    SceneObject* ufo = WorldSprite("UFO", m_parents.world, {1.8f, 0.9f}, "event/ufo", PICTURE, 20);
    ufo->localPosition = {UFO_HOVER.x, UFO_HOVER.y, 0.0f};
    // The touch area has the same world size as the sprite, so a change to one needs the same
    // change in the other.
    ufo->AddComponent<platform::TouchArea>()->size = {1.8f, 0.9f};
    // A hidden child of the UFO, so it moves along with it. Its name comes from the clips' own
    // constant, which keeps the object and the clips in agreement.
    WorldSprite(Clips::UFO_WRECK, ufo, ufo->size, SpriteIds::UFO_WRECK, PICTURE, 20)->SetActive(false);
    auto* relay = ufo->AddComponent<UfoManager>();
    m_gm.animUFO = ufo->AddComponent<platform::Animator>();
    m_gm.animUFO->SetController(Clips::Ufo(UFO_HOVER));
    // Arriving, falling and leaving each end in a call on the relay; the clip's timing, not a
    // timer here, decides when the game moves on.
    m_gm.animUFO->BindEvent(Clips::UFO_ARRIVED, [relay] { relay->SetActionUFO(); });
    m_gm.animUFO->BindEvent(Clips::UFO_FALLEN, [relay] { relay->SetActionUFODie(); });
    m_gm.animUFO->BindEvent(Clips::UFO_GONE, [relay] { relay->SetActionUFOMoveoutEnd(); });
    ufo->SetActive(false);
    m_gm.gobUFO = ufo;

    SceneObject* cannon =
        WorldSprite("gobCannon", m_parents.world, {1.2f, 0.8f}, "event/cannon", PICTURE, 18);
    cannon->localPosition = {CANNON_AT.x, CANNON_AT.y, 0.0f};
    cannon->SetActive(false);
    m_gm.gobCannon = cannon;
    // The shot is a sibling of the cannon, so the last shell still flies after the empty
    // cannon has been put away.
    SceneObject* shot = m_scene.CreateObject("animCannon", m_parents.world);
    // The shell is a child of the animated object, which itself stays at its parent's origin, so
    // the shell's place can use the same world coordinates as the cannon. Its order of 21 lies
    // between the UFO's 20 and the hero's 22.
    SceneObject* shell = WorldSprite("shell", shot, {0.3f, 0.3f}, "event/shell", PICTURE, 21);
    shell->localPosition = {CANNON_AT.x, CANNON_AT.y, 0.0f};
    auto* shotRelay = shot->AddComponent<CannonManager>();
    m_gm.animCannon = shot->AddComponent<platform::Animator>();
    m_gm.animCannon->SetController(Clips::CannonShot(CANNON_AT, UFO_HOVER));
    // The hit is reported when the clip says so, and the relay sits on the shot rather than on the
    // cannon, so it does not depend on the cannon being shown.
    m_gm.animCannon->BindEvent(Clips::CANNON_HIT, [shotRelay] { shotRelay->SetCannonAkt(); });
}

// One object carries everything: the sprite, the touch area, the relay for the end of the clip and
// the HeroManager that the game manager keeps.
void Builder::BuildHero() {
    SceneObject* hero = WorldSprite("hero", m_parents.world, {0.9f, 1.2f}, "event/hero", PICTURE, 22);
    hero->AddComponent<platform::TouchArea>()->size = {0.9f, 1.2f};
    auto* relay = hero->AddComponent<HeroEventManager>();
    HeroManager* walker = hero->AddComponent<HeroManager>();
    // The manager is handed its own object and animator here, as it is given no others; both must
    // be set before the hero is used.
    walker->trf = hero;
    walker->animHero = hero->AddComponent<platform::Animator>();
    walker->animHero->SetController(Clips::Hero());
    walker->animHero->BindEvent(Clips::HERO_END, [relay] { relay->HeroEnd(); });
    hero->SetActive(false);
    m_gm.heroManager = walker;
}

// Fills the pool with hidden effects, numbered in the order they are pushed. Each carries its own
// time limit in fTimeMax, so the effect's length is set here in one place.
void Builder::BuildTouchEffects() {
    for (int i = 0; i < TOUCH_POOL; ++i) {
        SceneObject* effect = WorldSprite(MainSceneLayout::ListName("trfTouchEff", i), m_parents.world,
                                          {0.5f, 0.5f}, "event/touch", Color(1.0f, 1.0f, 1.0f, 0.8f), 30);
        effect->AddComponent<ActviteManager>()->fTimeMax = TOUCH_EFFECT_SECONDS;
        effect->AddComponent<FlashingPicture>();
        effect->SetActive(false);
        m_gm.trfTouchEff.push_back(effect);
    }
}

// Lays out the buttons at the sides of the screen. The two star buttons and the banner form a
// column with gaps of 6: 146 to 196, 202 to 252, then 258. The ones the game has to show, hide or
// change are kept in the GameManager.
void Builder::BuildButtons() {
    SceneObject* hud = m_parents.hud;
    const Color dark = Color::FromRgba(0x202020FF);
    m_gm.freeStar1 = &ButtonBox(
                          "freeStar1", hud, {1060, 146, 140, 50}, STAR,
                          [] { GameManager::instance->OnClickFreeStar1(); }, Caption(1273), dark)
                          ->Owner();
    m_gm.freeStar2 = &ButtonBox(
                          "freeStar2", hud, {1060, 202, 140, 50}, STAR,
                          [] { GameManager::instance->OnClickFreeStar2(); }, Caption(1273), dark)
                          ->Owner();
    ButtonBox(
        "Button_Tip", hud, {1210, 146, 56, 50}, BUTTON_BLUE, [] { GameManager::instance->OnClickTip(); },
        Sign("?"));
    m_gm.gobAdBanner = &ButtonBox(
                            "Button_AdBanner", hud, {1060, 258, 206, 44}, BUTTON_ORANGE,
                            [] { GameManager::instance->OnclickAdBanner(); }, Caption(1276))
                            ->Owner();

    // The fold-out menu: one button opens and closes a column of the rarer buttons.
    ButtonBox(
        "Button_Fold", hud, {16, 416, 160, 48}, BUTTON_BLUE, [] { GameManager::instance->FoldOnOFF(); },
        Caption(1274));
    // The animator sits on this outer object and the hidden part is the "items" panel inside it.
    // Hiding the panel therefore leaves the animator active and able to open the menu again.
    SceneObject* fold = m_layout.Object("animFold", hud, {184, 300, 220, 170});
    SceneObject* items = &m_layout.Panel("items", fold, {0, 0, 220, 170}, PANEL_EVENT)->Owner();
    ButtonBox(
        "Button_Achievement", items, {10, 10, 200, 44}, BUTTON_GREEN,
        [] { GameManager::instance->ShowAchievement(); }, Caption(1270));
    ButtonBox(
        "Button_Rank", items, {10, 62, 200, 44}, BUTTON_GREEN, [] { GameManager::instance->ShowRank(); },
        Caption(1271));
    // Last in the column, so the menu has no hole when this button is hidden. The three buttons
    // end at 158 within the panel's 170.
    m_gm.gobReview = &ButtonBox(
                          "Button_Review", items, {10, 114, 200, 44}, BUTTON_GREEN,
                          [] { GameManager::instance->OnClickReview(); }, Caption(1272))
                          ->Owner();
    items->SetActive(false);
    m_gm.animFold = fold->AddComponent<platform::Animator>();
    m_gm.animFold->SetController(Clips::Fold());
}

// Fills the settings popup from top to bottom: the switches, two empty rows for other owners, the
// reduced motion switch, and the button row below them.
Builder::SettingsRows Builder::BuildSettings() {
    SceneObject* popup = m_gm.popups[GameManager::POPUP_SETUP];
    // Rows are 40 high and 42 apart, which leaves a gap of 2: row 0 starts at 58, row 1 at 100,
    // row 2 at 142.
    auto rowAt = [](int i) { return Rect{100, 58.0f + static_cast<float>(i) * SETTING_ROW_STEP, 700, 40}; };
    // A switch: its caption across the row and a check box at its right, the mark inside.
    auto switchRow = [&](const std::string& name, int i, std::function<void()> onClick, int captionIdx,
                         const std::string& markName) {
        // The whole row is the button, so a press on the caption works as well as one on the box.
        platform::Button* row =
            ButtonBox(name, popup, rowAt(i), PANEL_EVENT, std::move(onClick), Caption(captionIdx));
        SceneObject* box = &m_layout.Panel("checkBox", &row->Owner(), {640, 0, 40, 40}, BAR)->Owner();
        // The mark is a separate object inside the box, 28 wide with 6 left free on each side, so
        // it can be hidden while the box stays.
        return std::pair{row, &m_layout.Panel(markName, box, {6, 6, 28, 28}, CHECK, "icon/check")->Owner()};
    };
    // Emptied first so that index i is the mark of setting i and not one left in the list from
    // before.
    m_gm.gameSettingCheckIcon.clear();
    for (int i = 0; i < GameManager::SETTING_CNT; ++i) {
        m_gm.gameSettingCheckIcon.push_back(switchRow(
                                                MainSceneLayout::ListName("Button_Setting", i), i,
                                                [i] { GameManager::instance->OnClickGameSetting(i); },
                                                SETTING_TEXT + i,
                                                MainSceneLayout::ListName("gameSettingCheckIcon", i))
                                                .second);
    }
    // Help, story and credits at the left of the button row; the save's buttons go at its right.
    SceneObject* buttons = m_layout.Object("settingButtons", popup, {26, 444, 848, 56});
    for (int k = 0; k < 3; ++k) {
        // The three buttons continue the settings' numbering from SETTING_HELP, so this one number
        // picks the name, the handler's argument and the caption. They are 160 wide and 172 apart,
        // ending at 504 of the row's 848.
        const int kind = GameManager::SETTING_HELP + k;
        ButtonBox(
            MainSceneLayout::ListName("Button_Setting", kind), buttons,
            {static_cast<float>(k) * 172.0f, 0, 160, 56}, BUTTON_BLUE,
            [kind] { GameManager::instance->OnClickGameSetting(kind); }, Caption(SETTING_TEXT + kind));
    }
    // The reduced motion switch is bound by its setting's owner.
    const auto [motion, motionMark] = switchRow("Button_ReducedMotion", GameManager::SETTING_CNT + 2, nullptr,
                                                REDUCED_MOTION_TEXT, "reducedMotionCheckIcon");
    // The two plain objects take the rows straight after the numbered switches, and the reduced
    // motion switch has the one after them. Another numbered switch pushes all three down by 42,
    // towards the button row at 444.
    return {m_layout.Object("uiScaleRow", popup, rowAt(GameManager::SETTING_CNT)),
            m_layout.Object("numberStyleRow", popup, rowAt(GameManager::SETTING_CNT + 1)), motion, motionMark,
            buttons};
}

// Adds the text, the close button and the strolling hero to a credits panel and a hero object that
// already exist; only their contents are made here.
void Builder::BuildCredits() {
    SceneObject* credits = m_gm.Panel_Credit;
    Label("textCredits", credits, {140, 120, 1000, 300}, 28, Caption(CREDITS_TEXT));
    ButtonBox(
        "Button_CloseCredit", credits, {1180, 30, 64, 64}, Color::FromRgba(0xB04A4AFF),
        [] { GameManager::instance->CloseCredit(); }, Sign("X"));

    // The credits hero strolls along the bottom of the credits; a tap pays once.
    SceneObject* hero = m_gm.heroUI;
    hero->pivot = {0.0f, 0.0f};
    // The x of 200 is also the first value given to the hero's clip below, so the two should
    // change together. At the far value of 970 the 110 wide picture reaches 1080 if its pivot
    // stays at the left edge.
    hero->localPosition = {200.0f, 480.0f, 0.0f};
    hero->size = {110.0f, 150.0f};
    auto* image = hero->GetComponent<platform::Image>();
    // The hero object may come with a picture already; that one is reused so that it does not end
    // up with two.
    if (image == nullptr) {
        image = hero->AddComponent<platform::Image>();
    }
    image->color = PICTURE;
    image->sprite = "event/hero";
    auto* walker = hero->AddComponent<HeroManagerUI>();
    walker->animHeroUI = hero->AddComponent<platform::Animator>();
    walker->animHeroUI->SetController(Clips::HeroUI(200.0f, 970.0f));
    walker->animHeroUI->BindEvent(Clips::HERO_UI_END, [walker] { walker->HeroUIEnd(); });
    // Taps and the end of the clip both go to the same HeroManagerUI, which can therefore keep
    // track of what has been paid.
    hero->AddComponent<platform::Button>()->onClick = [walker] { walker->HeroUITouch(); };
}

// Makes the manager, the blocker for one step, and then a panel for each step with its text and,
// where needed, a button. The panels go to both the manager and the placement helper.
void Builder::BuildTutorial() {
    m_tutorial =
        m_scene.CreateObject("TutorialManager", m_parents.controllers)->AddComponent<TutorialManager>();
    SceneObject* overlay = m_parents.overlay;
    // The blocker of step 8 leaves the middle of the screen free for tapping.
    SceneObject* blocker =
        m_layout.Object("notTouchStep8", overlay, {0, 0, platform::Canvas::WIDTH, platform::Canvas::HEIGHT});
    const Color shade(0.0f, 0.0f, 0.0f, 0.45f);
    // Four shaded strips form a frame around the free area, which runs from x 180 to 1050 and from
    // y 64 to 520. Their edges have to meet: 64 plus 456 is the 520 where the bottom strip starts.
    m_layout.Panel("top", blocker, {0, 0, 1280, 64}, shade);
    m_layout.Panel("left", blocker, {0, 64, 180, 456}, shade);
    m_layout.Panel("right", blocker, {1050, 64, 230, 456}, shade);
    m_layout.Panel("bottom", blocker, {0, 520, 1280, 200}, shade);
    blocker->SetActive(false);
    m_tutorial->notTouchStep8 = blocker;

    // Steps without a trigger of their own move on by the panel's button.
    constexpr std::array<int, TutorialManager::STEP_PANELS> NEXT{1, 2,  -1, 4,  -1, 6,  -1,
                                                                 8, -1, -1, -1, 12, -1, 14};
    // A local copy, so that the button handlers capture the pointer itself. Capturing the member
    // would capture the builder, which is gone by the time a button is pressed.
    TutorialManager* tutorial = m_tutorial;
    auto* placement =
        m_scene.CreateObject("TutorialPlacement", m_parents.controllers)->AddComponent<TutorialPlacement>();
    // Tells the helper which object shows that a popup is open, so it can move the strip out of
    // the way.
    placement->popupBackdrop = m_gm.panel_Popup;
    for (int step = 0; step < TutorialManager::STEP_PANELS; ++step) {
        // One strip under the top bar, clear of the buttons the steps ask for (it moves over
        // the mineral bar while a popup is open); its button sits beside the text. Opaque, so
        // no caption beneath shows through its words.
        platform::Image* frame =
            m_layout.Panel(MainSceneLayout::ListName("tutorialStep", step), overlay,
                           {340, TutorialPlacement::MAIN_SCREEN_Y, 600, 70}, Color::FromRgba(0x1B2230FF));
        // Only the panel's own button takes presses; the screen under it stays usable.
        frame->raycastTarget = false;
        SceneObject* panel = &frame->Owner();
        platform::Text* text = Label("text", panel, {12, 4, 448, 62}, 18, Caption(TUTORIAL_TEXT + step));
        text->SetAlignment(platform::Text::HAlign::Left, platform::Text::VAlign::Middle);
        // Step 0 leads to step 1 and step 3 to step 4, while -1 means the step waits for something
        // the player does. Such a step gets no button, except for the blocked one below.
        if (NEXT[step] >= 0) {
            const int next = NEXT[step];
            ButtonBox(
                "Button_Next", panel, {468, 17, 120, 36}, BUTTON_GREEN,
                [tutorial, next] { tutorial->SetStep(next); }, Caption(NEXT_TEXT));
        } else if (step == TutorialManager::STEP_BLOCKED) {
            // The blocked step has a button too, but its press goes through a handler of its own
            // instead of naming the next step.
            ButtonBox(
                "Button_Next", panel, {468, 17, 120, 36}, BUTTON_GREEN,
                [tutorial] { tutorial->OnClickTutorial8(); }, Caption(NEXT_TEXT));
        }
        // Pushed in step order, so that the index in either list is the step number.
        m_tutorial->tutorialStep.push_back(panel);
        placement->panels.push_back(panel);
    }
}

} // namespace

// The builder is a temporary that lasts for this one expression; what remains are the scene's
// objects and the pointers handed out. Each call adds a full new set of objects, so it is meant to
// run once for a scene.
EventsObjects BuildEventsScene(platform::Scene& scene, GameManager& gm, const EventsParents& parents) {
    return Builder(scene, gm, parents).Build();
}
