#include "platform/scene/SceneDump.h"

#include <cmath>

#include "platform/scene/RichText.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"

namespace platform {

namespace {

void AppendEscaped(std::string& out, const std::string& text) {
    for (const char ch : text) {
        switch (ch) {
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out += ch;
        }
    }
}

void WriteObject(std::string& out, const SceneObject& object) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) {
        return;
    }
    out += object.Path();
    out += '\t';
    bool first = true;
    for (const auto& component : object.Components()) {
        if (!first) {
            out += ',';
        }
        first = false;
        out += component->Kind();
    }
    const Rect r = object.CanvasRect();
    out += '\t';
    out += std::to_string(std::lround(r.x)) + ' ' + std::to_string(std::lround(r.y)) + ' ' +
           std::to_string(std::lround(r.w)) + ' ' + std::to_string(std::lround(r.h));
    out += '\t';
    if (const Text* text = object.GetComponent<Text>()) {
        AppendEscaped(out, text->IsRichText() ? RichText::PlainText(text->GetText()) : text->GetText());
    }
    out += '\n';
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        WriteObject(out, *object.Child(i));
    }
}

} // namespace

std::string SceneDump::Write(const Scene& scene) {
    std::string out;
    for (const SceneObject* root : {&scene.Root(), &scene.PersistentRoot()}) {
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            WriteObject(out, *root->Child(i));
        }
    }
    return out;
}

} // namespace platform
