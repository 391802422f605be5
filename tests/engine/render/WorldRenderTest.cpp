/*
 * Builds small scenes of cameras, meshes, lights and sprites, renders them in software and
 * compares single pixels with colours worked out by hand. Pixel() draws a new frame and reads one
 * pixel; calls to backend.GetPixel after it read that same frame, so a change to the scene shows
 * up only after the next Pixel() or RenderFrame(). With the default 60 degree view on 80 x 60
 * pixels, one unit at distance 10 covers about 5.2 pixels, which is where most of the sampled
 * columns come from.
 */
#include "engine/render/Light.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldGeometry.h"
#include "engine/render/WorldTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::MeshBuilder;
using engine::Vector3;

constexpr Color32 BLACK{0, 0, 0, 255};
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};

class WorldRenderTest : public rendertest::WorldTest {
protected:
    ~WorldRenderTest() override
    {
        // Quality level and ambient light are static settings, so a test that changed them would
        // otherwise shift the colours of the tests that run after it.
        engine::QualitySettings::SetQualityLevel(engine::QualitySettings::HIGHEST);
        engine::RenderSettings::SetAmbientLight(engine::RenderSettings::DEFAULT_AMBIENT);
    }

    Color32 Pixel(int x, int y)
    {
        backend.RenderFrame();
        return backend.GetPixel(x, y);
    }

    engine::OffscreenRenderBackend backend{WIDTH, HEIGHT};
};

TEST_F(WorldRenderTest, NearerTrianglesCoverFartherOnesWhateverTheOrderTheyCameIn)
{
    MakeCamera();
    // Registered nearest first: only sorting puts the far box behind.
    MakeMesh("near", MeshBuilder::Box({2, 2, 2}), {0, 0, 8}, Color::RED);
    // Its front face is at z = 11 and reaches 4 units to each side, about 19 pixels, so it spans
    // columns 21 to 59. The near box, with its front at z = 7, spans about 33 to 47.
    MakeMesh("far", MeshBuilder::Box({8, 2, 2}), {0, 0, 12}, Color::BLUE);
    EXPECT_EQ(Pixel(40, 30), RED);
    // Column 24 lies beyond the near box but still on the far one.
    EXPECT_EQ(backend.GetPixel(24, 30), BLUE);
    EXPECT_EQ(backend.GetPixel(40, 5), BLACK);
}

TEST_F(WorldRenderTest, LightsShadeLitSurfacesByTheirAngleAndIntensity)
{
    // The expected greys are fractions of 255: ambient alone gives 0.2 * 255 = 51, and with the
    // sun head-on (0.2 + 0.4) * 255 = 153.
    engine::RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1});
    MakeCamera();
    MakeMesh("lit", MeshBuilder::Quad({20, 20}), {0, 0, 10}, Color::WHITE, engine::Shading::Lit);
    EXPECT_EQ(Pixel(40, 30), (Color32{51, 51, 51, 255})) << "ambient only";

    auto& sun = GameObject::Create("Sun");
    auto& light = sun.AddComponent<engine::Light>(engine::LightType::Directional, 0.4f);
    // Shining along +z onto the quad's front, which faces -z.
    EXPECT_EQ(Pixel(40, 30), (Color32{153, 153, 153, 255}));
    // Turned by 60 degrees the sun counts with cos 60 = 0.5, so the grey is (0.2 + 0.4 * 0.5) *
    // 255 = 102.
    sun.GetTransform().SetEulerAngles({0, 60, 0});
    EXPECT_EQ(Pixel(40, 30), (Color32{102, 102, 102, 255})) << "at 60 degrees half the light";
    light.SetEnabled(false);
    EXPECT_EQ(Pixel(40, 30), (Color32{51, 51, 51, 255}));

    auto& lamp = GameObject::Create("Lamp");
    // The lamp hangs 5 units in front of the quad, so a range of 30 reaches it, while with a range
    // of 5 nothing arrives even at the nearest point.
    lamp.GetTransform().SetPosition({0, 0, 5});
    auto& point = lamp.AddComponent<engine::Light>(engine::LightType::Point, 1.0f);
    point.SetRange(30);
    EXPECT_GT(Pixel(40, 30).r, 51 + 10);
    point.SetRange(5);
    EXPECT_EQ(Pixel(40, 30).r, 51) << "out of its range";
    point.SetRange(30);
    // The range goes back to 30 first, so that the quality level is the one thing that can darken
    // the quad here.
    engine::QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(Pixel(40, 30), (Color32{51, 51, 51, 255})) << "the lowest quality leaves point lights out";
}

TEST_F(WorldRenderTest, TheCullingMaskHidesLayersAndBackFacesAreDroppedUnlessBothSidesAreDrawn)
{
    engine::LayerMask::SetLayerName(9, "hideable");
    auto& camera = MakeCamera();
    auto& quad = MakeMesh("quad", MeshBuilder::Quad({20, 20}), {0, 0, 10}, Color::GREEN);
    quad.SetLayer(9);
    EXPECT_EQ(Pixel(40, 30), GREEN);
    // Clears the bit of layer 9 and leaves the others, so the camera goes on drawing everything
    // else.
    camera.SetCullingMask(camera.CullingMask() & ~engine::LayerMask::GetMask("hideable"));
    EXPECT_EQ(Pixel(40, 30), BLACK);
    camera.SetCullingMask(engine::LayerMask::EVERYTHING);

    quad.GetTransform().SetEulerAngles({0, 180, 0});
    EXPECT_EQ(Pixel(40, 30), BLACK) << "seen from behind";
    // MakeMesh gives each object a material of its own, so changing the shared material here
    // affects this quad alone.
    quad.GetComponent<engine::MeshRenderer>()->SharedMaterial()->SetCulling(engine::FaceCulling::None);
    EXPECT_EQ(Pixel(40, 30), GREEN);
}

TEST_F(WorldRenderTest, CamerasDrawInDepthOrderEachIntoItsViewport)
{
    auto& back = MakeCamera();
    back.SetBackgroundColor(Color::BLUE);
    // This camera stands 100 units behind the other and has the box 10 units ahead of it. The box
    // is behind the back camera, which therefore draws plain background.
    auto& front = MakeCamera({0, 0, -100});
    front.SetDepth(1);
    front.SetClearFlags(engine::CameraClear::Nothing);
    // The right half of the frame, columns 40 to 79, so the middle of this camera's picture falls
    // on column 60.
    front.SetViewportRect({0.5f, 0, 0.5f, 1});
    MakeMesh("seen by the front camera only", MeshBuilder::Box({1, 1, 1}), {0, 0, -90}, Color::RED);
    // With depth 2 the blue camera draws after the one of depth 1 and its clear wipes the box
    // away; with depth 0 it draws first and the box stays.
    back.SetDepth(2);
    EXPECT_EQ(Pixel(60, 30), BLUE) << "the deeper camera draws last, over the other";
    back.SetDepth(0);
    EXPECT_EQ(Pixel(60, 30), RED);
    EXPECT_EQ(backend.GetPixel(20, 30), BLUE);
    // Column 75 is inside the front camera's viewport but off the box. Since that camera clears
    // nothing, the blue drawn earlier shows through.
    EXPECT_EQ(backend.GetPixel(75, 5), BLUE) << "the front camera leaves its background";
}

TEST_F(WorldRenderTest, GroundReachingBehindTheCameraIsClippedAtTheNearPlane)
{
    // Above a large ground, looking slightly down: the ground runs under and behind the camera.
    MakeCamera({0, 2, 0}, {10, 0, 0});
    MakeMesh("ground", MeshBuilder::Plane({200, 200}, 8, 8), {0, 0, 0}, Color::GREEN);
    backend.RenderFrame();
    // The horizon is near row 21; below it no pixel may show through between the cut triangles.
    int gaps = 0;
    // Starting three rows below the horizon keeps the ground's ragged far edge out of the count.
    for (int y = 24; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            gaps += backend.GetPixel(x, y) == GREEN ? 0 : 1;
    EXPECT_EQ(gaps, 0);
    for (int x : {0, 40, 79})
        EXPECT_EQ(backend.GetPixel(x, 0), BLACK) << x;
    for (const auto& batch : backend.LastFrame().Batches())
        for (const auto& vertex : batch.vertices) {
            // Clipping may leave vertices outside the frame, but not further than the guard band
            // around it; the 0.01 allows for float rounding.
            EXPECT_GE(vertex.x, -engine::WorldGeometry::GUARD_PIXELS - 0.01f);
            EXPECT_LE(vertex.x, WIDTH + engine::WorldGeometry::GUARD_PIXELS + 0.01f);
            EXPECT_GE(vertex.y, -engine::WorldGeometry::GUARD_PIXELS - 0.01f);
            EXPECT_LE(vertex.y, HEIGHT + engine::WorldGeometry::GUARD_PIXELS + 0.01f);
        }
}

TEST_F(WorldRenderTest, TrianglesCutAtTheViewsEdgesLeaveNoCracksBetweenThem)
{
    // A full-size frame: rounding to whole pixels shows cracks there that small frames hide.
    engine::OffscreenRenderBackend large(1280, 720);
    // The middle row looks 35 degrees down and meets the ground 14 / tan 35 = 20 units ahead, at z
    // = 2. The lower half of the frame therefore sees nothing but ground, well inside its edges at
    // 30, and a pixel of another colour is a crack.
    MakeCamera({0, 14, -18}, {35, 0, 0}, 40);
    MakeMesh("ground", MeshBuilder::Plane({60, 60}, 12, 12), {0, 0, 0}, Color::GREEN);
    large.RenderFrame();
    int gaps = 0;
    for (int y = 360; y < 720; ++y)
        for (int x = 0; x < 1280; ++x)
            gaps += large.GetPixel(x, y) == GREEN ? 0 : 1;
    EXPECT_EQ(gaps, 0);
}

TEST_F(WorldRenderTest, TextureOffsetAndScaleRepeatThePicture)
{
    MakeCamera({0, 0, 0}, {}, 90);
    // Left half red, right half green; the quad fills the view's middle 40 pixels across. (The
    // software renderer stretches a picture's first to last texel over a triangle, so a picture
    // of a few texels would not show its halves where they are.)
    auto picture = std::make_shared<engine::Bitmap>(16, 1, RED);
    for (int x = 8; x < 16; ++x)
        picture->SetPixel(x, 0, GREEN);
    auto& quad = MakeMesh("picture", MeshBuilder::Quad({10 * 4.0f / 3, 10}), {0, 0, 10}, Color::WHITE);
    auto& material = *quad.GetComponent<engine::MeshRenderer>()->SharedMaterial();
    material.SetMainTexture(picture);
    // The quad covers columns 20 to 60, so column 25 reads the picture at about 0.14 of its width
    // and column 55 at about 0.89.
    EXPECT_EQ(Pixel(25, 30), RED);
    EXPECT_EQ(backend.GetPixel(55, 30), GREEN);

    // Half a picture further, column 25 reads about 0.64, which is green, and column 55 about
    // 1.39, which wraps round to 0.39 and is red.
    material.SetMainTextureOffset({0.5f, 0});
    EXPECT_EQ(Pixel(25, 30), GREEN);
    EXPECT_EQ(backend.GetPixel(55, 30), RED);

    material.SetMainTextureOffset({0, 0});
    material.SetMainTextureScale({2, 1});
    // At scale 2 the picture repeats every 20 columns and changes colour every 10, so the samples
    // are taken 10 columns apart.
    EXPECT_EQ(Pixel(22, 30), RED);
    EXPECT_EQ(backend.GetPixel(32, 30), GREEN);
    EXPECT_EQ(backend.GetPixel(42, 30), RED);
    EXPECT_EQ(backend.GetPixel(52, 30), GREEN);
    for (const auto& batch : backend.LastFrame().Batches())
        for (const auto& vertex : batch.vertices) {
            // The repeats must reach the backend as separate pieces, each with coordinates inside
            // one copy of the picture, because it is not handed any coordinate outside 0 to 1.
            EXPECT_GE(vertex.u, 0);
            EXPECT_LE(vertex.u, 1);
        }
}

TEST_F(WorldRenderTest, APropertyBlockTintsOneRendererOfASharedMaterial)
{
    MakeCamera();
    auto shared = std::make_shared<engine::Material>("shared", Color::WHITE);
    shared->SetShading(engine::Shading::Unlit);
    auto& left = MakeMesh("left", MeshBuilder::Box({2, 2, 2}), {-3, 0, 10}, Color::WHITE);
    auto& right = MakeMesh("right", MeshBuilder::Box({2, 2, 2}), {3, 0, 10}, Color::WHITE);
    left.GetComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
    right.GetComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
    engine::MaterialPropertyBlock block;
    block.SetColor(engine::Shader::PropertyToID("_Color"), Color::BLUE);
    // The block belongs to the renderer and not to the material, so the right box, which uses the
    // same material, has to stay white.
    left.GetComponent<engine::MeshRenderer>()->SetPropertyBlock(block);
    EXPECT_EQ(Pixel(40 - 17, 30), BLUE);
    EXPECT_EQ(backend.GetPixel(40 + 17, 30), (Color32{255, 255, 255, 255}));

    // The renderer's own copy leaves the shared one alone.
    right.GetComponent<engine::MeshRenderer>()->GetMaterial().SetColor(Color::RED);
    // GetMaterial() gives this renderer a copy of the shared material on first use, so the red
    // reaches the right box and not the material that both started with.
    EXPECT_EQ(Pixel(40 + 17, 30), RED);
    EXPECT_EQ(shared->GetColor(), Color::WHITE);
}

TEST_F(WorldRenderTest, ABillboardSpriteFacesTheCameraWhateverItsObjectsTurn)
{
    MakeCamera();
    auto picture = std::make_shared<engine::Bitmap>(4, 4, GREEN);
    auto& object = GameObject::Create("label");
    object.GetTransform().SetPosition({0, 0, 10});
    object.GetTransform().SetEulerAngles({0, 90, 0});
    auto sprite = engine::Sprite::Whole("label", picture);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(sprite);
    // 4 pixels at 100 per unit: far too small; scale it to 4 x 4 units.
    object.GetTransform().SetLocalScale({100, 100, 1});
    EXPECT_EQ(Pixel(40, 30), BLACK) << "edge on";
    renderer.SetBillboard(engine::BillboardMode::FaceCamera);
    EXPECT_EQ(Pixel(40, 30), GREEN);
    // Red times green is zero in every channel: (1 * 0, 0 * 1, 0 * 0), hence black although the
    // sprite is still facing the camera.
    renderer.SetColor({1, 0, 0, 1});
    EXPECT_EQ(Pixel(40, 30), BLACK) << "the colour multiplies the picture";
}

} // namespace
