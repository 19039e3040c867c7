/*
 * Answers questions about what is visible in a scene, working each answer out only when asked.
 * Look raises a counter, and an entry stamped with an older count is worked out afresh on its next
 * use. Questions by path go through FindEntry, while Under and FirstUnder walk a subtree; both
 * ways end in Describe and share its entries. ReachOf finds visibility by climbing from one object
 * and Walk by carrying it down, so the two must apply the same rules, or an answer would depend on
 * which question came first.
 */
#include "Screen.h"

#include <cctype>
#include <charconv>
#include <utility>

#include "platform/scene/Button.h"
#include "platform/scene/HitTest.h"
#include "platform/scene/Image.h"
#include "platform/scene/RichText.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/Text.h"

namespace {

// The suffixes the number labels use, each a thousand times the one before.
constexpr std::string_view SUFFIXES = "KMBTa";

} // namespace

void Screen::Look(const platform::Scene& scene) {
    m_scene = &scene;
    // New entries start at 0 and the counter is at least 1 from the first look on, so a fresh
    // entry is not mistaken for one already read.
    ++m_look;
    // The objects found by path stay found while the tree keeps its shape; the entries go with
    // them, as an object that left may make room for a new one.
    if (m_shape != scene.ShapeRevision()) {
        m_shape = scene.ShapeRevision();
        // Paths that led nowhere are remembered as null, so this also gives them another chance
        // once the tree has changed.
        m_found.clear();
        m_read.clear();
    }
    // The player only looks until the game's next frame: what a finger would hit stays
    // as found, for the press that follows too.
    scene.HoldStill();
}

// Reads m_scene without a test, so it may be called only after a Look.
bool Screen::IsSceneRoot(const platform::SceneObject& object) const {
    return &object == &m_scene->Root() || &object == &m_scene->PersistentRoot();
}

Screen::Reach Screen::ReachOf(const platform::SceneObject& object) const {
    Reach reach;
    if (IsSceneRoot(object)) {
        reach.isReached = true; // the drawing starts at their children
        return reach;
    }
    // Up to the root the drawing starts from, every object on the way shown; the scroll views
    // met there clip from the outermost in.
    std::vector<const platform::SceneObject*> views;
    for (const platform::SceneObject* at = &object; !IsSceneRoot(*at); at = at->Parent()) {
        // The parent is tested before the loop steps to it: an object outside the tree runs out of
        // parents without meeting a root.
        if (!at->ActiveInHierarchy() || at->IsDestroyed() || !at->Parent()) {
            return reach; // hidden, or not in the scene's tree
        }
        // A scroll view clips what is inside it, not itself, so the object's own view is left out.
        if (at != &object && at->GetComponent<platform::ScrollView>() != nullptr) {
            views.push_back(at);
        }
    }
    reach.isReached = true;
    // Nested views leave only what they share: one spanning y 0 to 100 around one spanning 50 to
    // 150 leaves 50 to 100.
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        const platform::Rect rect = (*view)->CanvasRect();
        reach.clip = reach.clip ? reach.clip->Intersect(rect) : rect;
    }
    return reach;
}

// The reference stays valid while more entries are added, because unordered_map does not move its
// elements when it grows. That lets Under collect pointers to items as it goes; they end when Look
// clears the map.
std::pair<Screen::Entry&, bool> Screen::Describe(const platform::SceneObject& object,
                                                 const Reach& reach) const {
    Entry& entry = m_read[&object];
    if (entry.look == m_look) {
        return {entry, false};
    }
    entry.look = m_look;
    // The early returns below leave the item from an older look in place, so it may be read only
    // when isDrawn is set.
    entry.isDrawn = false;
    entry.isTextRead = false;
    if (!reach.isReached || IsSceneRoot(object)) {
        return {entry, true};
    }
    platform::Rect rect = object.CanvasRect();
    if (reach.clip) {
        if (!rect.Overlaps(*reach.clip)) {
            return {entry, true}; // scrolled out of its view
        }
        // Only the visible part is kept, so that Centre lies within it: a row from y 80 to 120 in
        // a view ending at 100 becomes 80 to 100, with its middle at 90.
        rect = rect.Intersect(*reach.clip);
    }
    entry.isDrawn = true;
    Item& item = entry.item;
    item.rect = rect;
    const platform::Image* image = object.GetComponent<platform::Image>();
    if (image) {
        item.sprite = image->sprite;
    } else {
        item.sprite.clear();
    }
    const platform::Button* button = object.GetComponent<platform::Button>();
    // A button that is not interactable is reported as no button.
    item.isButton = button && button->interactable;
    item.object = &object;
    return {entry, true};
}

// Two caches work together: path to object lasts while the tree keeps its shape, object to entry
// lasts for one look. The entry returned may be of an object that is not drawn, so callers have to
// test isDrawn.
Screen::Entry* Screen::FindEntry(std::string_view path) const {
    auto found = m_found.find(path);
    if (found == m_found.end()) {
        found = m_found.emplace(std::string(path), m_scene ? m_scene->Find(path) : nullptr).first;
    }
    const platform::SceneObject* object = found->second;
    if (!object) {
        return nullptr;
    }
    // An object already seen in this look skips the climb through its parents in ReachOf.
    if (const auto known = m_read.find(object); known != m_read.end() && known->second.look == m_look) {
        return &known->second;
    }
    const auto [entry, isNew] = Describe(*object, ReachOf(*object));
    if (isNew && entry.isDrawn) {
        entry.item.path = path;
    }
    return &entry;
}

const Screen::Item* Screen::Find(std::string_view path) const {
    const Entry* entry = FindEntry(path);
    return entry && entry->isDrawn ? &entry->item : nullptr;
}

const std::string& Screen::TextOf(std::string_view path) const {
    // Gives the returned reference something that outlives the call when there is no label.
    static const std::string NONE;
    Entry* entry = FindEntry(path);
    if (!entry || !entry->isDrawn) {
        return NONE;
    }
    if (!entry->isTextRead) {
        entry->isTextRead = true;
        const platform::Text* text = entry->item.object->GetComponent<platform::Text>();
        if (!text) {
            // The entry may still hold a label from an earlier look.
            entry->text.clear();
        } else if (text->IsRichText()) {
            entry->text = platform::RichText::PlainText(text->GetText());
        } else {
            entry->text = text->GetText();
        }
    }
    return entry->text;
}

std::optional<platform::Vector2> Screen::Centre(std::string_view path) const {
    const Item* item = Find(path);
    if (!item || item->rect.w <= 0.0f || item->rect.h <= 0.0f) {
        return std::nullopt;
    }
    return platform::Vector2{item->rect.x + item->rect.w / 2, item->rect.y + item->rect.h / 2};
}

template <class Visit> void Screen::Walk(std::string_view prefix, const Visit& visit) const {
    const std::string_view parent = prefix.ends_with('/') ? prefix.substr(0, prefix.size() - 1) : prefix;
    const platform::SceneObject* root = m_scene ? m_scene->Find(parent) : nullptr;
    if (!root || !root->ActiveInHierarchy()) {
        return;
    }
    // Depth first in child order, as the scene dump lists them; hidden branches draw nothing.
    // How each object is drawn follows from its parent's, so it is worked out on the way down.
    std::vector<Open> open{{root, ReachOf(*root)}};
    while (!open.empty()) {
        const Open next = open.back();
        open.pop_back();
        // next.reach applies to the object itself, `inside` to its children, so a scroll view
        // narrows only the latter.
        Reach inside = next.reach;
        if (inside.isReached && !IsSceneRoot(*next.object) &&
            next.object->GetComponent<platform::ScrollView>() != nullptr) {
            const platform::Rect rect = next.object->CanvasRect();
            inside.clip = inside.clip ? inside.clip->Intersect(rect) : rect;
        }
        // The stack hands back the last one pushed first, so children go on in reverse: C, B, A
        // are pushed for A to be visited first.
        for (std::size_t i = next.object->ChildCount(); i-- > 0;) {
            const platform::SceneObject* child = next.object->Child(i);
            if (child->ActiveInHierarchy() && !child->IsDestroyed()) {
                open.push_back({child, inside});
            }
        }
        if (next.object != root && visit(*next.object, next.reach, PathTo{root, parent, next.object})) {
            return;
        }
    }
}

// The climb yields the names from the object upwards, so they are appended in reverse: from the
// root path "A/B", an object D inside C becomes "A/B/C/D".
void Screen::PathTo::operator()(std::string& path) const {
    std::vector<const std::string*> names;
    std::size_t size = rootPath.size();
    for (const platform::SceneObject* at = object; at != root; at = at->Parent()) {
        names.push_back(&at->Name());
        size += 1 + at->Name().size();
    }
    path.clear();
    path.reserve(size);
    path.append(rootPath);
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        path.append(1, '/').append(**name);
    }
}

std::vector<const Screen::Item*> Screen::Under(std::string_view prefix) const {
    std::vector<const Item*> found;
    Walk(prefix, [&](const platform::SceneObject& object, const Reach& reach, const PathTo& path) {
        const auto [entry, isNew] = Describe(object, reach);
        if (entry.isDrawn) {
            // An entry already read in this look has its path, so the string is built just once.
            if (isNew) {
                path(entry.item.path);
            }
            found.push_back(&entry.item);
        }
        return false;
    });
    return found;
}

const Screen::Item* Screen::FirstUnder(std::string_view prefix, std::string_view name) const {
    const Item* found = nullptr;
    Walk(prefix, [&](const platform::SceneObject& object, const Reach& reach, const PathTo& path) {
        if (object.Name() != name) {
            return false;
        }
        const auto [entry, isNew] = Describe(object, reach);
        if (entry.isDrawn && isNew) {
            path(entry.item.path);
        }
        // A match that is not drawn does not end the walk, as a later object of the same name may
        // be visible.
        found = entry.isDrawn ? &entry.item : nullptr;
        return found != nullptr;
    });
    return found;
}

bool Screen::Reaches(const platform::Vector2& at, std::string_view path) const {
    const Item* item = Find(path);
    if (!item || !m_scene) {
        return false;
    }
    // Climbs from the object hit, so hitting a label inside a button counts for the button, but
    // hitting the button's parent does not.
    for (const platform::SceneObject* hit = platform::HitTest::PointerTarget(*m_scene, at); hit;
         hit = hit->Parent()) {
        if (hit == item->object) {
            return true;
        }
    }
    return false;
}

// Tries the middle only: an object covered there gives none, even if an edge of it is free.
std::optional<platform::Vector2> Screen::Reachable(std::string_view path) const {
    const auto at = Centre(path);
    return at && Reaches(*at, path) ? at : std::nullopt;
}

// Commas and spaces are skipped, and any other character before a suffix, a minus sign included,
// makes the text no number. A suffix letter counts only after a digit or point, so "K5" is
// refused.
std::optional<double> Screen::ReadNumber(std::string_view text) {
    std::string digits;
    double scale = 1.0;
    for (const char ch : text) {
        if (std::isdigit(static_cast<unsigned char>(ch)) || ch == '.') {
            digits += ch;
        } else if (const auto at = SUFFIXES.find(ch); at != std::string_view::npos && !digits.empty()) {
            // The suffix at index 1, M, multiplies twice, so "3.20M" is 3.20 times 1,000,000.
            // Reading stops there, so "12.5K / 20K" gives 12500.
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
    // Points are collected unchecked, so the whole string must be used up: "1.2.3" parses only as
    // far as "1.2" and is refused.
    if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value * scale;
}
