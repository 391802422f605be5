/*
 * Places cameras in a small test world and checks the conversions between world, screen and
 * viewport, the rays, the projection matrix and the choice of the main camera. Most projection
 * tests use a 90 degree vertical view, where half the view's height equals the distance, so
 * expected pixels can be worked out by hand. Screen points carry the distance ahead of the camera
 * in z, which is what lets ScreenToWorldPoint undo WorldToScreenPoint.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Camera;
using engine::Vector2;
using engine::Vector3;

class CameraTest : public rendertest::WorldTest {};

// Compares each component on its own, so a failure names the axis; the tolerance absorbs float
// rounding in the trigonometry and matrix steps.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, ProjectsTheViewOntoTheViewportFromTheBottomLeft)
{
    // 80 x 60 pixels, a 90 degree vertical view: at distance 10 the view is 20 high and 26.67 wide.
    Camera& camera = MakeCamera({0, 0, 0}, {}, 90);
    struct Case {
        Vector3 world;
        Vector3 screen;
    } cases[] = {
        {{0, 0, 10}, {40, 30, 10}},
        {{0, 10, 10}, {40, 60, 10}},
        {{0, -10, 10}, {40, 0, 10}},
        {{-10 * 4.0f / 3, 0, 10}, {0, 30, 10}},
        {{5, 2.5f, 5}, {40 + 40 * 0.75f, 30 + 15, 5}},
    };
    // The last case by hand: at distance 5 the view reaches 5 up and 6.67 sideways, so {5, 2.5}
    // lies at 0.75 and 0.5 of the half sizes, giving x = 40 + 30 = 70 and y = 30 + 15 = 45.
    for (const Case& c : cases) {
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world);
    }
    ExpectNear(camera.WorldToViewportPoint({0, 10, 10}), {0.5f, 1, 10});
    // Viewport coordinates are fractions of the frame, 20 / 80 and 15 / 60 here; z passes through
    // unscaled.
    ExpectNear(camera.ScreenToViewportPoint({20, 15, 3}), {0.25f, 0.25f, 3});
    ExpectNear(camera.ViewportToScreenPoint({0.25f, 0.25f, 3}), {20, 15, 3});
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndRoundTripUnderAnyPlacement)
{
    Camera& camera = MakeCamera({2, 5, -3}, {30, -40, 10}, 35);
    camera.SetNearClipPlane(0.5f);
    const engine::Ray centre = camera.ScreenPointToRay({40, 30});
    ExpectNear(centre.Direction(), camera.GetTransform().Forward());
    // The origin lies 0.5 ahead of the camera, at the near plane, and not at the camera's own
    // position.
    ExpectNear(centre.Origin(), camera.GetTransform().Position() + camera.GetTransform().Forward() * 0.5f);

    for (Vector3 world : {Vector3{1, 2, 3}, Vector3{-4, 0.5f, 8}, Vector3{0, 0, 0}}) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        ExpectNear(camera.ScreenToWorldPoint(screen), world);
        // The ray through a point's screen position passes through the point.
        const engine::Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
        const Vector3 toPoint = world - ray.Origin();
        // This needs a direction of unit length: scaled by the distance it must land on the point.
        // Errors grow with that distance, hence the wider tolerance.
        ExpectNear(ray.Direction() * toPoint.Magnitude(), toPoint, 1e-2f);
    }
}

TEST_F(CameraTest, AViewportRectangleScalesTheProjectionIntoItsPartOfTheFrame)
{
    Camera& camera = MakeCamera({0, 0, 0}, {}, 90);
    camera.SetViewportRect({0.5f, 0, 0.5f, 1});
    // Half of 80 pixels leaves a 40 x 60 part starting at x = 40. Screen points stay in pixels of
    // the whole frame, so the view's centre falls at 40 + 20 = 60.
    EXPECT_EQ(camera.PixelRect(), (engine::Rect{40, 0, 40, 60}));
    EXPECT_FLOAT_EQ(camera.Aspect(), 40.0f / 60.0f);
    ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {60, 30, 10});
    // The aspect is now 2 / 3, so at distance 10 the view reaches 6.67 sideways, and that edge
    // lands on the frame's right edge.
    ExpectNear(camera.WorldToScreenPoint({10 * 40.0f / 60, 0, 10}), {80, 30, 10});
}

TEST_F(CameraTest, AKeptAspectKeepsTheSidesInViewOfANarrowerFrameOnly)
{
    // The 80 x 60 frame is narrower than 16:9: with 16:9 kept, a 90 degree camera sees 17.78 to
    // each side at distance 10 (as a 16:9 frame would) and 13.33 up and down; the projection and
    // the points agree. A kept aspect narrower than the frame changes nothing.
    Camera& camera = MakeCamera({0, 0, 0}, {}, 90);
    camera.SetKeptAspect(16.0f / 9);
    const float side = 10 * 16.0f / 9;
    ExpectNear(camera.WorldToScreenPoint({side, 0, 10}), {80, 30, 10});
    ExpectNear(camera.WorldToScreenPoint({0, side * 0.75f, 10}), {40, 60, 10});
    ExpectNear(camera.ScreenToWorldPoint({80, 60, 10}), {side, side * 0.75f, 10});
    // Only x and y matter here; the matrix's own z is passed as the expected one so that depth
    // cannot fail the check.
    ExpectNear(camera.ProjectionMatrix().MultiplyPoint({side, 0, 10}), {1, 0, camera.ProjectionMatrix().MultiplyPoint({side, 0, 10}).z});
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 90) << "the field of view asked for stays";

    camera.SetKeptAspect(1);
    // The frame's 1.33 is wider than the kept 1, so the plain 90 degree view applies and a height
    // of 10 at distance 10 is the top edge again.
    ExpectNear(camera.WorldToScreenPoint({0, 10, 10}), {40, 60, 10});
}

TEST_F(CameraTest, TheProjectionMatrixMapsTheClipPlanesToTheEdgesOfClipSpace)
{
    Camera& camera = MakeCamera({}, {}, 90);
    camera.SetNearClipPlane(1);
    camera.SetFarClipPlane(100);
    const engine::Matrix4x4 projection = camera.ProjectionMatrix();
    // Depth runs from -1 at the near plane to 1 at the far one, the OpenGL range, after the
    // division by w.
    ExpectNear(projection.MultiplyPoint({0, 0, 1}), {0, 0, -1});
    ExpectNear(projection.MultiplyPoint({0, 0, 100}), {0, 0, 1});
    ExpectNear(projection.MultiplyPoint({0, 10, 10}), {0, 1, projection.MultiplyPoint({0, 10, 10}).z});
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedSoAndAllAreListedByDepth)
{
    Camera& first = MakeCamera();
    Camera& second = MakeCamera();
    Camera& third = MakeCamera();
    first.SetDepth(5);
    second.SetDepth(-1);
    EXPECT_EQ(Camera::Main(), nullptr);
    third.GetGameObject().SetTag(std::string(Camera::MAIN_CAMERA_TAG));
    second.GetGameObject().SetTag(std::string(Camera::MAIN_CAMERA_TAG));
    // The third camera was tagged before the second, so the order of tagging does not decide.
    EXPECT_EQ(Camera::Main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &third);
    // The disabled camera is left out, and the third comes before the first, whose depth of 5 is
    // higher, although it was created later.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&third, &first}));
}

} // namespace
