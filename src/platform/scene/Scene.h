#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Services.h"
#include "platform/scene/SceneObject.h"

namespace platform {

class Animator;
class Behaviour;
class Camera;
class PointerRouter;
class Routine;
class SceneLoadOperation;
class SceneRunner;
class TouchArea;
class ScrollView;

// The live scene tree: the current scene's objects under Root() and the objects kept
// across scene changes under PersistentRoot(). The two roots are always active and do not
// appear in paths. Shape changes made while the tree is walked (frame steps, callbacks,
// activation notices) are queued and applied when the outermost walk ends.
class Scene {
public:
    explicit Scene(const Services& services);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const Services& GetServices() const { return m_services; }
    // The name the current scene was loaded under.
    const std::string& Name() const { return m_sName; }

    SceneObject& Root() const { return *m_root; }
    SceneObject& PersistentRoot() const { return *m_persistentRoot; }

    // A new object under `parent` (the scene root when null), active by default.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // A copy of a template subtree (objects, flags, transforms, components) under `parent`.
    // The copy is active exactly when the original is. Components that cannot be cloned
    // are left out and named in the log.
    SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // Removes the object and its subtree (at the end of the walk when walking).
    void Destroy(SceneObject* object);
    void SetParent(SceneObject* object, SceneObject* newParent);
    // Moves an object under the persistent root so that it outlives scene changes.
    void KeepAcrossScenes(SceneObject* object) { SetParent(object, m_persistentRoot.get()); }

    // Scene changes asked for by controllers, passed to the runner that owns this scene
    // (see SceneRunner::LoadScene and LoadSceneAsync); false / null for an unknown name or
    // a scene no runner owns.
    bool LoadScene(const std::string& name);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);

    // An object by path from the scene root, then from the persistent root.
    SceneObject* Find(std::string_view path) const;

    // The control the player pressed last (null after pressing nothing); the pointer step sets it.
    SceneObject* SelectedControl() const { return m_selected; }
    void SetSelectedControl(SceneObject* object) { m_selected = object; }
    // The control a finger is holding down now and has not dragged away; null when none.
    SceneObject* HeldControl() const;

    // The first active camera marked main, else the first active camera; null when none.
    Camera* MainCamera() const;
    // The camera that draws a world-space object: the active camera whose render root
    // contains it, else the main camera.
    Camera* CameraFor(const SceneObject& object) const;
    const std::vector<Camera*>& Cameras() const { return m_cameras; }
    // Every touch area of the scene's objects, active or not.
    const std::vector<TouchArea*>& TouchAreas() const { return m_touchAreas; }

    // Drawing layers of sprite renderers, back to front; unknown names draw after all of them.
    void SetSortingLayers(std::vector<std::string> names) { m_sortingLayers = std::move(names); }
    int SortingLayerRank(std::string_view name) const;

    // The player asked for less movement and flashing: the front end does not shake the
    // picture, clips marked as flashing hold still, and effects leave out their particles.
    bool isReducedMotion = false;

    // Starts a routine owned by `owner` (stepped while the owner is active).
    void StartRoutine(Behaviour* owner, std::unique_ptr<Routine> routine);
    void StopRoutines(const Behaviour* owner);

    // Promises that nothing changes the scene until the next frame step begins, as a reader
    // that only looks between two frames does: the pointer targets found meanwhile are kept,
    // and the step's own presses at those points reuse them.
    void HoldStill() const { isHeldStill = true; }

    // True while a walk is in progress, when shape changes are queued.
    bool IsWalking() const { return m_iWalkDepth > 0; }
    // Changes whenever an object joins or leaves the tree or is renamed, to a number no other
    // shape of any scene had: objects found by path stay the ones found while it holds.
    std::uint64_t ShapeRevision() const { return m_iShapeRevision; }
    // Changes whenever an object that takes the pointer comes into view (a popup, a panel, a
    // button), to a number no other scene had: what lies on top at a point changes mostly so.
    std::uint64_t CoverRevision() const { return m_iCoverRevision; }
    // Bumped whenever objects are destroyed, so cached object pointers can be re-checked.
    std::uint64_t DestroyRevision() const { return m_iDestroyRevision; }

    // Marks a walk; the outermost guard applies the queued shape changes and runs the
    // creation steps of objects that became active.
    class WalkGuard {
    public:
        explicit WalkGuard(Scene& scene);
        WalkGuard(const WalkGuard&) = delete;
        WalkGuard& operator=(const WalkGuard&) = delete;
        ~WalkGuard();

    private:
        Scene& m_scene;
    };

private:
    friend class SceneObject;
    friend class SceneRunner;
    friend class PointerRouter;
    friend class Behaviour;
    friend class HitTest;

    struct PendingMove {
        SceneObject* object;
        SceneObject* newParent;
    };
    struct PendingCreate {
        std::unique_ptr<SceneObject> object;
        SceneObject* parent;
    };
    // What a finger pressed: the control that clicks on release, and the scroll view the
    // press may drag, with where the finger and the view's content were when it went down.
    struct Press {
        SceneObject* control = nullptr;
        ScrollView* viewport = nullptr;
        Vector2 start;
        Vector2 contentStart;
        bool isDragging = false;
    };
    struct RoutineEntry {
        Behaviour* owner;
        std::unique_ptr<Routine> routine;
        bool isStopped = false;
    };

    // The scene may change from here on: the pointer targets kept while it was held still go.
    void LetGo() const;
    std::unique_ptr<SceneObject> NewObject(std::string name);
    // Attaches a new object under `parent` now, or queues it while walking.
    void Place(std::unique_ptr<SceneObject> object, SceneObject* parent);
    static void MarkDestroyed(SceneObject& object);
    void AttachChild(SceneObject* parent, std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> DetachChild(SceneObject* child);
    std::unique_ptr<SceneObject> CloneTree(const SceneObject& original, CloneMap& map);
    void Register(Component* component);
    bool HasPendingChanges() const;
    void ApplyPendingChanges();
    void FlushWalk();
    void MoveNow(SceneObject* object, SceneObject* newParent);
    // Destroys the objects (none an ancestor of another) with their subtrees.
    void DestroyNow(const std::vector<SceneObject*>& objects);
    void NotifyDestroy(SceneObject& object);
    void CompactLists();
    // Activation notices for a subtree whose active-in-hierarchy flag changed.
    void NotifyActivation(SceneObject& object, bool active);
    void RunPendingCreation();
    // Ends the current scene (all objects under Root()) and names the next one.
    void ClearScene(std::string nextName);

    const Services& m_services;
    SceneRunner* m_runner = nullptr;
    std::string m_sName;
    std::unique_ptr<SceneObject> m_root;
    std::unique_ptr<SceneObject> m_persistentRoot;
    std::vector<Behaviour*> m_behaviours;      // registration order; null once destroyed
    std::vector<Behaviour*> m_unstarted;       // the same order, those before their first frame
    std::vector<Component*> m_pendingCreation; // on active objects, waiting for their first notices
    void NoteShapeChange();
    void NoteCoverShown();
    std::uint64_t m_iShapeRevision = 0;
    std::uint64_t m_iCoverRevision = 0;
    mutable bool isHeldStill = false;
    mutable std::vector<std::pair<Vector2, SceneObject*>> m_stillTargets; // by canvas point
    std::vector<Animator*> m_animators;
    std::vector<Camera*> m_cameras;
    std::vector<TouchArea*> m_touchAreas;
    std::vector<RoutineEntry> m_routines;
    std::vector<PendingCreate> m_pendingCreates;
    std::vector<PendingMove> m_pendingMoves;
    std::vector<SceneObject*> m_pendingDestroys;
    std::vector<std::string> m_sortingLayers;
    SceneObject* m_selected = nullptr;
    std::map<int, Press> m_pressed;
    int m_iWalkDepth = 0;
    std::uint64_t m_iDestroyRevision = 0;
};

} // namespace platform
