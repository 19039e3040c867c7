/*
 * Checks the object tree: visibility through parents, changes made while controllers are running,
 * cloning, reparenting, and the revision numbers that tell when the tree has changed. A change of
 * shape asked for during a frame's walk over the controllers waits until the walk ends, whereas
 * visibility changes take effect immediately; outside a walk both are immediate. Probe controllers
 * write their hooks into a journal, which shows when each change reached them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/scene/Button.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Image.h"
#include "platform/scene/Text.h"
#include "support/Probe.h"
#include "support/TestRunner.h"

using namespace platform;

TEST(SceneTreeTest, ActiveInHierarchyFollowsEveryParent) {
    TestRunner t;
    Scene& scene = t.GetScene();
    SceneObject* a = scene.CreateObject("a");
    SceneObject* b = a->CreateChild("b");
    SceneObject* c = b->CreateChild("c");
    EXPECT_TRUE(c->ActiveInHierarchy());
    a->SetActive(false);
    EXPECT_FALSE(c->ActiveInHierarchy());
    // ActiveSelf is the object's own flag and ignores its parents; ActiveInHierarchy needs the
    // flag to be on all the way up.
    EXPECT_TRUE(c->ActiveSelf());
    c->SetActive(false);
    // Showing a brings b back, but c was switched off itself meanwhile and stays hidden.
    a->SetActive(true);
    EXPECT_TRUE(b->ActiveInHierarchy());
    EXPECT_FALSE(c->ActiveInHierarchy());
    EXPECT_EQ(c->Path(), "a/b/c");
    EXPECT_EQ(scene.Find("a/b/c"), c);
    EXPECT_EQ(scene.Find("a/x"), nullptr);
    EXPECT_EQ(a->Find(""), a);
}

TEST(SceneTreeTest, ShapeChangesDuringAWalkWaitForItsEndButVisibilityIsAtOnce) {
    std::vector<std::string> journal;
    TestRunner t;
    SceneObject *list = nullptr, *doomed = nullptr, *shown = nullptr;
    Probe *walker = nullptr, *victim = nullptr;
    t.Load("Main", [&](Scene& scene) {
        list = scene.CreateObject("list");
        walker = scene.CreateObject("walker")->AddComponent<Probe>(journal, "walker");
        // Created after walker, so the walk has not reached its per-frame hook when walker
        // destroys it, and that hook must be skipped.
        doomed = scene.CreateObject("doomed");
        victim = doomed->AddComponent<Probe>(journal, "victim");
        shown = scene.CreateObject("shown");
        shown->SetActive(false);
    });
    journal.clear();
    SceneObject* made = nullptr;
    walker->onFrame = [&] {
        walker->onFrame = nullptr;
        // The new child can be used right away, even given components, although the list does not
        // count it yet.
        made = list->CreateChild("row");
        made->AddComponent<Probe>(journal, "row");
        EXPECT_EQ(list->ChildCount(), 0u); // attached when the walk ends
        t.GetScene().Destroy(doomed);
        EXPECT_EQ(t.GetScene().Find("doomed"), doomed); // still there during the walk
        shown->SetActive(true);
        EXPECT_TRUE(shown->ActiveInHierarchy()); // visibility at once
    };
    t.Step();
    // The destroyed object's controller had no per-frame step after the call; when the walk
    // ended it was taken away and the new row was created, to run from the next frame.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"walker:FirstFrame", "victim:FirstFrame", "walker:Frame",
                                        "victim:Disable", "victim:Destroy", "row:Create", "row:Enable"}));
    EXPECT_EQ(list->ChildCount(), 1u);
    EXPECT_EQ(list->Child(0), made);
    EXPECT_EQ(t.GetScene().Find("doomed"), nullptr);
    journal.clear();
    t.Step();
    // The row's object sits in the list, ahead of walker in the tree, yet its per-frame hook comes
    // after walker's: here the run order follows creation, not place in the tree.
    EXPECT_EQ(journal, (std::vector<std::string>{"row:FirstFrame", "walker:Frame", "row:Frame"}));
}

namespace {

// Hides a target from its own enable notice once armed.
class Hider : public Behaviour {
public:
    // Holds a reference to the test's own pointer, so the object to hide is looked up when the
    // notice comes.
    explicit Hider(SceneObject*& target) : m_target(target) {}
    // Stays off while the scene is loaded, so that the first enable notice goes by without hiding
    // anything.
    bool isArmed = false;

protected:
    void OnEnable() override {
        if (isArmed) {
            m_target->SetActive(false);
        }
    }

private:
    SceneObject*& m_target;
};

} // namespace

TEST(SceneTreeTest, HidingAParentFromAChildsNoticeStopsThePropagation) {
    std::vector<std::string> journal;
    TestRunner t;
    SceneObject *panel = nullptr, *second = nullptr;
    Hider* hider = nullptr;
    t.Load("Main", [&](Scene& scene) {
        panel = scene.CreateObject("panel");
        // Placed ahead of second, so its notice comes while second is still waiting to be told.
        hider = panel->CreateChild("first")->AddComponent<Hider>(panel);
        second = panel->CreateChild("second");
        second->AddComponent<Probe>(journal, "second");
    });
    t.Step();
    panel->SetActive(false);
    // Armed while the panel is hidden, so the next show is the one that sets it off.
    hider->isArmed = true;
    journal.clear();
    // This call is re-entered: first's enable notice hides the panel again before second is
    // reached. The outer call must then stop, or second would be told it is shown under a hidden
    // parent.
    panel->SetActive(true);
    EXPECT_FALSE(panel->ActiveInHierarchy());
    EXPECT_FALSE(second->ActiveInHierarchy());
    EXPECT_TRUE(journal.empty()); // the second child never saw itself shown
}

TEST(SceneTreeTest, TemplatesCloneWholeSubtreesWithReferencesRedirected) {
    // A controller that can be cloned and points into its own subtree. Clone copies the pointer as
    // it is, so the copy's label still names the template's Text until RemapReferences swaps it
    // for the matching one in the copy.
    class Row : public Behaviour {
    public:
        Text* label = nullptr;
        std::unique_ptr<Component> Clone() const override { return std::make_unique<Row>(*this); }
        void RemapReferences(const CloneMap& map) override { label = map.Remap(label); }
    };
    TestRunner t;
    SceneObject* templ = nullptr;
    Row* row = nullptr;
    t.Load("Main", [&](Scene& scene) {
        templ = scene.CreateObject("rowTemplate");
        templ->localPosition = {10, 20, 0};
        row = templ->AddComponent<Row>();
        row->label = templ->CreateChild("textInfo")->AddComponent<Text>();
        row->label->SetText("template");
        templ->SetActive(false); // a template waits, hidden, and is never created itself
    });
    Scene& scene = t.GetScene();
    SceneObject* list = scene.CreateObject("list");
    // The copy takes over the template's hidden state and local position, so it can be renamed and
    // filled in before anyone sees it or its controllers are created.
    SceneObject* copy = scene.Instantiate(*templ, list);
    copy->SetName("questGrp[0]");
    ASSERT_EQ(copy->Parent(), list);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->localPosition, (Vector3{10, 20, 0}));
    Row* copiedRow = copy->GetComponent<Row>();
    ASSERT_NE(copiedRow, nullptr);
    // If this were the template's label, writing to the copy would change the template and so
    // later copies too.
    ASSERT_NE(copiedRow->label, row->label);
    EXPECT_EQ(copiedRow->label, copy->Find("textInfo")->GetComponent<Text>());
    EXPECT_EQ(copiedRow->label->GetText(), "template");
    copy->SetActive(true);
    // Showing the copy creates its controllers, while the template, still hidden, stays uncreated.
    EXPECT_TRUE(copiedRow->IsCreated());
    EXPECT_FALSE(row->IsCreated());
    // The path uses the new name, and the Text it leads to belongs to the copy.
    EXPECT_EQ(scene.Find("list/questGrp[0]/textInfo"), &copiedRow->label->Owner());
}

TEST(SceneTreeTest, ControllersThatCannotBeClonedAreLeftOutAndNamed) {
    std::vector<std::string> journal;
    TestRunner t;
    Scene& scene = t.GetScene();
    SceneObject* templ = scene.CreateObject("template");
    templ->AddComponent<Probe>(journal, "p");
    templ->AddComponent<Text>();
    // A component that cannot be cloned does not stop the copy: Probe is dropped with a log line
    // naming the template object, and Text still comes across.
    SceneObject* copy = scene.Instantiate(*templ);
    EXPECT_EQ(copy->GetComponent<Probe>(), nullptr);
    EXPECT_NE(copy->GetComponent<Text>(), nullptr);
    ASSERT_EQ(t.services.log.lines.size(), 1u);
    EXPECT_EQ(t.services.log.lines[0], "cannot clone Behaviour of template");
}

TEST(SceneTreeTest, ReparentingMovesTheSubtreeAndRefusesCycles) {
    TestRunner t;
    Scene& scene = t.GetScene();
    SceneObject* a = scene.CreateObject("a");
    SceneObject* b = scene.CreateObject("b");
    SceneObject* child = a->CreateChild("child");
    b->SetActive(false);
    // Outside a walk the move is immediate, and the child at once takes on the hidden state of its
    // new parent.
    scene.SetParent(child, b);
    EXPECT_EQ(child->Parent(), b);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The request is ignored and b stays directly under the root.
    scene.SetParent(b, child); // b would become its own ancestor
    EXPECT_EQ(b->Parent(), &scene.Root());
    // Destroying b takes along the child that was moved into it.
    scene.Destroy(b);
    EXPECT_EQ(scene.Find("b"), nullptr);
    EXPECT_EQ(scene.Find("b/child"), nullptr);
}

TEST(SceneTreeTest, TheShapeRevisionMovesWithWhatPathsCanFindAndOnlyWithThat) {
    TestRunner t;
    Scene& scene = t.GetScene();
    SceneObject* a = scene.CreateObject("a");
    SceneObject* b = scene.CreateObject("b");
    std::vector<std::uint64_t> seen{scene.ShapeRevision()};
    // Compares with every number seen so far, not just the last one, so a revision that went back
    // to an earlier value would count as unchanged. Each call also records the current number for
    // the next comparison.
    const auto changed = [&] {
        const bool isNew = std::find(seen.begin(), seen.end(), scene.ShapeRevision()) == seen.end();
        seen.push_back(scene.ShapeRevision());
        return isNew;
    };
    // Looks, places and visibility leave the shape as it is.
    a->SetActive(false);
    a->localPosition = {5, 5, 0};
    a->AddComponent<Text>();
    EXPECT_FALSE(changed());
    a->CreateChild("c");
    EXPECT_TRUE(changed());
    a->SetName("d");
    EXPECT_TRUE(changed());
    scene.SetParent(b, a);
    EXPECT_TRUE(changed());
    scene.Destroy(b);
    EXPECT_TRUE(changed());
    // Another scene never takes up a number this one had.
    TestRunner other;
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), other.GetScene().ShapeRevision()) == seen.end());
}

TEST(SceneTreeTest, TheCoverRevisionMovesWhenSomethingThatTakesThePointerComesIntoView) {
    TestRunner t;
    Scene& scene = t.GetScene();
    SceneObject* panel = scene.CreateObject("panel");
    SceneObject* effect = scene.CreateObject("effect");
    // Drawn, but lets the pointer through, so showing it covers nothing.
    effect->AddComponent<Image>()->raycastTarget = false;
    panel->CreateChild("button")->AddComponent<Button>();
    panel->SetActive(false);
    effect->SetActive(false);
    // Read after both are hidden, so that what follows is judged on showing alone.
    const std::uint64_t before = scene.CoverRevision();
    effect->SetActive(true);
    EXPECT_EQ(scene.CoverRevision(), before) << "an effect that takes no pointer";
    // The panel has no component of its own; the button below it is what counts, so showing a
    // parent has to take its whole subtree into account.
    panel->SetActive(true);
    EXPECT_NE(scene.CoverRevision(), before) << "a panel with a button inside";
}
