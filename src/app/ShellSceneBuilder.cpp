#include "app/ShellSceneBuilder.h"

#include <memory>
#include <string>

#include "app/MainSceneCaptions.h"
#include "app/MainSceneLayout.h"
#include "app/ShellSprites.h"
#include "app/SoundBank.h"
#include "app/art/OpeningPageLook.h"
#include "game/shell/OpManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TipManager.h"
#include "game/shell/UpgradeEffect.h"
#include "game/shell/WorkerGrpManager.h"
#include "game/shell/WorkerManager.h"
#include "platform/core/Canvas.h"
#include "platform/scene/AnimationClip.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AnimatorController.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"

namespace {

using platform::AnimationClip;
using platform::AnimatorController;
using platform::Color;
using platform::SceneObject;
using Property = AnimationClip::Property;
using When = AnimatorController::When;

// Seconds each story page stays before the next one; a tap turns it sooner.
constexpr float OP_PAGE_SECONDS = 6.0f;
constexpr float OP_FADE_SECONDS = 1.0f;
constexpr float OP_CLOSING_SECONDS = 2.5f;
// "Click to continue", under the page's text.
constexpr int OP_HINT_TEXT = 1750;
constexpr int WORKER_COUNT = 6;
// In front of the factory's picture when the scene's drawing layers put them on one level.
constexpr int WORKER_SORTING_ORDER = 10;
// Longer than a frame: a clip that ends in its first frame moves on without applying.
constexpr float DRESS_SECONDS = 0.2f;
// Music sits under the effects.
constexpr float MUSIC_VOLUME = 0.5f;
constexpr float EFFECT_VOLUME = 0.8f;

SceneObject* FullScreen(platform::Scene& scene, const char* name, SceneObject* parent) {
    return MainSceneLayout(scene).Object(name, parent,
                                         {0, 0, platform::Canvas::WIDTH, platform::Canvas::HEIGHT});
}

platform::Text* AddText(SceneObject* object, int fontSize, const Color& color) {
    auto* text = object->AddComponent<platform::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    return text;
}

platform::AudioSource* AddPlayer(platform::Scene& scene, const char* name, SceneObject* parent,
                                 float volume) {
    SceneObject* object = scene.CreateObject(name, parent);
    object->SetActive(false);
    auto* source = object->AddComponent<platform::AudioSource>();
    source->volume = volume;
    return source;
}

// A player of one looping clip that sounds while its object is active.
platform::AudioSource* AddEventLoop(platform::Scene& scene, const char* name, SceneObject* parent,
                                    const char* clip) {
    platform::AudioSource* source = AddPlayer(scene, name, parent, EFFECT_VOLUME);
    source->clip = clip;
    source->loop = true;
    source->playOnAwake = true;
    return source;
}

TipManager* BuildTips(platform::Scene& scene, SceneObject* tipBar) {
    SceneObject* label = scene.CreateObject("textTip", tipBar);
    label->size = tipBar->size;
    label->pivot = {0.0f, 0.0f};
    auto* tips = label->AddComponent<TipManager>();
    tips->textTip = AddText(label, 20, TipManager::WHITE);
    return tips;
}

// Pages loop one page long, each fading its text in and asking for the next page at its
// end; "state" 1 starts the closing, which fades the panel out and ends the story; "state"
// 0 goes back to the pages for a replay.
std::shared_ptr<AnimatorController> OpStory() {
    auto page = std::make_shared<AnimationClip>("OpPage", OP_PAGE_SECONDS, true);
    page->Tween("textInfo", Property::Alpha,
                {{0.0f, 0.0f},
                 {OP_FADE_SECONDS, 1.0f},
                 {OP_PAGE_SECONDS - OP_FADE_SECONDS, 1.0f},
                 {OP_PAGE_SECONDS - 0.1f, 0.0f}});
    // The hint breathes once the text is in, so it is noticed without drawing the eye first.
    page->Tween("textHint", Property::Alpha,
                {{0.0f, 0.0f},
                 {OP_FADE_SECONDS, 0.0f},
                 {OP_FADE_SECONDS + 1.0f, 0.9f},
                 {OP_FADE_SECONDS + 2.0f, 0.45f},
                 {OP_FADE_SECONDS + 3.0f, 0.9f},
                 {OP_PAGE_SECONDS - 0.1f, 0.45f}});
    // The closing faded these out; a replay brings them back.
    page->Tween("sky", Property::Alpha, {{0.0f, 1.0f}});
    page->Tween("art", Property::Alpha, {{0.0f, 1.0f}});
    page->Tween("art", Property::ScaleX, {{0.0f, 1.0f}, {OP_PAGE_SECONDS, 1.08f}});
    page->Tween("art", Property::ScaleY, {{0.0f, 1.0f}, {OP_PAGE_SECONDS, 1.08f}});
    page->AddEvent(OP_PAGE_SECONDS - 0.05f, "NextEvent");
    auto closing = std::make_shared<AnimationClip>("OpClosing", OP_CLOSING_SECONDS);
    closing->Tween("art", Property::Alpha, {{0.0f, 1.0f}, {OP_CLOSING_SECONDS - 0.3f, 0.0f}});
    closing->Tween("sky", Property::Alpha, {{0.0f, 1.0f}, {OP_CLOSING_SECONDS - 0.3f, 0.0f}});
    closing->Tween("textHint", Property::Alpha, {{0.0f, 0.0f}});
    closing->AddEvent(OP_CLOSING_SECONDS - 0.1f, "OpEnd");
    auto story = std::make_shared<AnimatorController>("OpStory");
    story->AddState("Page", page).AddState("Closing", closing);
    story->AddTransition({"Page", "Closing", When::IntEquals, "state", 1});
    story->AddTransition({"Closing", "Page", When::IntEquals, "state", 0});
    return story;
}

OpManager* BuildOpening(platform::Scene& scene, SceneObject* canvas, MainSceneCaptions* captions,
                        SceneObject*& panel) {
    // Built hidden so that nothing starts before it is wired.
    panel = FullScreen(scene, "Panel_Op", canvas);
    panel->SetActive(false);
    panel->drawOrder = 1000;
    SceneObject* sky = FullScreen(scene, "sky", panel);
    MainSceneLayout::AddImage(sky, ShellSprites::OP_SKY, Color{});
    // Each page has its own picture above its text.
    SceneObject* art = scene.CreateObject("art", panel);
    art->localPosition = {640.0f, 290.0f, 0.0f};
    art->size = {560.0f, 350.0f};
    MainSceneLayout::AddImage(art, ShellSprites::OpPage(0), Color{});
    SceneObject* textObject = scene.CreateObject("textInfo", panel);
    textObject->localPosition = {640.0f, 600.0f, 0.0f};
    textObject->size = {1100.0f, 160.0f};
    platform::Text* text = AddText(textObject, 28, Color{});
    SceneObject* hintObject = scene.CreateObject("textHint", panel);
    hintObject->localPosition = {640.0f, 694.0f, 0.0f};
    hintObject->size = {600.0f, 36.0f};
    platform::Text* hint = AddText(hintObject, 20, Color::FromRgba(0xB8C4E0FF));
    if (captions != nullptr) {
        captions->Add(hint, OP_HINT_TEXT);
    }

    auto* op = panel->AddComponent<OpManager>();
    op->textInfo = text;
    art->AddComponent<OpeningPageLook>()->story = op;
    op->anim = panel->AddComponent<platform::Animator>();
    op->anim->updateMode = platform::Animator::UpdateMode::UnscaledTime;
    op->anim->SetController(OpStory());
    op->anim->BindEvent("NextEvent", [op] { op->NextEvent(); });
    op->anim->BindEvent("OpEnd", [op] { op->OpEnd(); });
    // A tap turns the page at once and gives the new page its full time.
    auto* tap = panel->AddComponent<platform::Button>();
    tap->onClick = [op] {
        if (op->m_iState < OpManager::CLOSING) {
            op->NextEvent();
            op->anim->Play("Page");
        }
    };
    return op;
}

UpgradeEffect* BuildCelebration(platform::Scene& scene, SceneObject* canvas, SceneObject*& panel) {
    panel = FullScreen(scene, "Panel_upgradeEff", canvas);
    panel->SetActive(false);
    panel->drawOrder = 900;
    MainSceneLayout::AddImage(panel, "", Color::FromRgba(0x00000099));
    auto* effect = panel->AddComponent<UpgradeEffect>();
    effect->backCZ = Color::FromRgba(0x5FD7FFFF);
    effect->backCA = Color::FromRgba(0xFFD54AFF);

    SceneObject* ring = scene.CreateObject("back", panel);
    ring->localPosition = {640.0f, 340.0f, 0.0f};
    ring->size = {320.0f, 320.0f};
    effect->back = MainSceneLayout::AddImage(ring, ShellSprites::RING, effect->backCZ);
    effect->back->fillMethod = platform::Image::FillMethod::Radial360;
    SceneObject* burst = scene.CreateObject("front", panel);
    burst->localPosition = {640.0f, 340.0f, 0.0f};
    burst->size = {200.0f, 200.0f};
    effect->front = MainSceneLayout::AddImage(burst, ShellSprites::BURST, effect->backCA);
    SceneObject* percent = scene.CreateObject("text_per", panel);
    percent->localPosition = {640.0f, 560.0f, 0.0f};
    percent->size = {300.0f, 60.0f};
    effect->text_per = AddText(percent, 40, Color{});

    // The ring fills as the charge runs (two thirds of a second of game time).
    auto charge = std::make_shared<AnimationClip>("UpgradeCharge", 1.0f / UpgradeEffect::CHARGE_SPEED);
    charge->Tween("back", Property::FillAmount, {{0.0f, 0.0f}, {1.0f / UpgradeEffect::CHARGE_SPEED, 1.0f}});
    auto ringLook = std::make_shared<AnimatorController>("UpgradeRing");
    ringLook->AddState("Charge", charge);
    panel->AddComponent<platform::Animator>()->SetController(ringLook);
    return effect;
}

// Look k shows picture look[k] of the worker, bobbing while it walks; on the way back the
// picture faces the other way. The pictures are switched once, when the look is given
// (every layer restarts then), by a short dressing clip on a layer of its own that then
// rests in a state without a clip, so walking frames do not rewrite them.
std::shared_ptr<const AnimatorController> WorkerLook(int look) {
    const std::string picture = "look[" + std::to_string(look) + "]";
    auto walk = [&picture](const char* name, float facing) {
        auto clip = std::make_shared<AnimationClip>(name, 0.5f, true);
        clip->Tween(picture, Property::PositionY, {{0.0f, 0.0f}, {0.25f, 0.06f}, {0.5f, 0.0f}});
        clip->Tween(picture, Property::ScaleX, {{0.0f, facing}});
        return clip;
    };
    auto dress = std::make_shared<AnimationClip>("WorkerDress", DRESS_SECONDS);
    for (int k = 0; k < ShellSprites::WORKER_LOOKS; ++k) {
        dress->Tween("look[" + std::to_string(k) + "]", Property::Active, {{0.0f, k == look ? 1.0f : 0.0f}});
    }
    auto controller = std::make_shared<AnimatorController>("WorkerLook" + std::to_string(look));
    controller->AddState("Out", walk("WorkerOut", 1.0f)).AddState("Back", walk("WorkerBack", -1.0f));
    controller->AddTransition({"", "Back", When::IntEquals, "state", 1});
    controller->AddTransition({"", "Out", When::IntEquals, "state", 0});
    controller->AddLayer("Dress");
    controller->AddState("Dress", dress).AddState("Dressed", nullptr);
    controller->AddTransition({"Dress", "Dressed", When::ClipEnd, "", 0});
    return controller;
}

WorkerGrpManager* BuildWorkers(platform::Scene& scene, SceneObject* factory) {
    SceneObject* group = scene.CreateObject("workerGrp", factory);
    group->localPosition = {0.0f, -0.55f, 0.0f};
    // Hidden until the planet set-up shows it: showing counts the workers by the planet's
    // factory level and dresses them.
    group->SetActive(false);
    auto* workers = group->AddComponent<WorkerGrpManager>();
    for (int look = 0; look < ShellSprites::WORKER_LOOKS; ++look) {
        workers->anim.push_back(WorkerLook(look));
    }
    for (int i = 0; i < WORKER_COUNT; ++i) {
        const std::string name = "workerManger[" + std::to_string(i) + "]";
        // Each worker its own lane along the factory's front, a little lower than the one before.
        const float lane = -0.06f * static_cast<float>(i);
        const platform::Vector3 points[3] = {{1.2f, lane, 0.0f}, {-1.2f, lane, 0.0f}, {1.35f, lane, 0.0f}};
        SceneObject* object = scene.CreateObject(name, group);
        auto* worker = object->AddComponent<WorkerManager>();
        workers->workerManger.push_back(worker);
        for (int p = 0; p < 3; ++p) {
            SceneObject* point = scene.CreateObject(name + ".pos[" + std::to_string(p) + "]", group);
            point->localPosition = points[p];
            worker->pos[static_cast<std::size_t>(p)] = point;
        }
        object->localPosition = points[0];
        for (int look = 0; look < ShellSprites::WORKER_LOOKS; ++look) {
            SceneObject* picture = scene.CreateObject("look[" + std::to_string(look) + "]", object);
            picture->size = {0.4f, 0.5f};
            auto* renderer = picture->AddComponent<platform::SpriteRenderer>();
            renderer->sprite = ShellSprites::WorkerLook(look);
            renderer->sortingLayerName = worker->soringLayerName1;
            renderer->sortingOrder = WORKER_SORTING_ORDER;
            worker->sr.push_back(renderer);
        }
        worker->anim = object->AddComponent<platform::Animator>();
        worker->anim->SetController(workers->anim[0]);
        worker->speed = 0.8f + 0.05f * static_cast<float>(i);
        worker->delayTime = 0.7f * static_cast<float>(i);
    }
    return workers;
}

} // namespace

ShellObjects BuildShellScene(platform::Scene& scene, const ShellParents& parents) {
    ShellObjects shell;
    shell.soundManager = parents.sound;
    shell.tipManager = BuildTips(scene, parents.tipBar);
    shell.opManager = BuildOpening(scene, parents.canvas, parents.captions, shell.Panel_Op);
    shell.upgradeEffect = BuildCelebration(scene, parents.canvas, shell.Panel_upgradeEff);
    shell.workerGrpManager = BuildWorkers(scene, parents.factory);
    return shell;
}

SoundManager* BuildSoundManager(platform::Scene& scene, SceneObject* parent) {
    SceneObject* object = scene.CreateObject("SoundManager", parent);
    auto* sound = object->AddComponent<SoundManager>();
    sound->BGM = AddPlayer(scene, "BGM", object, MUSIC_VOLUME);
    sound->BGM->loop = true;
    sound->BGM->Owner().SetActive(true);
    sound->EFFECT = AddPlayer(scene, "EFFECT", object, EFFECT_VOLUME);
    sound->EFFECT->Owner().SetActive(true);
    sound->EFFECT_UFO = AddEventLoop(scene, "EFFECT_UFO", object, SoundBank::UFO_ID);
    sound->EFFECT_HERO = AddEventLoop(scene, "EFFECT_HERO", object, SoundBank::HERO_ID);
    sound->EFFECT_HERO_UI = AddPlayer(scene, "EFFECT_HERO_UI", object, EFFECT_VOLUME);
    sound->EFFECT_HERO_UI->clip = SoundBank::EffectId(17);
    sound->EFFECT_HERO_UI->Owner().SetActive(true);
    for (int planet = 0; planet < SoundBank::PLANET_COUNT; ++planet) {
        sound->clipBGM.push_back(SoundBank::BgmId(planet));
    }
    for (int kind = 0; kind < SoundBank::EFFECT_COUNT; ++kind) {
        sound->clipEFFECT.push_back(SoundBank::EffectId(kind));
    }
    sound->clipOp = SoundBank::OP_ID;
    sound->clipEnd = SoundBank::END_ID;
    return sound;
}
