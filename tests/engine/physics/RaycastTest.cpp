/*
 * Each test builds colliders in the fixture's world, sends rays at them and compares the hits with
 * distances worked out from the shapes' sizes. `Shape` creates the objects and `Names` turns a hit
 * list into text, so one comparison covers both which objects were hit and their order. The first
 * three tests call `Physics` directly; the last goes through `PhysicsRaycaster` components, where
 * a camera's depth, viewport and culling mask decide too.
 */
#include "engine/input/WorldRaycaster.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;

class RaycastTest : public rendertest::WorldTest {
protected:
    // Passes the remaining arguments on to the collider's constructor. The returned reference lets
    // a test rotate, scale or relayer the object after its collider has been added, so colliders
    // must pick up changes made later.
    template<class C, class... Args>
    GameObject& Shape(const std::string& name, Vector3 position, Args&&... args)
    {
        auto& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<C>(std::forward<Args>(args)...);
        return object;
    }

    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits)
    {
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits)
            names.push_back(hit.GetGameObject()->Name());
        return names;
    }
};

TEST_F(RaycastTest, RaycastAllListsEveryShapeAlongTheRayNearestFirst)
{
    // Enabled farthest first, so that only the sort orders them.
    Shape<engine::MeshCollider>("mesh", {0, 0, 20}, engine::MeshBuilder::Quad({2, 2}));
    // An unturned plane lies flat, edge-on to this ray; 90 degrees about x stands it across the
    // ray.
    Shape<engine::PlaneCollider>("plane", {0, 0, 15}, engine::Vector2{4, 4}).GetTransform().SetEulerAngles({90, 0, 0});
    Shape<engine::SphereCollider>("sphere", {0, 0, 10}, 1.0f);
    Shape<engine::BoxCollider>("box", {0, 0, 5}, Vector3{2, 2, 2});
    // Spans x from 4 to 6, so the ray along x = 0 passes it by.
    Shape<engine::BoxCollider>("beside", {5, 0, 5}, Vector3{2, 2, 2});

    const Ray ray({0, 0, 0}, {0, 0, 1});
    const auto hits = Physics::RaycastAll(ray);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"box", "sphere", "plane", "mesh"}));
    ASSERT_EQ(hits.size(), 4u);
    // Centre minus half depth or radius: 5 - 1 = 4 for the box and 10 - 1 = 9 for the sphere. The
    // plane and the quad have no thickness, so they are met at their own z.
    const float distances[] = {4, 9, 15, 20};
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_NEAR(hits[i].distance, distances[i], 1e-4f) << i;
        EXPECT_NEAR(hits[i].point.z, distances[i], 1e-4f) << i;
        EXPECT_NEAR(hits[i].normal.z, -1, 1e-4f) << "the side facing the ray, " << i;
    }
    // The limit of 12 keeps the hits at 4 and 9 and drops those at 15 and 20.
    EXPECT_EQ(Names(Physics::RaycastAll(ray, 12)), (std::vector<std::string>{"box", "sphere"}));
    RaycastHit nearest;
    ASSERT_TRUE(Physics::Raycast(ray, nearest));
    EXPECT_EQ(nearest.GetGameObject()->Name(), "box");
}

TEST_F(RaycastTest, ShapesFollowTheirTransformsScaleAndRotation)
{
    auto& box = Shape<engine::BoxCollider>("box", {0, 0, 10}, Vector3{1, 1, 1});
    box.GetTransform().SetLocalScale({4, 4, 4});
    box.GetTransform().SetEulerAngles({0, 45, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    // Turned 45 degrees, its front edge points at the ray: half its diagonal, 2 * sqrt(2), nearer.
    EXPECT_NEAR(hit.distance, 10 - 2 * std::sqrt(2.0f), 1e-4f);
    // The ray meets an edge shared by two faces, so the normal's direction is left open. Its
    // length must still be 1 despite the scale of 4.
    EXPECT_NEAR(hit.normal.Magnitude(), 1, 1e-4f);

    auto& ball = Shape<engine::SphereCollider>("ball", {0, 10, 0}, 0.5f);
    // Radius 0.5 times 6 gives a half height of 3, so the ray going up meets the ball at 10 - 3 =
    // 7.
    ball.GetTransform().SetLocalScale({1, 6, 1});
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 1, 0}), hit));
    EXPECT_NEAR(hit.distance, 7, 1e-4f) << "stretched to 6 high";
}

TEST_F(RaycastTest, MasksDisabledShapesAndRaysFromInsideHitNothing)
{
    engine::LayerMask::SetLayerName(7, "ground");
    auto& ground = Shape<engine::BoxCollider>("ground", {0, 0, 5}, Vector3{2, 2, 2});
    ground.SetLayer(7);
    auto& ignored = Shape<engine::BoxCollider>("ignored", {0, 0, 8}, Vector3{2, 2, 2});
    // The default mask leaves this layer out; only a call that passes EVERYTHING finds the box.
    ignored.SetLayer(engine::LayerMask::IGNORE_RAYCAST);
    auto& off = Shape<engine::SphereCollider>("off", {0, 0, 12}, 1.0f);
    // Switches off the collider alone, not its object. Even the EVERYTHING mask below must not
    // bring it back.
    off.GetComponent<engine::SphereCollider>()->SetEnabled(false);
    const Ray ray({0, 0, 0}, {0, 0, 1});

    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"ground"}));
    EXPECT_EQ(Names(Physics::RaycastAll(ray, Physics::INFINITE_DISTANCE, engine::LayerMask::EVERYTHING)),
              (std::vector<std::string>{"ground", "ignored"}));
    // A name no layer carries gives a mask that matches nothing, not one that matches everything.
    EXPECT_TRUE(Physics::RaycastAll(ray, Physics::INFINITE_DISTANCE, engine::LayerMask::GetMask("missing")).empty());
    // Starts at the centre of "ground", whose far side is 1 away and well within 2.5. A ray that
    // begins inside a shape doesn't report that shape on its way out.
    EXPECT_TRUE(Physics::RaycastAll(Ray({0, 0, 5}, {0, 0, 1}), 2.5f, engine::LayerMask::GetMask("ground")).empty());
}

TEST_F(RaycastTest, APhysicsRaycasterReportsWhatLiesUnderAScreenPointOfItsCamera)
{
    auto& back = MakeCamera({0, 0, 0});
    back.GetGameObject().AddComponent<engine::PhysicsRaycaster>();
    auto& top = MakeCamera({100, 0, 0});
    top.SetDepth(3);
    // The left half of the screen, so x = 60 below falls outside it and x = 20 inside.
    top.SetViewportRect({0, 0, 0.5f, 1});
    top.GetGameObject().AddComponent<engine::PhysicsRaycaster>();
    Shape<engine::BoxCollider>("far", {0, 0, 10}, Vector3{2, 2, 2});
    Shape<engine::BoxCollider>("near", {0, 0, 5}, Vector3{1, 1, 1});
    engine::LayerMask::SetLayerName(6, "hidden");
    Shape<engine::BoxCollider>("culled", {0, 0, 3}, Vector3{1, 1, 1}).SetLayer(6);
    // "culled" stands in front of "near" and would be the first hit. The raycaster must leave out
    // what its camera doesn't draw.
    back.SetCullingMask(~engine::LayerMask::GetMask("hidden"));

    const auto sorted = engine::WorldRaycasters::Sorted();
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0], top.GetGameObject().GetComponent<engine::PhysicsRaycaster>()) << "the deeper camera first";

    std::vector<engine::WorldHit> hits;
    // Index 1 is the back camera's raycaster. The point looks straight ahead, so "near" is met at
    // 5 - 0.5 = 4.5.
    sorted[1]->RaycastAll({40, 30}, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->Name(), "near");
    EXPECT_NEAR(hits[0].distance, 4.5f, 1e-3f);
    EXPECT_EQ(hits[1].gameObject->Name(), "far");
    hits.clear();
    sorted[0]->RaycastAll({60, 30}, hits);
    EXPECT_TRUE(hits.empty()) << "outside the top camera's viewport";
    sorted[0]->RaycastAll({20, 30}, hits);
    EXPECT_TRUE(hits.empty()) << "nothing in front of the top camera";
}

} // namespace
