/*
 * Pins down when component hooks run and in which order, as objects are created, activated, moved,
 * destroyed and rearranged. The Recorder components write "object.Hook" into the shared journal,
 * Frames(n) runs the runtime for n frames, and the tests compare the journal with the exact
 * sequence expected. Several tests clear the journal after the setup so that just the hooks of
 * interest remain. Small components local to a test act from inside a hook, where changes to the
 * scene are hardest to get right.
 */
#include "SceneTestSupport.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Object;
using engine::WeakRef;
using enginetest::Recorder;
using Journal = std::vector<std::string>;

class Lifecycle : public enginetest::RuntimeTest {
};

TEST_F(Lifecycle, AwakeAndOnEnableAtOnceStartOnceBeforeTheFirstUpdate)
{
    GameObject& object = GameObject::Create("A");
    object.AddComponent<Recorder>(journal);
    // No frame has run yet: both hooks happen inside AddComponent, because the object is active.
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"}));

    Frames(2);
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, StartsOfAFrameRunBeforeItsUpdates)
{
    GameObject::Create("A").AddComponent<Recorder>(journal);
    GameObject::Create("B").AddComponent<Recorder>(journal);
    journal.clear();
    Frames(1);
    // A frame goes through the hooks in passes: one hook for every component before the next hook
    // begins. B's Start may therefore rely on A's, and any Update on both.
    EXPECT_EQ(journal, (Journal{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWaitsAndDisabledComponentWakesWithoutEnabling)
{
    GameObject& object = GameObject::Create("A");
    // Made inactive before the component is added; the other way round, Awake would already have
    // run inside AddComponent.
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>(journal);
    Frames(1);
    EXPECT_TRUE(journal.empty());

    recorder.SetEnabled(false);
    object.SetActive(true);
    // Awake depends on the object being active and OnEnable on the component being enabled as
    // well, so here just the first of them runs.
    EXPECT_EQ(journal, (Journal{"A.Awake"}));
    Frames(1);
    EXPECT_EQ(journal, (Journal{"A.Awake"}));

    recorder.SetEnabled(true);
    // The component missed its Start while disabled and gets it in the first frame after being
    // enabled.
    Frames(1);
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));

    journal.clear();
    object.SetActive(false);
    object.SetActive(true);
    recorder.SetEnabled(false);
    // The frame adds nothing to the journal, since the component is disabled again by then.
    Frames(1);
    // Awake and Start never repeat.
    EXPECT_EQ(journal, (Journal{"A.OnDisable", "A.OnEnable", "A.OnDisable"}));
    EXPECT_FALSE(recorder.IsActiveAndEnabled());
}

TEST_F(Lifecycle, ActivationRunsParentsFirstAndDeactivationChildrenFirst)
{
    GameObject& root = GameObject::Create("Root");
    root.SetActive(false);
    GameObject& child = GameObject::Create("Child", &root);
    GameObject& grandchild = GameObject::Create("Grandchild", &child);
    root.AddComponent<Recorder>(journal);
    child.AddComponent<Recorder>(journal);
    grandchild.AddComponent<Recorder>(journal);

    root.SetActive(true);
    // An object gets both its hooks before its children get any, so a child's Awake finds its
    // parents awake and enabled.
    EXPECT_EQ(journal, (Journal{"Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable", "Grandchild.Awake",
                                "Grandchild.OnEnable"}));
    journal.clear();
    root.SetActive(false);
    EXPECT_EQ(journal, (Journal{"Grandchild.OnDisable", "Child.OnDisable", "Root.OnDisable"}));
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    // An object's own flag is not touched by a parent's deactivation, which is how it comes back
    // when the parent does.
    EXPECT_TRUE(grandchild.ActiveSelf());
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveParentAndBack)
{
    GameObject& shown = GameObject::Create("Shown");
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    GameObject& item = GameObject::Create("Item", &shown);
    item.AddComponent<Recorder>(journal);
    journal.clear();

    // Moving under an inactive parent counts as deactivation, although nobody called SetActive on
    // the item.
    item.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_EQ(journal, (Journal{"Item.OnDisable"}));
    EXPECT_FALSE(item.ActiveInHierarchy());
    Frames(1);
    // The return brings OnEnable but no second Awake.
    item.GetTransform().SetParent(&shown.GetTransform());
    EXPECT_EQ(journal, (Journal{"Item.OnDisable", "Item.OnEnable"}));
    item.GetTransform().SetParent(nullptr);
    EXPECT_EQ(journal.size(), 2u) << "a root of a loaded scene stays active";
}

TEST_F(Lifecycle, ObjectsCreatedDuringTheFrameStartInTheNextOne)
{
    struct Spawner : engine::Component {
        Journal& journal;
        bool spawned = false;
        explicit Spawner(Journal& j) : journal(j) {}
        void Update() override
        {
            // Reads the flag and sets it in one step, so the first Update spawns an object and the
            // later ones return at once.
            if (std::exchange(spawned, true))
                return;
            GameObject::Create("Spawned").AddComponent<Recorder>(journal);
        }
    };
    GameObject::Create("S").AddComponent<Spawner>(journal);
    Frames(1);
    // Awake and OnEnable run at the moment of creation, inside the spawner's Update. Start, Update
    // and even the LateUpdate still to come in this frame are held back to the next one.
    EXPECT_EQ(journal, (Journal{"Spawned.Awake", "Spawned.OnEnable"}));
    Frames(1);
    EXPECT_EQ(journal, (Journal{"Spawned.Awake", "Spawned.OnEnable", "Spawned.Start", "Spawned.Update", "Spawned.LateUpdate"}));
}

TEST_F(Lifecycle, StartsReachComponentsEnabledInAStartOrAfterAPauseWhateverHooksTheyHave)
{
    // Only a Start: its frame hooks are left out, what it creates still starts a frame later.
    struct Starter : engine::Component {
        Journal& journal;
        explicit Starter(Journal& j) : journal(j) {}
        void Start() override
        {
            journal.push_back("Starter.Start");
            GameObject::Create("Made").AddComponent<Recorder>(journal);
        }
    };
    GameObject::Create("S").AddComponent<Starter>(journal);
    auto& later = GameObject::Create("Later").AddComponent<Recorder>(journal);
    // Disabled before its first frame, so its Start stays due until the component is enabled much
    // later.
    later.SetEnabled(false);
    journal.clear();
    Frames(1);
    // The object made during the pass of Starts does not join that pass, or "Made.Start" would
    // already be here.
    EXPECT_EQ(journal, (Journal{"Starter.Start", "Made.Awake", "Made.OnEnable"}));
    journal.clear();
    Frames(2);
    EXPECT_EQ(journal, (Journal{"Made.Start", "Made.Update", "Made.LateUpdate", "Made.Update", "Made.LateUpdate"}));
    journal.clear();
    later.SetEnabled(true);
    Frames(1);
    // "Later" was created before "Made" but follows it in both passes: the order goes by when
    // components were enabled, not by when they were created.
    EXPECT_EQ(journal, (Journal{"Later.OnEnable", "Later.Start", "Made.Update", "Later.Update", "Made.LateUpdate",
                                "Later.LateUpdate"}));
}

TEST_F(Lifecycle, ThrowingHookIsLoggedAndTheFrameGoesOn)
{
    struct Faulty : engine::Component {
        void Update() override { throw std::runtime_error("broken update"); }
    };
    GameObject& canvas = GameObject::Create("Canvas");
    GameObject::Create("Panel", &canvas).AddComponent<Faulty>();
    GameObject::Create("After").AddComponent<Recorder>(journal);
    journal.clear();

    Frames(2);
    // The faulty component comes first in the pass, so these entries show that the ones after it
    // still get their hooks.
    EXPECT_EQ(journal, (Journal{"After.Start", "After.Update", "After.LateUpdate", "After.Update", "After.LateUpdate"}));
    // One entry per frame: a throwing component is not disabled and is called again in the next
    // frame.
    ASSERT_EQ(log.Count(engine::LogLevel::Exception), 2u);
    EXPECT_TRUE(log.Contains("Update of ")) << log.lines[0].second;
    // The message carries the object's full path, so that the right one can be found among several
    // with the same name.
    EXPECT_TRUE(log.Contains("Faulty on /Canvas/Panel: broken update")) << log.lines[0].second;
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndGoesChildrenFirst)
{
    struct Destroyer : engine::Component {
        GameObject* target = nullptr;
        void Update() override
        {
            // Clears the pointer as it makes the request, so later frames do not use an object
            // that is gone by then.
            if (target)
                Object::Destroy(*std::exchange(target, nullptr));
        }
    };
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent);
    parent.AddComponent<Recorder>(journal);
    child.AddComponent<Recorder>(journal);
    auto& destroyer = GameObject::Create("Destroyer").AddComponent<Destroyer>();
    WeakRef<GameObject> parentRef = parent;
    WeakRef<Recorder> childRecorder = child.GetComponent<Recorder>();
    // Gets the Starts out of the way, so the journal below holds one plain frame and the
    // destruction.
    Frames(1);
    journal.clear();

    // Requested in the middle of the Update pass: the rest of the frame still sees the objects.
    destroyer.target = &parent;
    Frames(1);
    // Destruction takes two passes over the tree, both children first: all of it is disabled
    // before any OnDestroy runs.
    EXPECT_EQ(journal, (Journal{"Parent.Update", "Child.Update", "Parent.LateUpdate", "Child.LateUpdate",
                                "Child.OnDisable", "Parent.OnDisable", "Child.OnDestroy", "Parent.OnDestroy"}));
    EXPECT_EQ(parentRef, nullptr);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);

    GameObject& other = GameObject::Create("Other");
    Object::Destroy(other);
    // A second request for the same object changes nothing; it is found until the frame ends and
    // is gone after it.
    Object::Destroy(other);
    EXPECT_EQ(GameObject::Find("Other"), &other);
    Frames(1);
    EXPECT_EQ(GameObject::Find("Other"), nullptr);
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsObject)
{
    GameObject& object = GameObject::Create("A");
    auto& recorder = object.AddComponent<Recorder>(journal);
    WeakRef<Recorder> ref = recorder;
    journal.clear();
    Object::Destroy(recorder);
    Frames(1);
    // The request was made before the frame, yet the component still gets its first Start and a
    // whole frame before it goes.
    EXPECT_EQ(journal, (Journal{"A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(object.ActiveInHierarchy());
    // An object cannot be without its transform, so that one component can go only together with
    // the object.
    EXPECT_THROW(Object::Destroy(object.GetTransform()), std::invalid_argument);
}

TEST_F(Lifecycle, NeverAwokenComponentGetsNoOnDestroy)
{
    GameObject& object = GameObject::Create("A");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal);
    // OnDestroy is the counterpart of Awake, so a component that was not woken leaves without any
    // hook.
    Object::DestroyImmediate(object);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Lifecycle, DestroyImmediateInsideAHookIsRefused)
{
    struct Eager : engine::Component {
        GameObject* victim = nullptr;
        void Update() override { Object::DestroyImmediate(*victim); }
    };
    GameObject& victim = GameObject::Create("Victim");
    GameObject::Create("Eager").AddComponent<Eager>().victim = &victim;
    Frames(1);
    // The refusal shows up in the log and the victim is still there after the frame. Removing it
    // at once would pull objects out from under the pass that is calling the hooks.
    EXPECT_TRUE(log.Contains("use Destroy, which takes effect at the end of the frame"));
    EXPECT_EQ(GameObject::Find("Victim"), &victim);
}

TEST_F(Lifecycle, HooksMayRearrangeTheTreeWhileItIsWalked)
{
    // A parent whose Awake moves its first child away and hides the second: the walk must still
    // wake the third and leave the moved one awake under its new parent.
    struct Rearranger : Recorder {
        GameObject* away = nullptr;
        GameObject* hide = nullptr;
        GameObject* target = nullptr;
        using Recorder::Recorder;
        void Awake() override
        {
            // The base hook is called first to get "Root.Awake" into the journal ahead of what the
            // moves cause.
            Recorder::Awake();
            // The new parent is active, so the moved child wakes right here, inside the root's
            // Awake.
            away->GetTransform().SetParent(&target->GetTransform());
            hide->SetActive(false);
        }
    };
    GameObject& target = GameObject::Create("Target");
    GameObject& root = GameObject::Create("Root");
    root.SetActive(false);
    GameObject& first = GameObject::Create("First", &root);
    GameObject& second = GameObject::Create("Second", &root);
    GameObject& third = GameObject::Create("Third", &root);
    for (GameObject* child : {&first, &second, &third})
        child->AddComponent<Recorder>(journal);
    auto& rearranger = root.AddComponent<Rearranger>(journal);
    rearranger.away = &first;
    rearranger.hide = &second;
    rearranger.target = &target;

    // The three pointers must be set before this call, because it runs the Awake that uses them.
    root.SetActive(true);
    // "First" wakes between the root's two hooks and is not woken again by the walk, "Second" is
    // hidden before its turn and does not appear, and "Third" is still reached although the list
    // of children shrank meanwhile.
    EXPECT_EQ(journal, (Journal{"Root.Awake", "First.Awake", "First.OnEnable", "Root.OnEnable", "Third.Awake", "Third.OnEnable"}));
    EXPECT_EQ(first.Parent(), &target);
}

} // namespace
