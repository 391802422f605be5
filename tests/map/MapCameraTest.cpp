/*
 * Checks the map camera's zoom, pan limits, pinch, drag and taps by calling the controller's event
 * handlers directly with hand-made pointer data. The controller, the log and the regions come from
 * the MapTest fixture. Results are read from the camera's field of view and position, from the
 * clamp box, or from the log. Two rules run through the tests: the field of view decides how far
 * the camera may pan, and an intro state locks the pose against input.
 */
#include "MapFixture.h"

#include <cmath>
#include <memory>

#include "engine/ui/PointerEventData.h"
#include "map/Region.h"
#include "ui/views/PinchEventData.h"

namespace maptest {
namespace {

using engine::PointerEventData;
using engine::Vector2;
using engine::Vector3;
using vorlApp::map::MapCameraController;

class MapCameraTest : public MapTest {
protected:
    engine::Camera& View() const { return *camera->camera.Get(); }

    void SetFov(float fov)
    {
        // The field of view is set first, because the controller works out its pan limits from it
        // in the call that follows.
        View().SetFieldOfView(fov);
        camera->SetFovFactor();
    }

    // Position and press position start out equal, so a pointer has not moved until a test moves
    // it. It is shared because a pinch event holds on to two of them.
    static std::shared_ptr<PointerEventData> Pointer(Vector2 position, int id = 0)
    {
        auto e = std::make_shared<PointerEventData>();
        e->pointerId = id;
        e->position = position;
        e->pressPosition = position;
        return e;
    }

    // Drops the depth and keeps the pixel position, so tests can aim at a place on the ground.
    Vector2 ScreenOf(Vector3 ground) const
    {
        const Vector3 screen = View().WorldToScreenPoint(ground);
        return {screen.x, screen.y};
    }

    // A tap as the event system hands it on: what was hit at the press.
    void Tap(Vector3 ground, bool dragged = false)
    {
        auto e = Pointer(ScreenOf(ground));
        e->pointerPressRaycast.gameObject = HitAt(ground);
        e->pointerPressRaycast.kind = engine::RaycastResult::Kind::World;
        e->dragging = dragged;
        camera->OnPointerClick(*e);
    }
};

TEST_F(MapCameraTest, ThePanLimitsNarrowAsTheFieldOfViewWidens)
{
    struct Case {
        float fov;
        Vector3 max;
    };
    // The limits run in a straight line between the two ends. 20.75 is midway between 8.5 and 33,
    // and so are 2.3 between 4 and 0.6 and 3.1 between 4.2 and 2.
    for (const Case& c : {Case{8.5f, {4, 4.2f, 0}}, Case{20.75f, {2.3f, 3.1f, 0}}, Case{33, {0.6f, 2, 0}}}) {
        SCOPED_TRACE(c.fov);
        SetFov(c.fov);
        EXPECT_NEAR(camera->MaxClamp().x, c.max.x, 1e-4f);
        EXPECT_NEAR(camera->MaxClamp().y, c.max.y, 1e-4f);
        EXPECT_NEAR(camera->MinClamp().x, -c.max.x, 1e-4f);
        EXPECT_NEAR(camera->MinClamp().y, -c.max.y, 1e-4f);
        EXPECT_EQ(camera->MaxClamp().z, 0);
    }
    // Past the widest view of 33: the box stays at its smallest instead of shrinking further along
    // the line.
    SetFov(40);
    EXPECT_TRUE(log.Contains("fieldOfView = 40 [8.5, 33]"));
    EXPECT_NEAR(camera->MaxClamp().x, 0.6f, 1e-4f) << "limited to the zoomed-out box";
}

TEST_F(MapCameraTest, TheWheelZoomsWithinItsLimitsAboutThePointer)
{
    SetFov(10);
    const Vector2 pointer{900, 500};
    const engine::Ray before = View().ScreenPointToRay(pointer);
    float enter = 0;
    // Stops the test on a miss, since without a distance there is no ground point to follow.
    ASSERT_TRUE(MapCameraController::groundPlane.Raycast(before, enter));
    const Vector3 grabbed = before.GetPoint(enter);
    auto e = Pointer(pointer);
    e->scrollDelta = {0, 5};
    camera->OnScroll(*e);
    EXPECT_EQ(View().FieldOfView(), 8.5f) << "10 - 5, limited";
    EXPECT_NEAR(camera->MaxClamp().x, 4, 1e-4f) << "the zoomed-in box";
    // Projects the same ground point with the new view; the camera must have shifted while zooming
    // for it to land on the pointer again.
    const Vector2 now = ScreenOf(grabbed);
    EXPECT_NEAR(now.x, pointer.x, 0.5f) << "the point under the pointer stays there";
    EXPECT_NEAR(now.y, pointer.y, 0.5f);

    camera->SetState(MapCameraController::STATE_INTRO_1);
    e->scrollDelta = {0, -3};
    camera->OnScroll(*e);
    // The 11 goes with the intro state: a turn of -3 from 8.5 would have given 11.5.
    EXPECT_EQ(View().FieldOfView(), 11) << "a locked pose takes no wheel";
}

TEST_F(MapCameraTest, APinchStartingCloserThanAHundredPixelsCountsFromAHundred)
{
    auto first = Pointer({600, 360}, 0);
    auto second = Pointer({650, 360}, 1);
    // Made once from both pointers; moving second afterwards is enough for the next call to see
    // the new distance.
    scene::PinchEventData pinch(first, second);
    camera->OnBeginPinch(pinch);
    // 80 pixels apart: closer than the hundred it counts from, so the view widens.
    second->position = {680, 360};
    camera->OnPinch(pinch);
    // The start distance of 50 is raised to 100, so 80 counts as moving together: 33 * 100 / 80 =
    // 41.25, cut to 33.
    EXPECT_NEAR(View().FieldOfView(), 33.0f, 1e-3f) << "33 * 100 / 80, limited";
    SetFov(20);
    second->position = {800, 360};
    // A new beginning takes the present 200 pixels and the field of view of 20 as its base; at 400
    // pixels that gives 20 * 200 / 400 = 10.
    camera->OnBeginPinch(pinch);
    second->position = {1000, 360};
    camera->OnPinch(pinch);
    EXPECT_NEAR(View().FieldOfView(), 10, 1e-3f) << "twice the distance halves the field of view";
}

TEST_F(MapCameraTest, TapsReachTheMapUnlessDraggedOrLocked)
{
    const Vector3 current = Region(5).GetTransform().Position();
    Tap(current, /*dragged=*/true);
    EXPECT_FALSE(log.Contains("map: tap on")) << "the end of a drag";
    camera->SetState(MapCameraController::STATE_INTRO_1);
    Tap({-0.087f, 0, 4.128f});
    EXPECT_FALSE(log.Contains("map: tap on")) << "the intro's locked pose";
    camera->SetState(MapCameraController::STATE_DEFAULT);
    // The same place as the first tap, now neither dragged nor locked, so those two conditions are
    // what kept the taps out.
    Tap(current);
    EXPECT_TRUE(log.Contains("map: tap on \"region\" Region"));
}

TEST_F(MapCameraTest, ADragMovesTheGroundUnderTheFingerWithinTheLimits)
{
    auto e = Pointer({640, 360});
    // Names the camera as the target of the drag, as the handler expects to find it; clearing it
    // is how a drag is refused.
    e->pointerDrag = &camera->GetGameObject();
    camera->OnBeginDrag(*e);
    const Vector3 start = View().GetTransform().LocalPosition();
    // Screen y grows upwards, so 360 to 300 is 60 pixels down. The ground follows the finger,
    // which means the camera itself moves the other way.
    e->position = {640, 300};
    camera->OnDrag(*e);
    const Vector3 moved = View().GetTransform().LocalPosition();
    EXPECT_GT(moved.y, start.y) << "dragging down shows the north";
    e->position = {640, 0};
    camera->OnDrag(*e);
    // The 2 is the upper pan limit at a field of view of 33, the smallest box.
    EXPECT_NEAR(View().GetTransform().LocalPosition().y, 2, 1e-4f) << "at the limit";

    camera->SetState(MapCameraController::STATE_INTRO_2);
    // A new pointer, so its target is set again and only the locked state can have cleared it.
    auto locked = Pointer({640, 360});
    locked->pointerDrag = &camera->GetGameObject();
    camera->OnBeginDrag(*locked);
    EXPECT_EQ(locked->pointerDrag, nullptr) << "a locked pose refuses the drag";
}

} // namespace
} // namespace maptest
