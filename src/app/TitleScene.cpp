/*
 * Builds the title scene once and leaves the running of it to the TitleManager it creates. Build
 * reads the English and Korean title texts, makes the camera, the controller and its sound
 * sources, lays a clear full-screen start button at the bottom and stacks the view, titles,
 * loading bar and quit popup over it. The helpers pass the objects to be driven to the controller
 * through m_title, so they must run after Build has set m_title and m_root. Pictures and plates
 * over the start button give up raycasts, the quit popup's panel excepted, so that touches reach
 * the button.
 */
#include "app/TitleScene.h"

#include <array>
#include <memory>
#include <string>

#include "app/MainSceneLayout.h"
#include "app/ReducedMotionSetting.h"
#include "app/SoundBank.h"
#include "app/art/SpriteIds.h"
#include "game/data/AssetStore.h"
#include "game/data/ContentFiles.h"
#include "game/data/DataTable.h"
#include "game/data/TextManager.h"
#include "game/shell/TitleManager.h"
#include "platform/core/Canvas.h"
#include "platform/core/Services.h"
#include "platform/core/SystemInfo.h"
#include "platform/scene/AnimationClip.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AnimatorController.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

using platform::Color;
using platform::SceneObject;

// The title's own words, in both title tables.
constexpr int TEXT_TOUCH = 186;
constexpr int TEXT_NAME = 1600;
constexpr int TEXT_TAGLINE = 1601;
constexpr int TEXT_OK = 1602;
constexpr int TEXT_CANCEL = 1603;

const Color SPACE = Color::FromRgba(0x0B0E1AFF);
const Color PLATE = Color::FromRgba(0x1B2230C8);
const Color PANEL_POPUP = Color::FromRgba(0x2B3548FF);
const Color BUTTON_GREEN = Color::FromRgba(0x3F9B5AFF);
const Color BUTTON_RED = Color::FromRgba(0xB04A4AFF);
const Color GOLD = Color::FromRgba(0xE8B93AFF);
const Color TRACK = Color::FromRgba(0x00000099);
const Color WHITE = Color::FromRgba(0xFFFFFFFF);
const Color CLEAR = Color::FromRgba(0x00000000);
constexpr float MUSIC_VOLUME = 0.5f;
constexpr float EFFECT_VOLUME = 0.8f;
constexpr float PROMPT_SECONDS = 1.6f;

// A title text table's rows, mark-up converted.
DataTable TitleTexts(std::string_view xml) {
    DataTable table;
    TextManager::LoadTexts(table, xml);
    return table;
}

// A file the store cannot give becomes an empty text, so building goes on without it.
std::string Read(const AssetStore& assets, std::string_view file) {
    return assets.Read(file).value_or(std::string());
}

std::string Text(const DataTable& table, int idx) {
    return table.Get(idx, "value").Text();
}

// Gives names such as "textTouch[1]". The pulse clip and the labels it moves both take their names
// from here, and they have to agree for the clip to find its labels.
std::string ListName(const char* field, size_t idx) {
    return std::string(field) + "[" + std::to_string(idx) + "]";
}

// The prompt breathes in and out until the touch.
std::shared_ptr<platform::AnimatorController> PromptPulse() {
    using Property = platform::AnimationClip::Property;
    // Alpha goes from 1 at the start to 0.35 at 0.8 s and back to 1 at 1.6 s; the first and last
    // keys are equal so that the repeat shows no jump.
    auto pulse = std::make_shared<platform::AnimationClip>("TitlePrompt", PROMPT_SECONDS, true);
    for (size_t k = 0; k < 2; ++k) {
        pulse->Tween(ListName("textTouch", k), Property::Alpha,
                     {{0.0f, 1.0f}, {PROMPT_SECONDS * 0.5f, 0.35f}, {PROMPT_SECONDS, 1.0f}});
    }
    pulse->isFlashing = true;
    auto controller = std::make_shared<platform::AnimatorController>("TitlePrompt");
    controller->AddState("Pulse", pulse);
    return controller;
}

class Builder {
public:
    // Members are initialised in the order they are declared, not the order written here: m_assets
    // must stay declared before m_sources, and m_sources before m_tables, because each is made
    // from the one before.
    Builder(platform::Scene& scene, const TitleScene::Config& config)
        : m_scene(scene), m_layout(scene), m_config(config),
          m_assets(config.assets ? AssetStore::FromFolder(*config.assets) : AssetStore::Embedded()),
          m_sources{Read(m_assets, ContentFiles::TITLE_EN), Read(m_assets, ContentFiles::TITLE_KO)},
          m_tables{TitleTexts(m_sources[0]), TitleTexts(m_sources[1])},
          m_isKorean(scene.GetServices().system->language == TextManager::KOREAN) {}

    void Build();

private:
    // For words that are set once while building, in the language the system reports at that time.
    // The titles and prompts are built from both tables instead.
    const DataTable& Own() const { return m_tables[m_isKorean ? 1 : 0]; }
    void BuildView();
    void BuildTitles();
    void BuildLoading();
    void BuildExit();

    platform::Scene& m_scene;
    MainSceneLayout m_layout;
    const TitleScene::Config& m_config;
    AssetStore m_assets;
    // English (for every other language) and Korean: the tables' texts and their rows.
    std::array<std::string, 2> m_sources;
    // Index 0 is English and 1 Korean, the same order as m_sources and the controller's imgTitle
    // and textTouch lists.
    std::array<DataTable, 2> m_tables;
    bool m_isKorean;
    TitleManager* m_title = nullptr;
    SceneObject* m_root = nullptr;
};

void Builder::Build() {
    SceneObject* camera = m_scene.CreateObject("Main Camera");
    camera->isWorldSpace = true;
    camera->localPosition = {0.0f, 0.0f, -10.0f};
    camera->AddComponent<platform::Camera>()->isMain = true;
    // The player's wish for less motion holds on the title too.
    m_scene.CreateObject("ReducedMotionSetting")->AddComponent<ReducedMotionSetting>();

    m_root = m_layout.Object("Title", nullptr, {0, 0, platform::Canvas::WIDTH, platform::Canvas::HEIGHT});
    m_title = m_root->AddComponent<TitleManager>();
    m_title->dataFolder = m_config.dataFolder;
    // The controller gets the raw table texts, not the rows parsed here for the labels.
    m_title->textEn = m_sources[0];
    m_title->textKo = m_sources[1];
    SceneObject* sound = m_layout.Object("Sound", m_root, {0, 0, 0, 0});
    m_title->bgm = sound->AddComponent<platform::AudioSource>();
    m_title->bgm->clip = SoundBank::TITLE_ID;
    m_title->bgm->loop = true;
    m_title->bgm->playOnAwake = true;
    m_title->bgm->volume = MUSIC_VOLUME;
    m_title->effect = m_layout.Object("Effect", m_root, {0, 0, 0, 0})->AddComponent<platform::AudioSource>();
    m_title->effect->volume = EFFECT_VOLUME;
    m_title->clipTouch = SoundBank::EffectId(TitleScene::TOUCH_EFFECT);

    // The whole screen is the start button; everything else lies over it.
    TitleManager* title = m_title;
    // The callback outlives this Builder, which is gone once TitleScene::Build returns, so it
    // captures the controller's pointer and not `this`.
    m_layout.ButtonBox("Button_Start", m_root, {0, 0, platform::Canvas::WIDTH, platform::Canvas::HEIGHT},
                       CLEAR, [title] { title->OnStartMyScene(); });
    BuildView();
    BuildTitles();
    BuildLoading();
    BuildExit();
}

// The ship parked on the first planet under a sky with the far planets: the game's own
// pictures, seen as the game starts.
void Builder::BuildView() {
    SceneObject* view =
        m_layout.Object("view", m_root, {0, 0, platform::Canvas::WIDTH, platform::Canvas::HEIGHT});
    // An empty sprite id gives a plain panel in the space colour; a named sprite is tinted white,
    // which leaves its own colours as they are.
    auto picture = [&](const std::string& name, const platform::Rect& rect, const std::string& sprite) {
        m_layout.Panel(name, view, rect, sprite.empty() ? SPACE : WHITE, sprite)->raycastTarget = false;
    };
    // As the main scene places them, a little lower to leave the sky to the title.
    picture("space", {0, 0, 1280, 720}, "");
    // Listed from back to front. The sky ends at y 360 and the ground starts at 240, so the ground
    // covers the sky's lowest 120 and no gap shows between them.
    picture("sky", {0, 0, 1280, 360}, SpriteIds::Sky(0));
    picture("ground", {0, 240, 1280, 600}, SpriteIds::Ground(0));
    picture("planetFar", {1060, 40, 150, 150}, SpriteIds::Planet(3));
    picture("planetNear", {90, 70, 90, 90}, SpriteIds::Planet(1));
    picture("factory", {190, 410, 260, 200}, SpriteIds::Level(SpriteIds::FACTORY, 3));
    picture("cargo", {830, 410, 260, 200}, SpriteIds::Level(SpriteIds::CARGO, 3));
    picture("station", {470, 235, 340, 90}, SpriteIds::STATION);
    picture("digbox", {500, 585, 280, 30}, SpriteIds::DIGBOX);
    picture("stone", {560, 635, 160, 40}, SpriteIds::Level(SpriteIds::STONE, 0));
    picture("engine", {560, 315, 160, 70}, SpriteIds::Level(SpriteIds::ENGINE, 3));
    picture("power", {570, 385, 140, 90}, SpriteIds::Level(SpriteIds::POWER, 3));
    picture("pipe", {625, 475, 30, 90}, SpriteIds::Level(SpriteIds::PIPE, 0));
    picture("drill", {610, 565, 60, 60}, SpriteIds::Level(SpriteIds::DRILL, 3));
}

// The name of the game on a plate, once per language, and the start prompt.
void Builder::BuildTitles() {
    // Both languages' prompts lie in this one object at the same place, so one animator on it can
    // pulse either of them.
    SceneObject* prompt = m_layout.Object("prompt", m_root, {340, 672, 600, 44});
    for (size_t k = 0; k < m_tables.size(); ++k) {
        platform::Image* plate =
            m_layout.Panel(ListName("imgTitle", k), m_root, {290, 36, 700, 180}, PLATE, SpriteIds::PANEL);
        plate->raycastTarget = false;
        platform::Text* name =
            m_layout.Label("name", &plate->Owner(), {0, 14, 700, 110}, 88, Text(m_tables[k], TEXT_NAME));
        name->SetColor(GOLD);
        m_layout.Label("tagline", &plate->Owner(), {0, 122, 700, 44}, 24, Text(m_tables[k], TEXT_TAGLINE));
        // Plates and prompts are added in table order, so entry k of both lists belongs to the
        // same language.
        m_title->imgTitle.push_back(plate);

        platform::Text* touch = m_layout.Label(ListName("textTouch", k), prompt, {0, 0, 600, 44}, 30,
                                               Text(m_tables[k], TEXT_TOUCH));
        m_title->textTouch.push_back(touch);
    }
    // The animator sits on the parent because the clip names its targets, the two textTouch
    // labels, as children.
    m_layout.AnimatorOf(prompt, PromptPulse());
}

void Builder::BuildLoading() {
    // The plate spans y 632 to 716 and so covers the prompt's strip, 672 to 716. It starts hidden
    // to leave the prompt in view.
    m_title->loading =
        &m_layout.Panel("loading", m_root, {340, 632, 600, 84}, PLATE, SpriteIds::PANEL)->Owner();
    m_title->loading->GetComponent<platform::Image>()->raycastTarget = false;
    m_title->loading->SetActive(false);
    m_title->textLoading = m_layout.Label("textLoading", m_title->loading, {0, 0, 600, 40}, 24);
    platform::Image* track = m_layout.Panel("loadingBarBase", m_title->loading, {40, 48, 520, 22}, TRACK);
    track->raycastTarget = false;
    m_title->loadingBarBase = &track->Owner();
    // The bar is as large as its track. Horizontal fill lets progress show as the filled share of
    // the picture while the size stays at 520.
    platform::Image* bar = m_layout.Panel("bar", m_title->loadingBarBase, {0, 0, 520, 22}, GOLD);
    bar->raycastTarget = false;
    bar->fillMethod = platform::Image::FillMethod::Horizontal;
    // Hidden apart from its parent: making the loading plate active brings up its text alone, and
    // the bar needs its own switch.
    m_title->loadingBarBase->SetActive(false);
}

void Builder::BuildExit() {
    // This panel keeps its raycasts, so a touch beside its buttons stops here and does not start
    // the game through the button below.
    SceneObject* popup = &m_layout.Panel("popupExit", m_root, {390, 220, 500, 260}, PANEL_POPUP)->Owner();
    popup->drawOrder = 1;
    m_title->popupExit = popup;
    // Both lines are made without words, unlike the button captions below, which are fixed at
    // build time.
    m_title->textExit = {m_layout.Label(ListName("textExit", 0), popup, {0, 20, 500, 50}, 28),
                         m_layout.Label(ListName("textExit", 1), popup, {0, 80, 500, 40}, 20)};
    TitleManager* title = m_title;
    // The two buttons stand evenly in the popup's width of 500: 60 free, 170 for OK, 40 between,
    // 170 for Cancel and 60 free.
    m_layout.ButtonBox(
        "Button_ExitOK", popup, {60, 160, 170, 64}, BUTTON_GREEN, [title] { title->ExitGame(); },
        Text(Own(), TEXT_OK), 28);
    m_layout.ButtonBox(
        "Button_ExitCancel", popup, {270, 160, 170, 64}, BUTTON_RED, [popup] { popup->SetActive(false); },
        Text(Own(), TEXT_CANCEL), 28);
    // The popup starts closed, and Cancel brings it back to this same state.
    popup->SetActive(false);
}

} // namespace

void TitleScene::Build(platform::Scene& scene, const Config& config) {
    Builder(scene, config).Build();
}
