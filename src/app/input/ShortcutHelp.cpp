#include "app/input/ShortcutHelp.h"

#include <string>

#include "app/input/KeyboardShortcuts.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

ShortcutHelp* ShortcutHelp::Attach(platform::Scene& scene, platform::SceneObject& helpPopup) {
    platform::SceneObject* object = scene.CreateObject("textShortcuts", &helpPopup);
    object->pivot = {0.0f, 0.0f};
    object->localPosition = {30.0f, helpPopup.size.y - 110.0f, 0.0f};
    object->size = {helpPopup.size.x - 60.0f, 96.0f};
    object->AddComponent<platform::Text>()->SetFontSize(18);
    return object->AddComponent<ShortcutHelp>();
}

// Written each time the help opens, so the captions are those on show.
void ShortcutHelp::OnEnable() {
    std::string list;
    const platform::SceneObject& root = Owner().GetScene().Root();
    for (const KeyboardShortcuts::Shortcut& s : KeyboardShortcuts::All()) {
        const platform::SceneObject* button = root.Find(s.button);
        const platform::SceneObject* captionObject = button ? button->FindChild("caption") : nullptr;
        const platform::Text* caption =
            captionObject ? captionObject->GetComponent<platform::Text>() : nullptr;
        if (!caption || caption->GetText().empty()) {
            continue;
        }
        if (!list.empty()) {
            list += "   ";
        }
        list += caption->GetText() + ": " + std::string(s.key);
    }
    Owner().GetComponent<platform::Text>()->SetText(list);
}
