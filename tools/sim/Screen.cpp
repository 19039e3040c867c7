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
    std::vector<platform::DrawList::Item> drawn;
    platform::DrawList::Build(scene, drawn);
    m_scene = &scene;
    m_items.clear();
    m_byPath.clear();
    m_items.reserve(drawn.size());
    for (const platform::DrawList::Item& entry : drawn) {
        const platform::SceneObject& object = *entry.object;
        Item item;
        item.path = object.Path();
        item.rect = entry.clip ? object.CanvasRect().Intersect(*entry.clip) : object.CanvasRect();
        if (const platform::Text* text = object.GetComponent<platform::Text>()) {
            item.text = text->IsRichText() ? platform::RichText::PlainText(text->GetText()) : text->GetText();
        }
        if (const platform::Image* image = object.GetComponent<platform::Image>()) {
            item.sprite = image->sprite;
        }
        item.object = &object;
        const platform::Button* button = object.GetComponent<platform::Button>();
        item.isButton = button && button->interactable;
        m_items.push_back(std::move(item));
    }
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        m_byPath.emplace(m_items[i].path, i);
    }
}

const Screen::Item* Screen::Find(std::string_view path) const {
    const auto it = m_byPath.find(path);
    return it == m_byPath.end() ? nullptr : &m_items[it->second];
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

std::vector<const Screen::Item*> Screen::Under(std::string_view prefix) const {
    std::vector<const Item*> found;
    for (const Item& item : m_items) {
        if (std::string_view(item.path).starts_with(prefix)) {
            found.push_back(&item);
        }
    }
    return found;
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
