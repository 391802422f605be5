/*
 * Checks how Transform places objects in a hierarchy: composing positions, turns and scales
 * through parents, reparenting, sibling order, path lookup and replacement by a derived transform.
 * The tests build small trees with GameObject::Create inside the RuntimeTest fixture, change them
 * through the local or world setters and read the result back through the other side. Placement
 * checks go through ExpectNear, since the turns leave rounding errors, while order checks compare
 * the names that ChildNames collects. Expected values are worked out by hand, except in the test
 * of kept placements, which recomputes them from the local values.
 */
#include "SceneTestSupport.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Compares with a tolerance of 1e-4, because a quarter turn built from sines and cosines does not
// land exactly on whole numbers. A failure is reported at the line inside this helper, so the
// printed vectors, or a SCOPED_TRACE in the caller, tell which check it was.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_TRUE(Vector3::Approximately(actual, expected, 1e-4f))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

// The names come in the order of Children(), so comparing the result checks sibling order as well
// as membership.
std::vector<std::string> ChildNames(const GameObject& parent)
{
    std::vector<std::string> names;
    for (GameObject& child : parent.Children())
        names.push_back(child.Name());
    return names;
}

class TransformTest : public enginetest::RuntimeTest {};

TEST_F(TransformTest, WorldPlacementComposesThroughParents)
{
    Transform& parent = GameObject::Create("Parent").GetTransform();
    parent.SetLocalPosition({1, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = GameObject::Create("Child", &parent.GetGameObject()).GetTransform();
    child.SetLocalPosition({0, 0, 1});
    child.SetLocalEulerAngles({0, 90, 0});

    // The parent's scale is applied first, then its turn, then its position: (0,0,1) doubles to
    // (0,0,2), the 90 degrees about y carry it to (2,0,0), and adding (1,0,0) gives (3,0,0).
    ExpectNear(child.Position(), {3, 0, 0});
    // Two quarter turns about the same axis add up to 180 degrees, so forward ends up pointing
    // back.
    ExpectNear(child.Forward(), Vector3::BACK);
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(parent.TransformPoint({0, 0, 1}), {3, 0, 0});
    ExpectNear(parent.InverseTransformPoint({3, 0, 0}), {0, 0, 1});
    // A direction is only turned and keeps its length of 1. TransformVector below also applies the
    // scale and so gives 2, and neither adds the parent's position.
    ExpectNear(parent.TransformDirection(Vector3::FORWARD), Vector3::RIGHT);
    ExpectNear(parent.TransformVector(Vector3::FORWARD), {2, 0, 0});
    ExpectNear(parent.InverseTransformDirection(Vector3::RIGHT), Vector3::FORWARD);

    // Going the other way, the parent's position comes off first: (1,4,0) less (1,0,0) is (0,4,0).
    // Undoing a turn about y leaves that alone, and dividing by the scale of 2 gives (0,2,0).
    child.SetPosition({1, 4, 0});
    ExpectNear(child.LocalPosition(), {0, 2, -0});
    // To face along the world axes under a parent turned by 90 degrees, the child must hold the
    // opposite turn of -90 locally.
    child.SetRotation(Quaternion::IDENTITY);
    EXPECT_TRUE(Quaternion::SameRotation(child.LocalRotation(), Quaternion::Euler(0, -90, 0)));
}

// The world placement is kept between questions; each change along the chain of parents must show
// in the next answer, as if it were computed afresh from the local placements.
TEST_F(TransformTest, KeptWorldPlacementFollowsEveryChangeAlongTheParents)
{
    Transform& root = GameObject::Create("Root").GetTransform();
    Transform& middle = GameObject::Create("Middle", &root.GetGameObject()).GetTransform();
    Transform& leaf = GameObject::Create("Leaf", &middle.GetGameObject()).GetTransform();
    Transform& other = GameObject::Create("Other").GetTransform();
    other.SetLocalPosition({0, 5, 0});
    leaf.SetLocalPosition({0, 0, 1});
    // Reads only local values and walks up the parents, so the expected answer cannot come from a
    // stale world placement. Each parent's matrix and rotation go on the left, because they apply
    // after everything below them.
    auto fresh = [&] {
        Matrix4x4 world = Matrix4x4::TRS(leaf.LocalPosition(), leaf.LocalRotation(), leaf.LocalScale());
        Quaternion rotation = leaf.LocalRotation();
        for (const Transform* up = leaf.Parent(); up; up = up->Parent()) {
            world = Matrix4x4::TRS(up->LocalPosition(), up->LocalRotation(), up->LocalScale()) * world;
            rotation = up->LocalRotation() * rotation;
        }
        return std::pair{world.MultiplyPoint3x4(Vector3::ZERO), rotation};
    };
    // The changes run in this order on the same four objects, and each starts from what the last
    // one left. Reordering them or taking one out changes the placements that the later ones are
    // tested on.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"root moved", [&] { root.SetLocalPosition({3, 0, 0}); }},
        {"root turned", [&] { root.SetLocalEulerAngles({0, 90, 0}); }},
        {"middle scaled", [&] { middle.SetLocalScale({2, 2, 2}); }},
        {"middle turned", [&] { middle.SetLocalRotation(Quaternion::Euler(30, 0, 0)); }},
        {"leaf moved in the world", [&] { leaf.SetPosition({1, 1, 1}); }},
        {"middle under another root", [&] { middle.SetParent(&other, false); }},
        {"leaf turned in the world", [&] { leaf.SetRotation(Quaternion::Euler(0, 45, 0)); }},
        {"middle back at the top", [&] { middle.SetParent(nullptr, false); }},
    };
    for (const auto& [name, change] : changes) {
        // Asked before the change, so that a kept answer exists to go stale.
        (void)leaf.Position();
        (void)leaf.Rotation();
        (void)leaf.InverseTransformPoint(Vector3::ZERO);
        change();
        // Must be taken after the change, since two of the steps set the leaf's world placement
        // and so alter the local values that this reads.
        const auto [position, rotation] = fresh();
        // The checks are the same for each change, so the trace adds the change's name to a
        // failure.
        SCOPED_TRACE(name);
        ExpectNear(leaf.Position(), position);
        // SameRotation is used instead of comparing components, because a quaternion and its
        // negation describe the same turn.
        EXPECT_TRUE(Quaternion::SameRotation(leaf.Rotation(), rotation));
        // The leaf's own world position must map back to its origin whatever the turns and scales
        // above it, which checks the world-to-local direction separately.
        ExpectNear(leaf.InverseTransformPoint(position), Vector3::ZERO);
    }
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement)
{
    Transform& parent = GameObject::Create("Parent").GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& a = GameObject::Create("A").GetTransform();
    Transform& b = GameObject::Create("B").GetTransform();
    a.SetLocalPosition({12, 0, 0});
    b.SetLocalPosition({12, 0, 0});

    // With true the world placement stays and the local one is recomputed: (12 - 10) / 2 = 1 for
    // the position and 1 / 2 = 0.5 for the scale.
    a.SetParent(&parent, true);
    ExpectNear(a.Position(), {12, 0, 0});
    ExpectNear(a.LocalPosition(), {1, 0, 0});
    ExpectNear(a.LocalScale(), {0.5f, 0.5f, 0.5f});
    // With false the local values stay and the object jumps in the world: 10 + 2 * 12 = 34.
    b.SetParent(&parent, false);
    ExpectNear(b.LocalPosition(), {12, 0, 0});
    ExpectNear(b.Position(), {34, 0, 0});

    // The second argument is left out here, and the result shows that the world placement is then
    // kept: keeping the local one would have put the object at 1, not 12.
    a.SetParent(nullptr);
    ExpectNear(a.Position(), {12, 0, 0});
    EXPECT_EQ(a.Parent(), nullptr);
}

TEST_F(TransformTest, CyclesAreRefused)
{
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root);
    // The first attempt would put the root below its own child, the second below itself. Either
    // would make a walk up the parents endless.
    EXPECT_THROW(root.GetTransform().SetParent(&child.GetTransform()), std::invalid_argument);
    EXPECT_THROW(root.GetTransform().SetParent(&root.GetTransform()), std::invalid_argument);
    // A refused call must leave the tree as it was, with neither link half changed.
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_EQ(root.Parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrder)
{
    GameObject& list = GameObject::Create("List");
    for (const char* name : {"a", "b", "c", "d"})
        GameObject::Create(name, &list);
    // The reference stays with this child while its index changes, so the steps below keep moving
    // "b".
    Transform& b = list.GetChild(1).GetTransform();
    EXPECT_EQ(b.GetSiblingIndex(), 1u);

    b.SetAsLastSibling();
    EXPECT_EQ(ChildNames(list), (std::vector<std::string>{"a", "c", "d", "b"}));
    b.SetSiblingIndex(0);
    EXPECT_EQ(ChildNames(list), (std::vector<std::string>{"b", "a", "c", "d"}));
    // The index counts in the finished list: taking "b" out of b, a, c, d leaves a, c, d, and
    // putting it at 2 gives a, c, b, d.
    b.SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(list), (std::vector<std::string>{"a", "c", "b", "d"}));
    // An index past the end is not an error here but means the last place, unlike GetChild below,
    // which throws for 4 when the valid indexes are 0 to 3.
    b.SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(list), (std::vector<std::string>{"a", "c", "d", "b"}));
    list.GetChild(3).GetTransform().SetAsFirstSibling();
    EXPECT_EQ(ChildNames(list), (std::vector<std::string>{"b", "a", "c", "d"}));
    EXPECT_THROW(list.GetChild(4), std::out_of_range);

    // Moving to a new parent appends.
    GameObject& other = GameObject::Create("Other");
    GameObject::Create("x", &other);
    list.GetChild(0).GetTransform().SetParent(&other.GetTransform());
    EXPECT_EQ(ChildNames(other), (std::vector<std::string>{"x", "b"}));
}

TEST_F(TransformTest, FindByRelativePathBacktracksAndSeesInactive)
{
    GameObject& canvas = GameObject::Create("Canvas");
    GameObject::Create("Panel", &canvas);
    GameObject& second = GameObject::Create("Panel", &canvas);
    GameObject& label = GameObject::Create("Label", &second);
    second.SetActive(false);

    Transform& root = canvas.GetTransform();
    // The first "Panel" has no "Label", so the search must go on to the second one of that name,
    // even though it is inactive.
    EXPECT_EQ(root.Find("Panel/Label"), &label.GetTransform());
    EXPECT_EQ(root.Find("Panel"), &canvas.GetChild(0).GetTransform());
    EXPECT_EQ(root.Find(""), &root);
    EXPECT_EQ(root.Find("Panel/Missing"), nullptr);
    // Each part of a path names a direct child, so a grandchild is not found by its bare name.
    EXPECT_EQ(root.Find("Label"), nullptr);
    EXPECT_TRUE(label.GetTransform().IsChildOf(root));
    EXPECT_FALSE(root.IsChildOf(label.GetTransform()));
    EXPECT_EQ(&label.GetTransform().Root(), &root);
    EXPECT_EQ(label.Path(), "/Canvas/Panel/Label");
}

TEST_F(TransformTest, ASpecialTransformReplacesThePlainOneInPlace)
{
    struct LayoutTransform : Transform {
        float width = 0;
    };
    GameObject& parent = GameObject::Create("Parent");
    GameObject& panel = GameObject::Create("Panel", &parent);
    GameObject::Create("Child", &panel);
    panel.GetTransform().SetLocalPosition({1, 2, 3});

    // Adding a component derived from Transform takes the place of the plain one. The position,
    // parent and child set up before must carry over, and the component count must stay at one.
    auto& layout = panel.AddComponent<LayoutTransform>();
    EXPECT_EQ(&panel.GetTransform(), &layout);
    EXPECT_EQ(panel.GetComponent<Transform>(), &layout);
    EXPECT_EQ(layout.LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(layout.Parent(), &parent.GetTransform());
    EXPECT_EQ(layout.ChildCount(), 1u);
    EXPECT_EQ(panel.ComponentCount(), 1u);
    // Asking again adds nothing: the transform already there is returned, also when the plain base
    // type is asked for.
    EXPECT_EQ(&panel.AddComponent<LayoutTransform>(), &layout);
    EXPECT_EQ(&panel.AddComponent<Transform>(), &layout);
}

} // namespace
