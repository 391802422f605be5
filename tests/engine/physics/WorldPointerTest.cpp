/*
 * Injected clicks and drags travel through the event system and a camera's physics raycaster to
 * `Target` components, which write down what reached them. The fixture sets up the camera, its
 * raycaster and the event system once for each test, and all targets share its journal. A test
 * builds its scene, steps a frame, injects input and steps again before it reads the journal,
 * because events are delivered while the runtime steps.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/WorldTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::InputInjector;
using engine::PointerEventData;
using engine::Vector3;

// Writes the pointer events its 3D object receives, with where the ray met it.
struct Target final : engine::Component, engine::IPointerClickHandler, engine::IBeginDragHandler, engine::IDragHandler {
    // Belongs to the fixture and is shared by its targets, so events of different objects appear
    // in one order.
    std::vector<std::string>& journal;
    // Grows together with the journal, one point for each event of this target.
    std::vector<Vector3> points;
    explicit Target(std::vector<std::string>& j) : journal(j) {}
    void OnPointerClick(PointerEventData& e) override { Write("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Write("beginDrag", e); }
    void OnDrag(PointerEventData& e) override { Write("drag", e); }
    void Write(const char* what, PointerEventData& e)
    {
        journal.push_back(Name() + "." + what);
        // Copied during the event, so each entry keeps the position that was current at that
        // moment.
        points.push_back(e.pointerCurrentRaycast.worldPosition);
    }
};

// Pointers from the event system through a camera's physics raycaster to 3D objects, after the UI.
class WorldPointerTest : public rendertest::WorldTest {
protected:
    WorldPointerTest() : camera(MakeCamera())
    {
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        camera.GetGameObject().AddComponent<engine::PhysicsRaycaster>();
    }
    Target& Object(const std::string& name, Vector3 position)
    {
        auto& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>(Vector3{2, 2, 2});
        return object.AddComponent<Target>(journal);
    }
    void Frames(int count = 2)
    {
        for (int i = 0; i < count; ++i)
            runtime.Step(1.0 / 60);
    }

    engine::Camera& camera;
    std::vector<std::string> journal;
};

TEST_F(WorldPointerTest, ClicksReachTheNearest3DObjectUnlessTheUiCoversIt)
{
    Object("near", {3, 0, 8});
    Object("far", {3, 0, 16});
    Object("covered", {-3, 0, 8});
    auto& canvas = GameObject::Create("Canvas").AddComponent<engine::Canvas>();
    auto& panel = GameObject::Create("Panel", &canvas.GetGameObject()).AddComponent<engine::RectTransform>();
    // Anchors from (0, 0) to (0.5, 1) with no extra size stretch the panel over the left half of
    // the canvas, where "covered" appears on screen.
    panel.SetAnchors({0, 0}, {0.5f, 1});
    panel.SetSizeDelta({0, 0});
    panel.GetGameObject().AddComponent<engine::Image>();
    Frames(1);

    // z = 7 is the front face of a box 2 deep centred at 8.
    const Vector3 right = camera.WorldToScreenPoint({3, 0, 7});
    const Vector3 left = camera.WorldToScreenPoint({-3, 0, 7});
    InputInjector::Click({right.x, right.y});
    InputInjector::Click({left.x, left.y});
    Frames();
    // The click on the left must leave no entry at all: the image takes it and the box behind
    // hears nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"near.click"}));
}

TEST_F(WorldPointerTest, ADragOnTheGroundFollowsThePointOfTheGroundUnderThePointer)
{
    auto& ground = GameObject::Create("ground");
    ground.GetTransform().SetPosition({0, -2, 0});
    // Without a rotation the plane lies flat, here at y = -2 below the camera.
    ground.AddComponent<engine::PlaneCollider>(engine::Vector2{100, 100});
    auto& target = ground.AddComponent<Target>(journal);
    Frames(1);

    InputInjector::Drag({40, 10}, {40, 25}, 3);
    Frames();
    // A begin, at least one drag and the click. Stopping here also protects the indexing below.
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal.front(), "ground.beginDrag");
    EXPECT_EQ(journal[1], "ground.drag");
    // The release over the same object still clicks it; handlers that pan tell it by its drag.
    EXPECT_EQ(journal.back(), "ground.click");
    // Points on the plane have y = -2; a point taken from anywhere else along the ray would not.
    for (const Vector3& point : target.points)
        EXPECT_NEAR(point.y, -2, 1e-3f);
    EXPECT_GT(target.points.back().z, target.points.front().z) << "the pointer went up the screen, away over the ground";
}

} // namespace
