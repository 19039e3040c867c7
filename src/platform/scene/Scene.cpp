/*
 * Owns the tree of scene objects and decides when a change to it takes effect. Changes asked for
 * during a walk are queued; when the outermost WalkGuard ends, FlushWalk applies creates, moves
 * and destroys in that order, then runs the first notices of waiting components, and repeats while
 * these queue more. Register files components into typed lists of raw pointers, and DestroyNow has
 * CompactLists clear those before the objects are freed. Copies made by Instantiate enter the tree
 * through Place, just as new objects do.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Camera.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneRunner.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/TouchArea.h"

namespace platform {

namespace {

// Notices that keep queueing more changes are cut off rather than looping forever.
constexpr int MAX_FLUSH_ROUNDS = 64;

bool IsAncestorOrSelf(const SceneObject* ancestor, const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

Scene::WalkGuard::WalkGuard(Scene& scene) : m_scene(scene) {
    ++m_scene.m_iWalkDepth;
}

// The depth is already back at 0 when FlushWalk runs, which raises it again itself for each round.
// Inner guards only count down.
Scene::WalkGuard::~WalkGuard() {
    if (--m_scene.m_iWalkDepth == 0) {
        m_scene.FlushWalk();
    }
}

Scene::Scene(const Services& services) : m_services(services) {
    m_root = NewObject("");
    m_persistentRoot = NewObject("");
    m_root->isActiveInHierarchy = true;
    m_persistentRoot->isActiveInHierarchy = true;
    NoteShapeChange();
}

// The kept objects are copied to a list first, because DestroyNow removes them from m_children.
// The depth is raised by hand, not with a guard, so changes queued by the last notices are not
// applied to a scene that is going away.
Scene::~Scene() {
    ClearScene("");
    std::vector<SceneObject*> kept;
    for (const auto& child : m_persistentRoot->m_children) {
        kept.push_back(child.get());
    }
    ++m_iWalkDepth;
    DestroyNow(kept);
    --m_iWalkDepth;
}

std::unique_ptr<SceneObject> Scene::NewObject(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    auto object = NewObject(std::move(name));
    SceneObject* raw = object.get();
    Place(std::move(object), parent);
    return raw;
}

void Scene::Place(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject* target = parent ? parent : m_root.get();
    if (target->isDestroyed) {
        // Made under an object on its way out: it goes with it.
        MarkDestroyed(*object);
        m_pendingDestroys.push_back(object.get());
        target = m_root.get();
    }
    // A parent that has no parent and is no root is not in the tree itself yet. Its child is
    // queued behind it, and creates are applied in queue order, so the parent goes in first.
    const bool isDetached = !target->m_parent && target != m_root.get() && target != m_persistentRoot.get();
    if (IsWalking() || isDetached) {
        m_pendingCreates.push_back({std::move(object), target});
        // A guard made and dropped at once is the outermost one, so its end applies the queue
        // right here.
        if (!IsWalking()) {
            WalkGuard guard(*this);
        }
    } else {
        AttachChild(target, std::move(object));
    }
}

// Flags the whole subtree, so a check of isDestroyed on one object is enough, without climbing its
// parents. Nothing is freed or notified here.
void Scene::MarkDestroyed(SceneObject& object) {
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->isDestroyed = true;
        for (const auto& child : o->m_children) {
            stack.push_back(child.get());
        }
    }
}

void Scene::NoteShapeChange() {
    // One count for every scene of the program, so that a scene made where an old one was
    // never repeats its numbers.
    static std::uint64_t last = 0;
    m_iShapeRevision = ++last;
}

// Counts separately from NoteShapeChange, so a cover number may equal a shape number; each is to
// be compared only with its own kind.
void Scene::NoteCoverShown() {
    static std::uint64_t last = 0;
    m_iCoverRevision = ++last;
}

// The links are set before the active state is worked out, so code run by that update finds the
// object in its place. The guard makes changes asked for meanwhile wait until it is done; if it is
// the outermost, they are applied before this returns.
void Scene::AttachChild(SceneObject* parent, std::unique_ptr<SceneObject> child) {
    NoteShapeChange();
    SceneObject* raw = child.get();
    raw->m_parent = parent;
    parent->m_children.push_back(std::move(child));
    WalkGuard guard(*this);
    raw->UpdateActiveInHierarchy(parent->isActiveInHierarchy);
}

// The child must have a parent that lists it. No notices are sent, and the caller receives the
// ownership: dropping the result frees the subtree.
std::unique_ptr<SceneObject> Scene::DetachChild(SceneObject* child) {
    NoteShapeChange();
    SceneObject* parent = child->m_parent;
    auto& siblings = parent->m_children;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == child; });
    std::unique_ptr<SceneObject> owned = std::move(*it);
    siblings.erase(it);
    child->m_parent = nullptr;
    return owned;
}

// Builds the copy outside the tree, linking children directly and without notices. Each original
// and its copy are recorded in the map, while components still hold the references they were
// cloned with until Instantiate remaps them.
std::unique_ptr<SceneObject> Scene::CloneTree(const SceneObject& original, CloneMap& map) {
    auto copy = NewObject(original.m_sName);
    map.Add(&original, copy.get());
    copy->isActiveSelf = original.isActiveSelf;
    copy->localPosition = original.localPosition;
    copy->localScale = original.localScale;
    copy->localRotation = original.localRotation;
    copy->size = original.size;
    copy->pivot = original.pivot;
    copy->drawOrder = original.drawOrder;
    copy->isWorldSpace = original.isWorldSpace;
    for (const auto& component : original.m_components) {
        auto cloned = component->Clone();
        if (!cloned) {
            m_services.log->Write("cannot clone " + std::string(component->Kind()) + " of " +
                                  original.Path());
            continue;
        }
        map.Add(component.get(), cloned.get());
        copy->Attach(std::move(cloned));
    }
    for (const auto& child : original.m_children) {
        auto childCopy = CloneTree(*child, map);
        childCopy->m_parent = copy.get();
        copy->m_children.push_back(std::move(childCopy));
    }
    return copy;
}

SceneObject* Scene::Instantiate(const SceneObject& original, SceneObject* parent) {
    CloneMap map;
    auto copy = CloneTree(original, map);
    // References are remapped in a second pass, when the map is complete: a component on the first
    // child may refer to the last child, which had no copy yet while the first was being cloned.
    std::vector<SceneObject*> stack{copy.get()};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        for (const auto& component : o->m_components) {
            component->RemapReferences(map);
        }
        for (const auto& child : o->m_children) {
            stack.push_back(child.get());
        }
    }
    SceneObject* raw = copy.get();
    Place(std::move(copy), parent);
    return raw;
}

// Since the whole subtree is marked, destroying a child of an object already destroyed does
// nothing. The other order, child first and then parent, queues both, and ApplyPendingChanges
// sorts that out.
void Scene::Destroy(SceneObject* object) {
    if (!object || object == m_root.get() || object == m_persistentRoot.get() || object->isDestroyed) {
        return;
    }
    // Marked at once so that nothing of it runs any more; freed when the walk ends.
    MarkDestroyed(*object);
    m_pendingDestroys.push_back(object);
    if (!IsWalking()) {
        WalkGuard guard(*this);
    }
}

void Scene::SetParent(SceneObject* object, SceneObject* newParent) {
    if (!object || object == m_root.get() || object == m_persistentRoot.get()) {
        return;
    }
    if (!newParent) {
        newParent = m_root.get();
    }
    m_pendingMoves.push_back({object, newParent});
    if (!IsWalking()) {
        WalkGuard guard(*this);
    }
}

// The checks are made when the move is applied, as earlier moves may have changed the tree. If one
// walk asks for A under B and then B under A, the first is done and the second dropped, since it
// would close a loop.
void Scene::MoveNow(SceneObject* object, SceneObject* newParent) {
    if (object->isDestroyed || newParent->isDestroyed || IsAncestorOrSelf(object, newParent)) {
        return;
    }
    if (!object->m_parent) {
        // Still waiting to be attached: attach it to the new parent instead.
        for (auto& pending : m_pendingCreates) {
            if (pending.object.get() == object) {
                pending.parent = newParent;
            }
        }
        return;
    }
    // Attaching works out the active state afresh from the new parent. The object becomes the last
    // child, even when the parent stays the same.
    auto owned = DetachChild(object);
    AttachChild(newParent, std::move(owned));
}

bool Scene::LoadScene(const std::string& name) {
    if (!m_runner) {
        m_services.log->Write("scene: no runner to load \"" + name + "\"");
        return false;
    }
    return m_runner->LoadScene(name);
}

std::shared_ptr<SceneLoadOperation> Scene::LoadSceneAsync(const std::string& name) {
    if (!m_runner) {
        m_services.log->Write("scene: no runner to load \"" + name + "\"");
        return nullptr;
    }
    return m_runner->LoadSceneAsync(name);
}

// A path that leads to a root itself counts as not found. When both trees have a match, the
// current scene's object wins over the kept one.
SceneObject* Scene::Find(std::string_view path) const {
    if (SceneObject* o = m_root->Find(path); o && o != m_root.get()) {
        return o;
    }
    SceneObject* o = m_persistentRoot->Find(path);
    return o == m_persistentRoot.get() ? nullptr : o;
}

Camera* Scene::MainCamera() const {
    Camera* first = nullptr;
    for (Camera* camera : m_cameras) {
        if (!camera || camera->Owner().isDestroyed || !camera->Owner().isActiveInHierarchy) {
            continue;
        }
        if (camera->isMain) {
            return camera;
        }
        if (!first) {
            first = camera;
        }
    }
    return first;
}

Camera* Scene::CameraFor(const SceneObject& object) const {
    for (Camera* camera : m_cameras) {
        if (camera && camera->renderRoot && !camera->Owner().isDestroyed &&
            camera->Owner().isActiveInHierarchy && IsAncestorOrSelf(camera->renderRoot, &object)) {
            return camera;
        }
    }
    return MainCamera();
}

// For an unknown name find returns the end, so the rank is the number of layers: with "Back" and
// "Front" set, "Front" gives 1 and an unlisted name gives 2.
int Scene::SortingLayerRank(std::string_view name) const {
    const auto it = std::find(m_sortingLayers.begin(), m_sortingLayers.end(), name);
    return static_cast<int>(it - m_sortingLayers.begin());
}

void Scene::StartRoutine(Behaviour* owner, std::unique_ptr<Routine> routine) {
    if (owner && routine && !owner->Owner().isDestroyed) {
        m_routines.push_back({owner, std::move(routine)});
    }
}

// Entries are only flagged, so a routine may stop its owner's routines, itself included, without
// being freed or having the list shift while it runs.
void Scene::StopRoutines(const Behaviour* owner) {
    for (auto& entry : m_routines) {
        if (entry.owner == owner) {
            entry.isStopped = true;
        }
    }
}

void Scene::Register(Component* component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
        m_behaviours.push_back(behaviour);
        m_unstarted.push_back(behaviour);
    }
    if (auto* animator = dynamic_cast<Animator*>(component)) {
        m_animators.push_back(animator);
    }
    if (auto* camera = dynamic_cast<Camera*>(component)) {
        m_cameras.push_back(camera);
    }
    if (auto* area = dynamic_cast<TouchArea*>(component)) {
        m_touchAreas.push_back(area);
    }
    // The component's owner must be set by now. On an inactive object it is not queued;
    // NotifyActivation does that when the object becomes active.
    if (component->m_owner->isActiveInHierarchy) {
        component->isPending = true;
        // Its notices wait for the end of the walk, or the next frame: whoever adds it
        // fills its fields first.
        m_pendingCreation.push_back(component);
    }
}

void Scene::NotifyActivation(SceneObject& object, bool active) {
    auto& components = object.m_components;
    // Goes by index and reads the size afresh each time, because a notice may add components and
    // make the vector reallocate. One added meanwhile is already marked pending by Register on an
    // active object, so it is not queued twice.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (active) {
            if (c->isAwake) {
                c->OnEnable();
            } else if (!c->isPending) {
                c->isPending = true;
                m_pendingCreation.push_back(c);
            }
        } else if (c->isAwake) {
            c->OnDisable();
        }
    }
}

void Scene::LetGo() const {
    isHeldStill = false;
    m_stillTargets.clear();
}

void Scene::RunPendingCreation() {
    // Components queue in builder order; creation steps may queue more, which run here too.
    for (std::size_t i = 0; i < m_pendingCreation.size(); ++i) {
        Component* c = m_pendingCreation[i];
        // Cleared before the checks below, so that a component skipped because its object is
        // inactive can be queued again at the next activation.
        c->isPending = false;
        if (c->isAwake || c->m_owner->isDestroyed || !c->m_owner->isActiveInHierarchy) {
            continue;
        }
        c->isAwake = true;
        if (auto* behaviour = dynamic_cast<Behaviour*>(c)) {
            behaviour->OnCreate();
        }
        // Asked again because OnCreate may have switched its own object off.
        if (c->m_owner->isActiveInHierarchy) {
            c->OnEnable();
        }
    }
    m_pendingCreation.clear();
}

bool Scene::HasPendingChanges() const {
    return !m_pendingCreates.empty() || !m_pendingMoves.empty() || !m_pendingDestroys.empty() ||
           !m_pendingCreation.empty();
}

void Scene::FlushWalk() {
    for (int round = 0; round < MAX_FLUSH_ROUNDS && HasPendingChanges(); ++round) {
        // With the depth raised, changes made by the notices go to the queues for the next round,
        // and guards ending inside do not start a flush within this one.
        ++m_iWalkDepth;
        ApplyPendingChanges();
        RunPendingCreation();
        --m_iWalkDepth;
    }
    if (HasPendingChanges()) {
        m_services.log->Write("scene: changes kept queueing more changes; the rest waits for the next frame");
    }
}

void Scene::ApplyPendingChanges() {
    // The queue is emptied before the loop, because attaching can run notices that add to it.
    // Creates go before moves, as a move needs an object that is already in the tree, and destroys
    // go last, so that moves can still see which objects are marked.
    auto creates = std::move(m_pendingCreates);
    m_pendingCreates.clear();
    for (auto& pending : creates) {
        // A destroyed object is attached all the same and leaves with the destroys below,
        // which keeps the one path that frees objects.
        AttachChild(pending.parent->isDestroyed ? m_root.get() : pending.parent, std::move(pending.object));
    }
    auto moves = std::move(m_pendingMoves);
    m_pendingMoves.clear();
    for (const auto& move : moves) {
        MoveNow(move.object, move.newParent);
    }
    auto destroys = std::move(m_pendingDestroys);
    m_pendingDestroys.clear();
    // Only the topmost of nested objects is destroyed; it takes its subtree along.
    std::unordered_set<const SceneObject*> marked(destroys.begin(), destroys.end());
    std::vector<SceneObject*> tops;
    // If a button and then the panel holding it were destroyed in one walk, both are listed; the
    // button finds the panel among its parents and is left out, so it is notified and freed once,
    // with the panel.
    for (SceneObject* o : destroys) {
        bool nested = false;
        for (const SceneObject* p = o->m_parent; p && !nested; p = p->m_parent) {
            nested = marked.count(p) > 0;
        }
        if (!nested && o->m_parent && std::find(tops.begin(), tops.end(), o) == tops.end()) {
            tops.push_back(o);
        }
    }
    DestroyNow(tops);
}

// Runs from the parent down to its children. Components that never woke get neither OnDisable nor
// OnDestroy, and an awake one on an inactive object gets only OnDestroy, but m_clearInstance is
// called whether or not the behaviour woke.
void Scene::NotifyDestroy(SceneObject& object) {
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        Component* c = object.m_components[i].get();
        if (c->isAwake && object.isActiveInHierarchy) {
            c->OnDisable();
        }
        if (c->isAwake) {
            c->OnDestroy();
        }
        if (auto* behaviour = dynamic_cast<Behaviour*>(c); behaviour && behaviour->m_clearInstance) {
            behaviour->m_clearInstance();
        }
    }
    for (std::size_t i = 0; i < object.m_children.size(); ++i) {
        NotifyDestroy(*object.m_children[i]);
    }
}

// Must be called with the walk depth raised, so that changes asked for by the notices are queued
// and do not alter the lists in use here. All objects are marked before the first notice, so a
// callback already sees the others as destroyed.
void Scene::DestroyNow(const std::vector<SceneObject*>& objects) {
    if (objects.empty()) {
        return;
    }
    for (SceneObject* o : objects) {
        MarkDestroyed(*o);
    }
    for (SceneObject* o : objects) {
        NotifyDestroy(*o);
    }
    // Has to come before the detaching below: it reads each component's owner, which is gone once
    // the subtree is freed.
    CompactLists();
    for (SceneObject* o : objects) {
        if (o->m_parent) {
            DetachChild(o); // the returned owner frees the subtree here
        }
    }
}

void Scene::CompactLists() {
    const auto gone = [](const Component* c) { return c == nullptr || c->m_owner->isDestroyed; };
    std::erase_if(m_behaviours, gone);
    std::erase_if(m_unstarted, gone);
    std::erase_if(m_animators, gone);
    std::erase_if(m_cameras, gone);
    std::erase_if(m_touchAreas, gone);
    std::erase_if(m_pendingCreation, gone);
    std::erase_if(m_routines, [](const RoutineEntry& e) { return e.owner->Owner().isDestroyed; });
    // A camera that outlives its render root loses the pointer; CameraFor then passes over it and
    // falls back to the main camera if no other fits.
    for (Camera* camera : m_cameras) {
        if (camera->renderRoot && camera->renderRoot->isDestroyed) {
            camera->renderRoot = nullptr;
        }
    }
    if (m_selected && m_selected->isDestroyed) {
        m_selected = nullptr;
    }
    // Forgetting the press means that the finger's later touches find no entry in
    // PointerRouter::Step, so its release clicks nothing.
    std::erase_if(m_pressed, [](const auto& entry) {
        const Press& press = entry.second;
        return (press.control && press.control->isDestroyed) ||
               (press.viewport && press.viewport->Owner().isDestroyed);
    });
    ++m_iDestroyRevision;
}

void Scene::ClearScene(std::string nextName) {
    std::vector<SceneObject*> objects;
    for (const auto& child : m_root->m_children) {
        objects.push_back(child.get());
    }
    ++m_iWalkDepth;
    // Objects made for the old scene but not attached yet go with it: attach them first.
    auto creates = std::move(m_pendingCreates);
    m_pendingCreates.clear();
    for (auto& pending : creates) {
        SceneObject* raw = pending.object.get();
        AttachChild(pending.parent, std::move(pending.object));
        // Only direct children of the root are listed, as DestroyNow wants no object that lies
        // under another. Those attached deeper go with their parents, and those attached under the
        // persistent root stay.
        if (raw->m_parent == m_root.get()) {
            objects.push_back(raw);
        }
    }
    const auto inScene = [&](const SceneObject* o) { return IsAncestorOrSelf(m_root.get(), o); };
    // Queued changes that touch the old scene would point to freed objects. They are dropped
    // before DestroyNow, while the parent links that inScene climbs are still there.
    std::erase_if(m_pendingDestroys, inScene);
    std::erase_if(m_pendingMoves,
                  [&](const PendingMove& m) { return inScene(m.object) || inScene(m.newParent); });
    DestroyNow(objects);
    --m_iWalkDepth;
    // Cleared even if the control belongs to a kept object, and the presses likewise: a finger
    // held down across the change has to be pressed again to click.
    m_selected = nullptr;
    m_pressed.clear();
    m_sName = std::move(nextName);
}

// With several fingers down, the one with the lowest id that still holds a control decides, since
// the map is ordered by finger id.
SceneObject* Scene::HeldControl() const {
    for (const auto& [finger, press] : m_pressed) {
        if (press.control != nullptr && !press.isDragging) {
            return press.control;
        }
    }
    return nullptr;
}

} // namespace platform
