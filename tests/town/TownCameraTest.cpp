/*
 * Checks how the town camera reacts to the wheel, pinches, drags and taps, and when it ignores
 * them. The fixture builds a town view and keeps pointers to its controller and camera; the tests
 * hand made-up pointer events straight to the controller's handlers. Field of view and pan limits
 * are tied together: a change of one must be followed by recomputing the other, and the camera's
 * position is held within those limits. Locked states, a running pan and the opening flight are
 * checked by sending the same gestures and seeing that nothing changes.
 */
#include "support/WorldFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerEventData.h"
#include "town/BuildingController.h"
#include "town/BuildingMenu.h"
#include "town/TownCameraController.h"
#include "town/TownController.h"
#include "town/TownViewBuilder.h"
#include "ui/views/PinchEventData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace worldtest {
namespace {

using engine::PointerEventData;
using engine::Vector2;
using engine::Vector3;
using vorlApp::town::TownCameraController;
using vorlApp::town::TownController;

class TownCameraTest : public WorldTest {
protected:
    // The order matters: the view is built and initialised and gets one frame before the
    // controller and camera are taken from it. The raw pointers are borrowed from the town's
    // objects.
    TownCameraTest()
    {
        auto& root = engine::GameObject::Create("Root");
        town = &vorlApp::town::BuildTownView(root);
        town->Init();
        Frames(1);
        controller = town->cameraController.Get();
        camera = controller->camera.Get();
    }

    // Setting the camera's field of view alone would leave the pan limits at their old values;
    // SetFovFactor recomputes them from the new one.
    void SetFov(float fov)
    {
        camera->SetFieldOfView(fov);
        controller->SetFovFactor();
    }

    // Press position and position start out equal, as at the beginning of a gesture. The event is
    // shared because a pinch keeps hold of its two pointers while the test moves them.
    std::shared_ptr<PointerEventData> Pointer(Vector2 position, int id = 0)
    {
        auto e = std::make_shared<PointerEventData>();
        e->pointerId = id;
        e->position = position;
        e->pressPosition = position;
        return e;
    }

    // Positive steps zoom in, lowering the field of view by one degree each.
    void Scroll(Vector2 at, float steps)
    {
        auto e = Pointer(at);
        e->scrollDelta = {0, steps};
        controller->OnScroll(*e);
    }

    // Where the ray through a screen point meets the plane zooming keeps in place.
    Vector3 PlanePointAt(Vector2 screen) const
    {
        const engine::Ray ray = camera->ScreenPointToRay(screen);
        float enter = 0;
        // EXPECT is used because ASSERT would return without a value, which a function with a
        // result does not allow. If the ray misses, the test is marked failed but still runs on.
        EXPECT_TRUE(TownCameraController::groundPlane.Raycast(ray, enter));
        return ray.GetPoint(enter);
    }

    float LocalX() const { return camera->GetTransform().LocalPosition().x; }

    TownController* town = nullptr;
    TownCameraController* controller = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(TownCameraTest, ThePanLimitsNarrowAsTheFieldOfViewWidens)
{
    struct Case {
        float fov;
        float minX;
        float maxX;
    };
    // Between 14 and 30 the limits are interpolated linearly. At 22, halfway, the minimum is -5 +
    // 2.6 × 0.5 = -3.7 and the maximum 6 - 6.4 × 0.5 = 2.8. Values outside the range, 10 and 36,
    // get the limits of the nearer end.
    const Case cases[] = {{14, -5, 6}, {30, -2.4f, -0.4f}, {22, -3.7f, 2.8f}, {10, -5, 6}, {36, -2.4f, -0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fov);
        SetFov(c.fov);
        EXPECT_NEAR(controller->MinClamp().x, c.minX, 1e-4f);
        EXPECT_NEAR(controller->MaxClamp().x, c.maxX, 1e-4f);
        EXPECT_EQ(controller->MinClamp().y, 0);
        EXPECT_EQ(controller->MaxClamp().z, 0);
    }
    // Values outside the range are logged, and 22 inside it is not.
    EXPECT_TRUE(log.Contains("fieldOfView = 36 [14, 30]"));
    EXPECT_TRUE(log.Contains("fieldOfView = 10 [14, 30]"));
    EXPECT_FALSE(log.Contains("fieldOfView = 22"));

    // The limits hold from the first pose on, before any pose change or zoom.
    TownCameraController& fresh = *vorlApp::town::BuildTownView(engine::GameObject::Create("Other")).cameraController.Get();
    fresh.SetState(TownCameraController::STATE_DEFAULT);
    Frames(1);
    // The default state has a field of view of 25, which is 11/16 of the way from 14 to 30, so the
    // minimum is about -3.21.
    EXPECT_NEAR(fresh.MinClamp().x, -5 + (-2.4f + 5) * (25 - 14) / 16.0f, 1e-4f);
}

TEST_F(TownCameraTest, TheWheelZoomsInStepsWithinTheFieldOfViewRange)
{
    SetFov(15);
    // Three steps from 15 would reach 12, so the result stops at 14 and the limits become those of
    // 14.
    Scroll({640, 360}, 3);
    EXPECT_EQ(camera->FieldOfView(), 14);
    EXPECT_NEAR(controller->MaxClamp().x, 6, 1e-4f);

    // Outwards at the widest: nothing changes, nothing is clamped again.
    camera->SetFieldOfView(30);
    controller->SetFovFactor();
    // At 30 the largest allowed x is -0.4, so 2 is deliberately out of bounds. If the wheel
    // clamped again, the camera would jump back; staying at 2 proves that it did not.
    camera->GetTransform().SetLocalPosition({2, 0, 0});
    Scroll({900, 200}, -2);
    EXPECT_EQ(camera->FieldOfView(), 30);
    EXPECT_NEAR(LocalX(), 2, 1e-3f);
}

TEST_F(TownCameraTest, ZoomingKeepsThePointUnderThePointerInPlace)
{
    // At the height of the screen's centre the zoom moves the camera along the town only; above or
    // below it the pan limits hold the camera's height and depth.
    const Vector2 pointer{980, 360};
    const Vector3 before = PlanePointAt(pointer);
    Scroll(pointer, 3);
    EXPECT_EQ(camera->FieldOfView(), 22);
    const Vector3 after = PlanePointAt(pointer);
    EXPECT_NEAR((after - before).Magnitude(), 0, 1e-3f);
    // Rules out a camera that simply stayed where it was: off the centre, keeping the point in
    // place requires a sideways move.
    EXPECT_NE(LocalX(), 0);
}

TEST_F(TownCameraTest, APinchScalesTheFieldOfViewByTheFingersDistance)
{
    SetFov(28);
    auto a = Pointer({540, 360}, 0);
    auto b = Pointer({740, 360}, 1);
    scene::PinchEventData pinch(a, b);
    controller->OnBeginPinch(pinch);
    // The fingers go from 200 to 400 px apart, so the field of view halves: 28 × 200 / 400 = 14.
    // The pinch sees the new position because it shares the pointer.
    b->position = {940, 360};
    controller->OnPinch(pinch);
    EXPECT_NEAR(camera->FieldOfView(), 14, 1e-4f);

    // Fingers that start 50 px apart count as 100 px: at 100 px nothing has changed.
    SetFov(20);
    b->position = {590, 360};
    // Starts at 50 px, which is raised to 100, so at 100 px the factor is 1 and 20 stays 20.
    // Without that floor it would be 20 × 50 / 100 = 10, cut to 14.
    controller->OnBeginPinch(pinch);
    b->position = {640, 360};
    controller->OnPinch(pinch);
    EXPECT_NEAR(camera->FieldOfView(), 20, 1e-4f);
}

TEST_F(TownCameraTest, ADragMovesTheCameraAlongTheTownWithinTheLimits)
{
    auto e = Pointer({640, 360});
    // Names the controller's object as the one being dragged. The controller clears this to refuse
    // or end a drag, which is how the tests tell the outcome.
    e->pointerDrag = &controller->GetGameObject();
    controller->OnBeginDrag(*e);
    ASSERT_TRUE(e->PointerDrag());
    e->position = {540, 360};
    controller->OnDrag(*e);
    // The town moves with the finger: dragging left shows more of its right.
    EXPECT_GT(LocalX(), 0.2f);
    EXPECT_EQ(camera->GetTransform().LocalPosition().y, 0);
    EXPECT_EQ(camera->GetTransform().LocalPosition().z, 0);
    // Far enough to pass the limit, so the camera must stop exactly at the maximum.
    e->position = {-300, 360};
    controller->OnDrag(*e);
    EXPECT_NEAR(LocalX(), controller->MaxClamp().x, 1e-4f);

    // A drag that leaves the ground ends there.
    e->position = {640, 5000};
    controller->OnDrag(*e);
    EXPECT_FALSE(e->PointerDrag());
}

TEST_F(TownCameraTest, ALockedStateOrARunningPanTakesNoGesture)
{
    std::vector<std::string> menus;
    auto opened = vorlApp::town::BuildingMenu::Opened.Subscribe([&menus](const std::string& type) { menus.push_back(type); });
    ApplyWorld();
    auto tap = Pointer({640, 360});
    // The tap hits a child of the built object, so the controller has to find the building from a
    // part of it.
    tap->pointerPressRaycast.gameObject = &town->Building("main")->built->GetChild(0);
    controller->OnPointerClick(*tap);
    EXPECT_EQ(menus.size(), 1u);
    // The end of a drag is no tap.
    tap->dragging = true;
    controller->OnPointerClick(*tap);
    EXPECT_EQ(menus.size(), 1u);
    tap->dragging = false;

    controller->SetState(TownCameraController::STATE_BATTLE_START);
    EXPECT_TRUE(log.Contains("fieldOfView = 26.8") == false);
    Scroll({640, 360}, 3);
    // Three steps would have given 23.8, so an unchanged 26.8 shows that the wheel was ignored.
    EXPECT_NEAR(camera->FieldOfView(), 26.8f, 1e-4f);
    auto drag = Pointer({640, 360});
    drag->pointerDrag = &controller->GetGameObject();
    controller->OnBeginDrag(*drag);
    EXPECT_FALSE(drag->PointerDrag());
    controller->OnPointerClick(*tap);
    EXPECT_EQ(menus.size(), 1u);

    controller->SetState(TownCameraController::STATE_DEFAULT);
    // The gestures below arrive before the next frame, while the pan is still under way; ten
    // frames are then enough for it to end.
    auto pan = controller->PanTo(TownCameraController::STATE_INTRO_END);
    Scroll({640, 360}, 3);
    controller->OnPointerClick(*tap);
    EXPECT_EQ(menus.size(), 1u);
    Frames(10);
    EXPECT_FALSE(controller->IsAnimating());

    controller->SetState(TownCameraController::STATE_BATTLE_MIDDLE);
    // This state's field of view lies above the range, so it leaves the same log line as
    // SetFov(36) would, while 26.8 above left none.
    EXPECT_TRUE(log.Contains("fieldOfView = 36 [14, 30]"));
}

TEST_F(TownCameraTest, TheOpeningFlightTakesNoGestureUntilTheCameraRests)
{
    std::vector<std::string> menus;
    auto opened = vorlApp::town::BuildingMenu::Opened.Subscribe([&menus](const std::string& type) { menus.push_back(type); });
    ApplyWorld();
    int started = 0;
    auto flying = TownCameraController::IntroStarted.Subscribe([&started] { ++started; });
    town->PlayIntro();
    Frames(10);
    ASSERT_EQ(started, 1);
    // No frame passes between this reading and the comparison, so a difference could come only
    // from the wheel and not from the flight itself.
    const float fov = camera->FieldOfView();
    auto tap = Pointer({640, 360});
    tap->pointerPressRaycast.gameObject = &town->Building("main")->built->GetChild(0);
    controller->OnPointerClick(*tap);
    Scroll({640, 360}, 3);
    auto drag = Pointer({640, 360});
    drag->pointerDrag = &controller->GetGameObject();
    controller->OnBeginDrag(*drag);
    EXPECT_TRUE(menus.empty());
    EXPECT_EQ(camera->FieldOfView(), fov);
    EXPECT_FALSE(drag->PointerDrag());

    // Waits for the log line instead of a fixed number of frames. The limit of 200 keeps the test
    // from hanging if the flight never ends, and the assertion after the loop reports that case.
    for (int i = 0; i < 200 && !log.Contains(std::string(TownCameraController::FLIGHT_OVER)); ++i)
        Frames(1);
    ASSERT_TRUE(log.Contains(std::string(TownCameraController::FLIGHT_OVER)));
    // The same tap now opens the menu, which shows that it was ignored earlier because of the
    // flight and not because it missed the building.
    controller->OnPointerClick(*tap);
    EXPECT_EQ(menus.size(), 1u);
}

} // namespace
} // namespace worldtest
