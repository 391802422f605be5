/*
 * Checks how anchors, pivot, size delta and anchored position turn into screen rectangles, and how
 * a canvas and its scaler map units to pixels. Expected values are worked out by hand in screen
 * coordinates with the origin at the lower left. The placement tests run on a canvas of one unit
 * per pixel, so units and pixels agree there; the scaler tests change that ratio on purpose.
 * Rectangles are read right after a setter without a frame between, while changes to the screen or
 * the scaler need UpdateCanvas or Step first.
 */
#include "UiScene.h"

#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using ui_test::UiScene;

// Compares the four edges separately, so a failure tells which edge is off; the tolerance leaves
// room for float rounding through the transforms.
void ExpectScreenRect(const RectTransform& rect, float xMin, float yMin, float xMax, float yMax)
{
    const Rect r = rect.ScreenRect();
    EXPECT_NEAR(r.XMin(), xMin, 1e-3f);
    EXPECT_NEAR(r.YMin(), yMin, 1e-3f);
    EXPECT_NEAR(r.XMax(), xMax, 1e-3f);
    EXPECT_NEAR(r.YMax(), yMax, 1e-3f);
}

TEST(RectLayout, AnchorsPivotSizeAndPositionPlaceTheRectangleInItsParent)
{
    // One placement and the screen rectangle it must give. A place function sets only what differs
    // from a new RectTransform: the centred case sets just a size, so its 20 by 10 lies around the
    // parent's middle (150, 90).
    struct Case {
        const char* name;
        std::function<void(RectTransform&)> place;
        Rect screen;
    };
    // The parent covers (50, 40)-(250, 140) on the screen.
    const Case cases[] = {
        {"centred", [](RectTransform& r) { r.SetSizeDelta({20, 10}); }, Rect::MinMaxRect(140, 85, 160, 95)},
        {"stretched, inset by a negative size",
         [](RectTransform& r) {
             // With the anchors on opposite corners the size delta is added to the parent's size:
             // 200 - 20 = 180 by 100 - 10 = 90, which leaves 10 at the sides and 5 above and
             // below.
             r.SetAnchors({0, 0}, {1, 1});
             r.SetSizeDelta({-20, -10});
         },
         Rect::MinMaxRect(60, 45, 240, 135)},
        {"top-left corner, pivot at the corner",
         [](RectTransform& r) {
             // The anchor point is the parent's top-left corner (50, 140). The offset moves the
             // pivot to (55, 135), and the rectangle hangs right and down from there.
             r.SetAnchors({0, 1}, {0, 1});
             r.SetPivot({0, 1});
             r.SetSizeDelta({30, 20});
             r.SetAnchoredPosition({5, -5});
         },
         Rect::MinMaxRect(55, 115, 85, 135)},
        {"right edge, stretched vertically",
         [](RectTransform& r) {
             // The axes differ: x has a single anchor, so 40 is the width itself, while y is
             // stretched, so 0 means the parent's full height. The right edge is 250 - 10 = 240.
             r.SetAnchors({1, 0}, {1, 1});
             r.SetPivot({1, 0.5f});
             r.SetSizeDelta({40, 0});
             r.SetAnchoredPosition({-10, 0});
         },
         Rect::MinMaxRect(200, 40, 240, 140)},
        {"corner offsets",
         [](RectTransform& r) {
             // The offsets are measured from the anchor corners, so the lower left is (50 + 10, 40
             // + 5) and the upper right (250 - 30, 140 - 15).
             r.SetAnchors({0, 0}, {1, 1});
             r.SetOffsetMin({10, 5});
             r.SetOffsetMax({-30, -15});
         },
         Rect::MinMaxRect(60, 45, 220, 125)},
        {"inset from two edges",
         [](RectTransform& r) {
             // Each call fixes one axis and must leave the other alone. From the top: 140 - 10 =
             // 130 down to 100; from the left: 50 + 20 = 70 to 120.
             r.SetInsetAndSizeFromParentEdge(engine::RectEdge::Top, 10, 30);
             r.SetInsetAndSizeFromParentEdge(engine::RectEdge::Left, 20, 50);
         },
         Rect::MinMaxRect(70, 100, 120, 130)},
        {"scaled about the pivot",
         [](RectTransform& r) {
             r.SetAnchors({0, 0}, {0, 0});
             r.SetPivot({0, 0});
             r.SetSizeDelta({10, 10});
             r.SetAnchoredPosition({0, 0});
             // The scale works outwards from the pivot at (50, 40), so that corner stays and 10 by
             // 10 covers 20 by 20.
             r.SetLocalScale({2, 2, 1});
         },
         Rect::MinMaxRect(50, 40, 70, 60)},
        {"rotated a quarter turn about the pivot",
         [](RectTransform& r) {
             r.SetAnchors({0, 0}, {0, 0});
             r.SetPivot({0, 0});
             r.SetSizeDelta({20, 10});
             r.SetAnchoredPosition({0, 0});
             // A positive angle turns counterclockwise: the 20 long side points up from the pivot
             // at (50, 40) and the 10 high side points left, hence 40 to 50 across and 40 to 60
             // up.
             r.SetLocalEulerAngles({0, 0, 90});
         },
         Rect::MinMaxRect(40, 40, 50, 60)},
    };
    // Every case gets a new scene, so no setting carries over from the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene scene;
        RectTransform& parent = scene.Element("parent", 50, 40, 200, 100);
        auto& child = engine::GameObject::Create("child", &parent.GetGameObject()).AddComponent<RectTransform>();
        c.place(child);
        ExpectScreenRect(child, c.screen.XMin(), c.screen.YMin(), c.screen.XMax(), c.screen.YMax());
        EXPECT_TRUE(child.ContainsScreenPoint(c.screen.Center()));
        // One pixel beyond the right edge at mid height is outside, which checks the hit area
        // against the same rectangle as the edges.
        EXPECT_FALSE(child.ContainsScreenPoint({c.screen.XMax() + 1, c.screen.Center().y}));
    }
}

TEST(RectLayout, AParentThatResizesKeepsItsChildrenAnchoredAndStretched)
{
    UiScene scene;
    RectTransform& parent = scene.Element("parent", 0, 0, 200, 100);
    auto& corner = engine::GameObject::Create("corner", &parent.GetGameObject()).AddComponent<RectTransform>();
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({20, 20});
    corner.SetAnchoredPosition({-5, -5});
    auto& fill = engine::GameObject::Create("fill", &parent.GetGameObject()).AddComponent<RectTransform>();
    fill.SetAnchors({0, 0}, {1, 1});
    fill.SetSizeDelta({-10, -10});
    auto& grandchild = engine::GameObject::Create("grandchild", &fill.GetGameObject()).AddComponent<RectTransform>();
    grandchild.SetAnchors({0, 0}, {0.5f, 1});
    grandchild.SetSizeDelta({0, 0});

    // Only the parent changes; the children are read again without being touched.
    parent.SetSizeDelta({400, 300});
    // The corner's pivot is 5 in from the new corner (400, 300), so it ends at (395, 295).
    ExpectScreenRect(corner, 375, 275, 395, 295);
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-5, -5));
    ExpectScreenRect(fill, 5, 5, 395, 295);
    // The change reaches the second level: the fill is now 390 wide, and its left half runs from 5
    // to 200.
    ExpectScreenRect(grandchild, 5, 5, 200, 295);

    // Moving under another parent keeps the anchored position, or with the world position kept the
    // pivot's place; the size follows the anchors in the new parent either way.
    RectTransform& other = scene.Element("other", 100, 100, 50, 50);
    // The anchor is now the corner (150, 150) of the other element; the kept offset of -5 puts the
    // pivot at (145, 145).
    corner.SetParent(&other, false);
    ExpectScreenRect(corner, 125, 125, 145, 145);
    // The pivot was at (200, 150), the middle of the fill, and stays there. The size is computed
    // anew from the smaller parent as 50 - 10 = 40, so the rectangle reaches 20 to each side.
    fill.SetParent(&other, true);
    ExpectScreenRect(fill, 180, 130, 220, 170);
}

TEST(RectLayout, ChildrenMadeBeforeTheirParentBecameALayoutRectangleFollowIt)
{
    UiScene scene;
    // A plain object at first, without a RectTransform, so the child has no layout rectangle to be
    // anchored in yet.
    auto& parent = engine::GameObject::Create("parent", &scene.canvas->GetGameObject());
    auto& child = engine::GameObject::Create("child", &parent).AddComponent<RectTransform>();
    child.SetAnchors({1, 1}, {1, 1});
    child.SetSizeDelta({10, 10});
    // The child's anchors and size were set before this, and must take effect against the new
    // rectangle without being set again. Its corner is (200 + 50, 150 + 50).
    auto& rect = parent.AddComponent<RectTransform>();
    rect.SetSizeDelta({100, 100});
    // The parent is centred on the 400x300 canvas; the child's centre is on its top-right corner.
    ExpectScreenRect(child, 245, 195, 255, 205);
}

TEST(RectLayout, TheScalerFitsTheReferenceResolutionToTheScreen)
{
    // A screen size with scaler settings and the canvas scale they must give.
    struct Case {
        int width;
        int height;
        engine::CanvasScaler::ScreenMatchMode mode;
        float match;
        float scale;
    };
    using Mode = engine::CanvasScaler::ScreenMatchMode;
    // The reference resolution is left at its default, 1280 by 720 by these numbers. A match of
    // 0.5 takes the geometric mean of the two ratios: 1280x1440 gives sqrt(1 * 2) = 1.41421. For
    // 1920x720 the ratios are 1.5 and 1; Expand takes the smaller and Shrink the larger.
    const Case cases[] = {
        {1280, 720, Mode::MatchWidthOrHeight, 0.5f, 1},      {2560, 1440, Mode::MatchWidthOrHeight, 0.5f, 2},
        {1280, 1440, Mode::MatchWidthOrHeight, 0.5f, 1.41421f}, {1920, 1080, Mode::MatchWidthOrHeight, 0, 1.5f},
        {1920, 720, Mode::MatchWidthOrHeight, 1, 1},         {1920, 720, Mode::Expand, 0.5f, 1},
        {1920, 720, Mode::Shrink, 0.5f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        UiScene scene(c.width, c.height);
        auto& scaler = scene.canvas->GetGameObject().AddComponent<engine::CanvasScaler>();
        scaler.SetScreenMatchMode(c.mode);
        scaler.SetMatchWidthOrHeight(c.match);
        // The scaler was added after the scene first updated the canvas, so another update is
        // needed for its settings to count.
        scene.canvas->UpdateCanvas();
        EXPECT_NEAR(scene.canvas->ScaleFactor(), c.scale, 1e-4f);
        // Canvas units times scale gives pixels again, so a larger scale means a smaller canvas:
        // 1280 / 1.41421 is about 905 units.
        EXPECT_NEAR(scene.Root().Size().x * c.scale, static_cast<float>(c.width), 1e-2f);
        // The top-right corner of the canvas is the top-right corner of the screen.
        auto& corner = engine::GameObject::Create("corner", &scene.canvas->GetGameObject()).AddComponent<RectTransform>();
        corner.SetAnchors({1, 1}, {1, 1});
        // With no size of its own, the element's position is exactly the anchor point.
        corner.SetSizeDelta({0, 0});
        EXPECT_NEAR(corner.ScreenPosition().x, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(corner.ScreenPosition().y, static_cast<float>(c.height), 1e-2f);
    }
}

TEST(RectLayout, ARootCanvasFollowsTheScreenSize)
{
    UiScene scene(400, 300);
    auto& scaler = scene.canvas->GetGameObject().AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution({400, 300});
    auto& stretched = engine::GameObject::Create("full", &scene.canvas->GetGameObject()).AddComponent<RectTransform>();
    stretched.SetAnchors({0, 0}, {1, 1});
    stretched.SetSizeDelta({0, 0});
    // The screen changes after the canvas was set up, and the frame that follows has to notice it.
    engine::Screen::SetSize(800, 600);
    scene.Step();
    EXPECT_NEAR(scene.canvas->ScaleFactor(), 2, 1e-5f);
    ExpectScreenRect(stretched, 0, 0, 800, 600);
    // Sizes stay in canvas units: the element covers 800 by 600 pixels but is still 400 by 300
    // units at scale 2.
    EXPECT_EQ(stretched.Size(), Vector2(400, 300));
}

TEST(RectLayout, ARootCanvasBelowATurnedObjectStaysUprightOnTheScreen)
{
    UiScene scene(400, 300);
    auto& turned = engine::GameObject::Create("Field");
    // Nearly a half turn about the vertical axis. If the canvas inherited it, the plate would come
    // out mirrored and slightly narrowed.
    turned.GetTransform().SetRotation(engine::Quaternion::Euler(0, 169, 0));
    auto& labels = engine::GameObject::Create("Labels", &turned);
    auto& canvas = labels.AddComponent<engine::Canvas>();
    RectTransform& plate = UiScene::Element("Plate", labels, 10, 20, 64, 28);
    // This canvas is not the scene's own, so it is updated by itself.
    canvas.UpdateCanvas();
    // 10 + 64 = 74 and 20 + 28 = 48: the plate lies as if its canvas had no parent.
    ExpectScreenRect(plate, 10, 20, 74, 48);
}

} // namespace
