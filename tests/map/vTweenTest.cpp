/*
 * Checks how vTween turns a position from 0 to 1 into a point on the curve through its control
 * points. The first and last control points only shape the ends: n points give n - 3 segments, and
 * the curve starts at the second point and stops at the last but one.
 */
#include "map/vTween.h"

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTestSupport.h"

namespace {

using engine::Vector3;
using vorlApp::core::vTween;

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class vTweenTest : public enginetest::RuntimeTest {};

TEST_F(vTweenTest, APathRunsThroughItsInnerPointsAndRefusesPositionsOutsideZeroToOne)
{
    vTween& path = engine::GameObject::Create("Path").AddComponent<vTween>();
    path.controlPoints = {{-1, 0, 0}, {0, 0, 0}, {2, 0, 2}, {3, 0, 2}};
    ExpectNear(path.PointAt(0), {0, 0, 0});
    ExpectNear(path.PointAt(1), {2, 0, 2});
    ExpectNear(path.PointAt(0.5f), vTween::OneCR(0.5f, {-1, 0, 0}, {0, 0, 0}, {2, 0, 2}, {3, 0, 2}));
    // The literal point pins the curve itself, as the line above only compares PointAt with OneCR.
    ExpectNear(path.PointAt(0.5f), {1, 0, 1});

    // Six points, three segments: 0.5 is the middle of segment 1, between points 2 and 3.
    path.controlPoints = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 1}, {4, 0, 1}, {5, 0, 1}};
    ExpectNear(path.PointAt(0.5f), vTween::OneCR(0.5f, {1, 0, 0}, {2, 0, 0}, {3, 0, 1}, {4, 0, 1}));
    ExpectNear(path.PointAt(1), {4, 0, 1});

    // 1.0001 shows that even a slight overshoot throws instead of being clamped to 1.
    for (float outside : {1.0001f, -0.1f}) {
        try {
            path.PointAt(outside);
            ADD_FAILURE() << outside << " was taken";
        } catch (const vorlApp::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("[0, 1]"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("at = "), std::string::npos) << e.what();
        }
    }
}

} // namespace
