/*
 * Prints the scene as text by joining two views of it. The draw list tells which objects are on
 * show and how scroll views clip them; the tree walk gives the order of the lines. Write builds
 * the list first and indexes it by object, then WriteObject descends from the children of both
 * roots and looks each active object up there, leaving the formatting to WriteLine.
 */
#include "platform/scene/SceneDump.h"

#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/scene/DrawList.h"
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
        // Doubled so that a label holding a typed backslash and n reads differently from one
        // holding a real line break.
        case '\\':
            out += "\\\\";
            break;
        default:
            out += ch;
        }
    }
}

// The objects on show, with the part of the canvas their scroll views leave visible.
using Shown = std::unordered_map<const SceneObject*, std::optional<Rect>>;

void WriteLine(std::string& out, const SceneObject& object, const std::optional<Rect>& clip) {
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
    const Rect r = clip ? object.CanvasRect().Intersect(*clip) : object.CanvasRect();
    out += '\t';
    // The four numbers are rounded separately: x 10.4 with width 20.4 prints 10 and 20, though the
    // right edge, 30.8, would round to 31.
    out += std::to_string(std::lround(r.x)) + ' ' + std::to_string(std::lround(r.y)) + ' ' +
           std::to_string(std::lround(r.w)) + ' ' + std::to_string(std::lround(r.h));
    out += '\t';
    if (const Text* text = object.GetComponent<Text>()) {
        AppendEscaped(out, text->IsRichText() ? RichText::PlainText(text->GetText()) : text->GetText());
    }
    out += '\n';
}

void WriteObject(std::string& out, const SceneObject& object, const Shown& shown) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) {
        return;
    }
    if (const auto it = shown.find(&object); it != shown.end()) {
        WriteLine(out, object, it->second);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        WriteObject(out, *object.Child(i), shown);
    }
}

} // namespace

std::string SceneDump::Write(const Scene& scene) {
    std::vector<DrawList::Item> items;
    DrawList::Build(scene, items);
    Shown shown;
    for (const DrawList::Item& item : items) {
        // emplace keeps the first clip if the list names an object more than once.
        shown.emplace(item.object, item.clip);
    }
    std::string out;
    for (const SceneObject* root : {&scene.Root(), &scene.PersistentRoot()}) {
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            WriteObject(out, *root->Child(i), shown);
        }
    }
    return out;
}

} // namespace platform
