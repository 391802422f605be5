/*
 * Pins the engine's maths types to results worked out by hand: vectors, quaternions, matrices,
 * planes, boxes, rectangles and colours. Each test builds its own values and shares no state, so
 * order does not matter. Vector results mostly go through one tolerant comparison, while rotations
 * are compared as rotations, because a quaternion and its negation turn things the same way.
 * Together the expected values fix the conventions that callers rely on: y is up, angles are in
 * degrees, and blends stop at their endpoints unless marked unclamped.
 */
#include "engine/scene/Bounds.h"
#include "engine/scene/Color.h"
#include "engine/scene/Mathf.h"
#include "engine/scene/Matrix4x4.h"
#include "engine/scene/Plane.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Rect.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace engine;

// Non-fatal, so a mismatch is recorded and the rest of the test still runs. The failure is
// reported at the line in this helper, which is why both vectors are printed.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_TRUE(Vector3::Approximately(actual, expected, tolerance))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

TEST(Quaternion, EulerFollowsZThenXThenY)
{
    // Left-handed, y up: a quarter turn about up takes forward to the right; pitching by +90
    // looks down.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::FORWARD, Vector3::RIGHT);
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::FORWARD, Vector3::DOWN);
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::RIGHT, Vector3::UP);

    // A product applies its rightmost factor first: roll by -70, then pitch by 25, then yaw by 40.
    // Swapping factors gives another rotation.
    Quaternion composed = Quaternion::AngleAxis(40, Vector3::UP) * Quaternion::AngleAxis(25, Vector3::RIGHT) *
                          Quaternion::AngleAxis(-70, Vector3::FORWARD);
    EXPECT_TRUE(Quaternion::SameRotation(Quaternion::Euler(25, 40, -70), composed));
}

TEST(Quaternion, EulerAnglesRoundTrip)
{
    // Angles already in the canonical ranges come back as given; every other rotation comes back
    // as an equivalent triple.
    const Vector3 canonical[] = {{0, 0, 0}, {30, 45, 60}, {10, 350, 5}, {80, 120, 300}, {300, 200, 100}, {45, 0, 180}};
    for (Vector3 angles : canonical) {
        Vector3 back = Quaternion::Euler(angles).EulerAngles();
        ExpectNear(back, angles, 0.02f);
    }
    // These lie outside the canonical ranges or at a pole. For example {720, 400, -400} is the
    // same rotation as {0, 40, 320}.
    const Vector3 any[] = {{90, 30, 0}, {-90, 10, 20}, {270, 0, 45}, {135, 45, 10}, {-30, -60, -90},
                           {720, 400, -400}, {89.99f, 1, 2}, {180, 180, 180}};
    for (Vector3 angles : any) {
        Quaternion q = Quaternion::Euler(angles);
        Vector3 back = q.EulerAngles();
        for (float v : {back.x, back.y, back.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
        // Compares rotations and not triples, since one rotation has several: {135, 45, 10} equals
        // {45, 225, 190}.
        EXPECT_TRUE(Quaternion::SameRotation(Quaternion::Euler(back), q)) << angles.x << " " << angles.y << " " << angles.z;
    }
    // At the pole the whole turn about the vertical is given to y.
    ExpectNear(Quaternion::Euler(90, 30, 0).EulerAngles(), {90, 30, 0}, 0.05f);
}

TEST(Quaternion, InverseLookRotationAndAngleAxis)
{
    Quaternion q = Quaternion::Euler(12, 34, 56);
    EXPECT_TRUE(Quaternion::SameRotation(q * Quaternion::Inverse(q), Quaternion::IDENTITY));
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3});

    // A direction halfway between forward and right is a yaw of 45 degrees, so the up axis must
    // stay put.
    Quaternion look = Quaternion::LookRotation({1, 0, 1});
    ExpectNear(look * Vector3::FORWARD, Vector3(1, 0, 1).Normalized());
    ExpectNear(look * Vector3::UP, Vector3::UP);
    // A zero vector gives no direction to face, and the answer is the identity instead of NaNs.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::ZERO), Quaternion::IDENTITY);
    // Looking straight up leaves an upward hint unable to settle the roll, so just the forward
    // axis is checked.
    ExpectNear(Quaternion::LookRotation(Vector3::UP) * Vector3::FORWARD, Vector3::UP);

    float angle;
    Vector3 axis;
    // The axis has length 2. It must come back with length 1 and leave the angle at 75.
    Quaternion::AngleAxis(75, {0, 0, 2}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75, 1e-3);
    ExpectNear(axis, Vector3::FORWARD);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::IDENTITY, Quaternion::Euler(0, 90, 0)), 90, 1e-3);
}

TEST(Quaternion, SlerpAndLerpHitTheirEndpointsAndTakeTheShortArc)
{
    Quaternion a = Quaternion::Euler(0, 10, 0);
    Quaternion b = Quaternion::Euler(0, 100, 0);
    EXPECT_TRUE(Quaternion::SameRotation(Quaternion::Slerp(a, b, 0), a));
    EXPECT_TRUE(Quaternion::SameRotation(Quaternion::Slerp(a, b, 1), b));
    // Halfway from 10 to 100 degrees is 55.
    EXPECT_TRUE(Quaternion::SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 55, 0)));
    EXPECT_TRUE(Quaternion::SameRotation(Quaternion::Slerp(a, b, 7), b)); // clamped
    EXPECT_TRUE(Quaternion::SameRotation(Quaternion::Lerp(a, b, 1), b));
    // -b is the same rotation; the blend must not go the long way round.
    Quaternion negated(-b.x, -b.y, -b.z, -b.w);
    EXPECT_TRUE(Quaternion::SameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 55, 0)));
    // The last argument is a limit in degrees, not a fraction: 10 + 30 = 40.
    EXPECT_TRUE(Quaternion::SameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 40, 0)));
}

TEST(Vector3, InterpolationEndpointsAndEdgeCases)
{
    Vector3 a(2, 0, 0), b(0, 0, 4);
    ExpectNear(Vector3::Slerp(a, b, 0), a);
    ExpectNear(Vector3::Slerp(a, b, 1), b);
    // Slerp blends length and direction separately: the length goes from 2 to 4 by way of 3, and
    // the right angle is halved to 45 degrees.
    Vector3 mid = Vector3::Slerp(a, b, 0.5f);
    EXPECT_NEAR(mid.Magnitude(), 3, 1e-4);
    EXPECT_NEAR(Vector3::Angle(mid, a), 45, 1e-3);
    // Opposite directions turn through some perpendicular instead of collapsing to zero.
    Vector3 half = Vector3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    EXPECT_NEAR(half.Magnitude(), 1, 1e-4);
    EXPECT_NEAR(half.x, 0, 1e-4);
    // Nlerp blends in a straight line to (1, 0, 2) and then normalises, so the lengths of the
    // inputs are lost.
    ExpectNear(Vector3::Nlerp(a, b, 0.5f), Vector3(1, 0, 2).Normalized());
    ExpectNear(Vector3::Lerp(a, b, 2), b);
    // Going twice the way from a to b: x is 2 + 2 * (0 - 2) = -2 and z is 0 + 2 * 4 = 8.
    ExpectNear(Vector3::LerpUnclamped(a, b, 2), {-2, 0, 8});
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 10), {3, 4, 0});
    // The distance is 5, so a step of 1 covers a fifth of it. The step of 10 above stops at the
    // target.
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 1), {0.6f, 0.8f, 0});
    EXPECT_EQ(Vector3::ZERO.Normalized(), Vector3::ZERO);
    ExpectNear(Vector3::Cross(Vector3::UP, Vector3::FORWARD), Vector3::RIGHT);
}

TEST(Mathf, ScalarHelpers)
{
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    // An empty range would divide by zero; the result is 0 even though 5 lies beyond it.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 9), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(1, 2, 5), 2.0f);
    EXPECT_EQ(Mathf::MoveTowards(1, -2, 0.5f), 0.5f);
    EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0.0f);
    // The plain difference is -340; adding a full turn gives the shorter way, +20. The sign tells
    // the direction.
    EXPECT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    EXPECT_NEAR(Mathf::Repeat(-1, 360), 359, 1e-4);
    float velocity = 0;
    float value = 0;
    // Covers 200 * 0.02 = 4 seconds. The velocity is passed by reference and must be carried from
    // call to call.
    for (int i = 0; i < 200; ++i)
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, 0.02f);
    EXPECT_NEAR(value, 10, 1e-3);
    EXPECT_LE(value, 10.0f);
}

TEST(Matrix4x4, TrsInverseAndPointMapping)
{
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0,
    // 0), then (3, 2, 3).
    ExpectNear(m.MultiplyPoint3x4(Vector3::FORWARD), {3, 2, 3});
    // A vector is scaled and turned but not moved.
    ExpectNear(m.MultiplyVector(Vector3::FORWARD), {2, 0, 0});
    ExpectNear(m.MultiplyPoint(Vector3::FORWARD), {3, 2, 3});
    Matrix4x4 inverse = m.Inverse();
    ExpectNear(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4({4, 5, 6})), {4, 5, 6});
    Matrix4x4 identity = m * inverse;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(identity.m[i][j], i == j ? 1 : 0, 1e-5);
    // Rotation and translation leave the determinant alone, so it is the product of the scales, 2
    // * 2 * 2.
    EXPECT_NEAR(m.Determinant(), 8, 1e-4);
    // Flattening y makes the determinant 0, so there is no inverse, and the zero matrix stands for
    // that.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
}

TEST(Plane, RaycastHitsParallelAndBehind)
{
    Plane ground(Vector3::UP, Vector3::ZERO);
    // Starts at a value no check expects, so a call that leaves it unwritten fails.
    float enter = -1;
    EXPECT_TRUE(ground.Raycast(Ray({0, 10, 0}, {0, -2, 0}), enter));
    // The ray's direction has length 2, yet the answer is the distance 10 and not the 5 multiples
    // of that direction.
    EXPECT_FLOAT_EQ(enter, 10);

    enter = -1;
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {1, 0, 0}), enter));
    EXPECT_EQ(enter, 0); // the ray's origin is what a caller then reads as the hit point
    EXPECT_EQ(Ray({0, 10, 0}, {1, 0, 0}).GetPoint(enter), Vector3(0, 10, 0));

    // A plane behind the ray is a miss, but the signed distance is still written. Callers must
    // test the result before using it.
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {0, 1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, -10);

    // Only the normal is scaled to length 1; the 3 is kept as given, so the origin is 0 + 3 above
    // the plane.
    Plane shifted({0, 2, 0}, 3.0f); // normalised: y = -3
    EXPECT_FLOAT_EQ(shifted.GetDistanceToPoint({0, 0, 0}), 3);
    EXPECT_TRUE(shifted.Raycast(Ray({5, 0, 5}, {0, -1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 3);
}

TEST(Bounds, ContainmentOverlapGrowthAndRays)
{
    // The second argument is the full size, not the half size, so the box spans -1 to 1 on each
    // axis.
    Bounds box({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(box.Contains({1, 1, 1}));
    EXPECT_FALSE(box.Contains({1.01f, 0, 0}));
    // The other box spans 1 to 3 in x. Sharing the face at x = 1 counts as overlap.
    EXPECT_TRUE(box.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(box.Intersects(Bounds({2.5f, 0, 0}, {0.5f, 0.5f, 0.5f})));

    box.Encapsulate(Vector3(3, 0, 0));
    ExpectNear(box.Min(), {-1, -1, -1});
    ExpectNear(box.Max(), {3, 1, 1});
    // The added box spans 4.5 to 5.5 in y, so the top rises to 5.5 and the other sides stay.
    box.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    ExpectNear(box.Max(), {3, 5.5f, 1});

    Bounds unit({0, 0, 0}, {2, 2, 2});
    float distance = -1;
    EXPECT_TRUE(unit.IntersectRay(Ray({-5, 0, 0}, {1, 0, 0}), distance));
    // From x = -5 to the near face at x = -1 is 4.
    EXPECT_FLOAT_EQ(distance, 4);
    // A ray that starts inside hits at once, with distance 0, and not at the far face.
    EXPECT_TRUE(unit.IntersectRay(Ray({0, 0, 0}, {0, 1, 0}), distance));
    EXPECT_EQ(distance, 0);
    EXPECT_FALSE(unit.IntersectRay(Ray({-5, 0, 0}, {-1, 0, 0})));
    EXPECT_FALSE(unit.IntersectRay(Ray({-5, 3, 0}, {1, 0, 0})));
}

TEST(Rect, ContainsIsHalfOpen)
{
    // Position, then size: x runs from 10 to 40 and y from 20 to 60. The low edges belong to the
    // rectangle and the high ones do not, so neighbouring rectangles share no point.
    Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_TRUE(r.Contains({39.9f, 59.9f}));
    EXPECT_FALSE(r.Contains({40, 30}));
    EXPECT_FALSE(r.Contains({20, 60}));
    EXPECT_EQ(r.Center(), Vector2(25, 40));
    EXPECT_TRUE(r.Overlaps(Rect(39, 59, 5, 5)));
    // Touching at x = 40 is no overlap, unlike the boxes of Bounds.
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 5, 5)));
}

TEST(Color, ParsesHtmlColoursAndRejectsTheRest)
{
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    // Six digits give an alpha of 1 and eight carry their own: 80 in hex is 128 of 255. A missing
    // hash, five or seven digits, or a letter outside hex is refused.
    const Case cases[] = {
        {"#00AA3D", Color(0, 170 / 255.0f, 61 / 255.0f, 1)},
        {"#c35f5f", Color(195 / 255.0f, 95 / 255.0f, 95 / 255.0f, 1)},
        {"#01ADEF80", Color(1 / 255.0f, 173 / 255.0f, 239 / 255.0f, 128 / 255.0f)},
        {"00AA3D", std::nullopt},
        {"#00AA3", std::nullopt},
        {"#00AA3D0", std::nullopt},
        {"#GG0000", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
    };
    for (const auto& c : cases) {
        auto parsed = Color::ParseHtmlString(c.text);
        // Fatal, because the comparison below dereferences both optionals.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(*parsed, *c.expected) << c.text;
        }
    }
    EXPECT_EQ(Color::Lerp(Color::BLACK, Color::WHITE, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // The factor 3 is clamped to 1, and alpha is blended along with the colour.
    EXPECT_EQ(Color::Lerp(Color::CLEAR, Color::BLACK, 3), Color::BLACK);
}

} // namespace
