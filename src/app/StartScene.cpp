/*
 * Fills a scene with a main camera, a background over the whole canvas and, as the background's
 * child, a version label in the lower right corner.
 */
#include "app/StartScene.h"

#include "platform/core/Canvas.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"

namespace {
constexpr const char* VERSION = "0.1";
}

void StartScene::Build(platform::Scene& scene) {
    using namespace platform;
    SceneObject* camera = scene.CreateObject("Main Camera");
    camera->isWorldSpace = true;
    camera->localPosition = {0.0f, 0.0f, -10.0f};
    camera->AddComponent<Camera>()->isMain = true;

    SceneObject* background = scene.CreateObject("Background");
    background->size = {Canvas::WIDTH, Canvas::HEIGHT};
    background->pivot = {0.0f, 0.0f};
    auto* image = background->AddComponent<Image>();
    image->color = Color::FromRgba(0x10141CFF);
    image->raycastTarget = false;

    SceneObject* label = background->CreateChild("textVersion");
    label->size = {160.0f, 32.0f};
    label->pivot = {1.0f, 1.0f};
    // The pivot is the label's own lower right corner, so this places that corner 16 in from the
    // canvas's right edge and 12 up from its bottom; a longer version text grows to the left.
    label->localPosition = {Canvas::WIDTH - 16.0f, Canvas::HEIGHT - 12.0f, 0.0f};
    auto* text = label->AddComponent<Text>();
    text->SetText(VERSION);
    text->SetFontSize(18);
    text->SetColor(Color::FromRgba(0x8090A0FF));
    text->SetAlignment(Text::HAlign::Right, Text::VAlign::Bottom);
}
