#include "Screen.h"

#include <cctype>
#include <charconv>

#include "platform/scene/Button.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/HitTest.h"
#include "platform/scene/Image.h"
#include "platform/scene/RichText.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

// The suffixes the number labels use, each a thousand times the one before.
constexpr std::string_view SUFFIXES = "KMBTa";

} // namespace

void Screen::Look(const platform::Scene& scene) {
    m_scene = &scene;
    m_drawn.emplace(scene);
    m_read.clear();
}

const Screen::Item* Screen::Describe(const platform::SceneObject& object, std::string path) const {
    const auto known = m_read.find(path);
    if (known != m_read.end()) {
        return known->second ? &*known->second : nullptr;
    }
    std::optional<Item> item;
    if (const auto drawn = m_drawn->Find(object)) {
        item.emplace();
        item->path = path;
        item->rect = drawn->clip ? object.CanvasRect().Intersect(*drawn->clip) : object.CanvasRect();
        if (const platform::Text* text = object.GetComponent<platform::Text>()) {
            item->text =
                text->IsRichText() ? platform::RichText::PlainText(text->GetText()) : text->GetText();
        }
        if (const platform::Image* image = object.GetComponent<platform::Image>()) {
            item->sprite = image->sprite;
        }
        const platform::Button* button = object.GetComponent<platform::Button>();
        item->isButton = button && button->interactable;
        item->object = &object;
    }
    const auto [at, isNew] = m_read.emplace(std::move(path), std::move(item));
    return at->second ? &*at->second : nullptr;
}

const Screen::Item* Screen::Find(std::string_view path) const {
    if (const auto known = m_read.find(std::string(path)); known != m_read.end()) {
        return known->second ? &*known->second : nullptr;
    }
    const platform::SceneObject* object = m_scene ? m_scene->Find(path) : nullptr;
    if (!object) {
        m_read.emplace(std::string(path), std::nullopt);
        return nullptr;
    }
    return Describe(*object, std::string(path));
}

const std::string& Screen::TextOf(std::string_view path) const {
    static const std::string NONE;
    const Item* item = Find(path);
    return item ? item->text : NONE;
}

std::optional<platform::Vector2> Screen::Centre(std::string_view path) const {
    const Item* item = Find(path);
    if (!item || item->rect.w <= 0.0f || item->rect.h <= 0.0f) {
        return std::nullopt;
    }
    return platform::Vector2{item->rect.x + item->rect.w / 2, item->rect.y + item->rect.h / 2};
}

std::vector<const Screen::Item*> Screen::Under(std::string_view prefix) const {
    std::vector<const Item*> found;
    const std::string_view parent = prefix.ends_with('/') ? prefix.substr(0, prefix.size() - 1) : prefix;
    const platform::SceneObject* root = m_scene ? m_scene->Find(parent) : nullptr;
    if (!root || !root->ActiveInHierarchy()) {
        return found;
    }
    // Depth first in child order, as the scene dump lists them; hidden branches draw nothing.
    struct Open {
        const platform::SceneObject* object;
        std::string path;
    };
    std::vector<Open> open{{root, std::string(parent)}};
    while (!open.empty()) {
        Open next = std::move(open.back());
        open.pop_back();
        if (next.object != root) {
            if (const Item* item = Describe(*next.object, next.path)) {
                found.push_back(item);
            }
        }
        for (std::size_t i = next.object->ChildCount(); i-- > 0;) {
            const platform::SceneObject* child = next.object->Child(i);
            if (child->ActiveInHierarchy() && !child->IsDestroyed()) {
                open.push_back({child, next.path + "/" + child->Name()});
            }
        }
    }
    return found;
}

bool Screen::Reaches(const platform::Vector2& at, std::string_view path) const {
    const Item* item = Find(path);
    if (!item || !m_scene) {
        return false;
    }
    for (const platform::SceneObject* hit = platform::HitTest::PointerTarget(*m_scene, at); hit;
         hit = hit->Parent()) {
        if (hit == item->object) {
            return true;
        }
    }
    return false;
}

std::optional<platform::Vector2> Screen::Reachable(std::string_view path) const {
    const auto at = Centre(path);
    return at && Reaches(*at, path) ? at : std::nullopt;
}

std::optional<double> Screen::ReadNumber(std::string_view text) {
    std::string digits;
    double scale = 1.0;
    for (const char ch : text) {
        if (std::isdigit(static_cast<unsigned char>(ch)) || ch == '.') {
            digits += ch;
        } else if (const auto at = SUFFIXES.find(ch); at != std::string_view::npos && !digits.empty()) {
            for (std::size_t i = 0; i <= at; ++i) {
                scale *= 1000.0;
            }
            break;
        } else if (ch != ',' && ch != ' ') {
            return std::nullopt;
        }
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value * scale;
}
