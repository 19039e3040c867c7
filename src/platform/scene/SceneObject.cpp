/*
 * Keeps a tree node's effective visibility, its components and its place on the canvas. Switching
 * an object recomputes the effective flag down its subtree and notifies the scene of the changes;
 * new children and components go through the scene as well. Positions are not cached: SpaceMatrix
 * multiplies the transforms up to the nearest world-space object or the top of the tree, and
 * Position, LocalToSpace and CanvasRect build on that walk.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"
#include "platform/scene/TouchArea.h"

namespace platform {

SceneObject::SceneObject(Scene& scene, std::string name) : m_scene(&scene), m_sName(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (isActiveSelf == active) {
        return;
    }
    isActiveSelf = active;
    if (!m_parent) {
        return; // not in the tree yet: the flag takes effect when it is attached
    }
    // Activation notices may lead to changes in the tree's shape. The guard holds those back, so
    // the child lists stay as they are while the recursion indexes into them.
    Scene::WalkGuard guard(*m_scene);
    UpdateActiveInHierarchy(m_parent->isActiveInHierarchy);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && isActiveSelf;
    // An unchanged result ends the descent, since the children were computed from that same value:
    // switching on a parent does not reach below a child whose own flag is off.
    if (now == isActiveInHierarchy) {
        return;
    }
    isActiveInHierarchy = now;
    if (now) {
        const Image* image = GetComponent<Image>();
        if ((image && image->raycastTarget) || GetComponent<Button>() || GetComponent<ScrollView>()) {
            m_scene->NoteCoverShown();
        }
    }
    m_scene->NotifyActivation(*this, now);
    // A notice may have switched this object again; children follow its current state.
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        m_children[i]->UpdateActiveInHierarchy(isActiveInHierarchy);
    }
}

void SceneObject::SetName(std::string name) {
    m_sName = std::move(name);
    m_scene->NoteShapeChange();
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->m_sName == name) {
            return child.get();
        }
    }
    return nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at) {
        const std::size_t slash = path.find('/');
        // A missing name gives null and ends the loop. The first match is final: with two children
        // "a" of which the second alone holds "b", the path "a/b" finds nothing.
        at = at->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

std::string SceneObject::Path() const {
    std::vector<const std::string*> names;
    // Stops before the object without a parent, so the tree's root adds no name and its own path
    // is empty.
    for (const SceneObject* o = this; o && o->m_parent; o = o->m_parent) {
        names.push_back(&o->m_sName);
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += **it;
    }
    return path;
}

SceneObject* SceneObject::CreateChild(std::string name) {
    return m_scene->CreateObject(std::move(name), this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    const Component& attached = *component;
    const std::type_info& type = typeid(attached);
    for (const auto& [kind, mark] :
         {std::pair{&typeid(Image), KindMark<Image>()}, std::pair{&typeid(Button), KindMark<Button>()},
          std::pair{&typeid(ScrollView), KindMark<ScrollView>()},
          std::pair{&typeid(SpriteRenderer), KindMark<SpriteRenderer>()},
          std::pair{&typeid(TouchArea), KindMark<TouchArea>()}, std::pair{&typeid(Text), KindMark<Text>()}}) {
        // The mark has to be set here, because GetComponent returns null for a marked kind whose
        // bit is missing, without looking at the list.
        if (type == *kind) {
            m_iKindMarks |= mark;
        }
    }
    component->m_owner = this;
    Component* raw = component.get();
    m_components.push_back(std::move(component));
    m_scene->Register(raw);
}

bool SceneObject::IsInWorldSpace() const {
    for (const SceneObject* o = this; o; o = o->m_parent) {
        if (o->isWorldSpace) {
            return true;
        }
    }
    return false;
}

Affine2 SceneObject::SpaceMatrix() const {
    const SceneObject* top = nullptr;
    return SpaceMatrix(top);
}

Affine2 SceneObject::SpaceMatrix(const SceneObject*& top) const {
    Affine2 m =
        Affine2::TranslateRotateScale(localPosition.XY(), localRotation, {localScale.x, localScale.y});
    // A world-space object starts a space of its own: its parents' layout does not apply.
    const SceneObject* o = this;
    for (; !o->isWorldSpace && o->m_parent; o = o->m_parent) {
        const SceneObject* p = o->m_parent;
        // Parents multiply from the left, so a point passes through the innermost transform first.
        // Without rotation, a child at (10, 0) under a parent at (100, 50) with scale 2 has its
        // origin at (120, 50).
        m = Affine2::TranslateRotateScale(p->localPosition.XY(), p->localRotation,
                                          {p->localScale.x, p->localScale.y}) *
            m;
    }
    top = o;
    return m;
}

Vector3 SceneObject::Position() const {
    float z = localPosition.z;
    for (const SceneObject* o = this; !o->isWorldSpace && o->m_parent; o = o->m_parent) {
        z += o->m_parent->localPosition.z;
    }
    const Vector2 p = SpaceMatrix().Apply({0.0f, 0.0f});
    return {p.x, p.y, z};
}

void SceneObject::SetPosition(const Vector3& position) {
    if (isWorldSpace || !m_parent) {
        localPosition = position;
        return;
    }
    // Undoes the parent's matrix: with an unrotated parent at (100, 50) and scale 2, the target
    // (120, 50) becomes the local position (10, 0).
    const Vector2 local = m_parent->SpaceMatrix().Inverse().Apply(position.XY());
    const float parentZ = m_parent->Position().z;
    localPosition = {local.x, local.y, position.z - parentZ};
}

Vector2 SceneObject::LocalToSpace(const Vector2& local) const {
    return SpaceMatrix().Apply(local);
}

Rect SceneObject::CanvasRect() const {
    // Corners are measured from the pivot: a width of 200 runs from -100 to 100 with pivot 0.5,
    // and from 0 to 200 with pivot 0.
    const float x0 = -pivot.x * size.x;
    const float x1 = (1.0f - pivot.x) * size.x;
    const float y0 = -pivot.y * size.y;
    const float y1 = (1.0f - pivot.y) * size.y;
    // The walk up for the matrix ends where the space begins: at a world-space object, if any.
    const SceneObject* top = nullptr;
    const Affine2 m = SpaceMatrix(top);
    const Camera* camera = top->isWorldSpace ? m_scene->CameraFor(*this) : nullptr;
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    // All four corners count, as rotation or a negative scale can make any of them the outermost.
    for (const Vector2& corner : {Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x0, y1}, Vector2{x1, y1}}) {
        Vector2 p = m.Apply(corner);
        if (camera) {
            p = camera->WorldToCanvas(p);
        }
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace platform
