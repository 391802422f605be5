// A kept frame (only what changed drawn again) against the same frame drawn whole, pixel for pixel,
// over the changes a game's frame goes through: a town of meshes under a camera, a figure walking
// in it, and a canvas with a label, a tinted badge, a picture painted in place and a popup.

#include "../ui/UiScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using engine::Color;
using engine::Color32;
using engine::FrameDamage;
using engine::GameObject;
using engine::SdlDrawer;
using ui_test::UiScene;

// The scene both renderers draw. The raw pointers are handles on objects and components created in
// the constructor, kept so that a change can reach them; they own nothing. The bitmap is shared
// with the picture's sprite, so painting on it here alters what the sprite shows without assigning
// a new one.
struct KeptScene {
    UiScene ui{160, 120};
    engine::Camera* camera = nullptr;
    GameObject* walker = nullptr;
    engine::Text* label = nullptr;
    engine::Image* badge = nullptr;
    GameObject* popup = nullptr;
    std::shared_ptr<engine::Bitmap> painted = std::make_shared<engine::Bitmap>(4, 4, Color32{40, 40, 200, 255});

    KeptScene()
    {
        auto& cameraObject = GameObject::Create("Camera");
        cameraObject.GetTransform().SetPosition({0, 6, -9});
        cameraObject.GetTransform().SetEulerAngles({35, 0, 0});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetBackgroundColor(Color(0.2f, 0.3f, 0.5f));
        Piece("Ground", engine::MeshBuilder::Plane({16, 16}, 4, 4), Color(0.4f, 0.6f, 0.3f), {0, 0, 0});
        // The houses stand at x = -4.5, -1.5, 1.5 and 4.5. Their y of 0.6 is half their height,
        // which puts their base on the ground; the walker's 0.5 does the same for its height of 1.
        for (int i = 0; i < 4; ++i)
            Piece("House", engine::MeshBuilder::Box({1.5f, 1.2f, 1.5f}), Color(0.8f, 0.75f, 0.6f),
                  {static_cast<float>(i) * 3 - 4.5f, 0.6f, 2});
        walker = &Piece("Walker", engine::MeshBuilder::Box({0.4f, 1, 0.4f}), Color(0.9f, 0.2f, 0.2f), {-3, 0.5f, 0});

        label = &UiScene::Element("Label", ui.canvas->GetGameObject(), 4, 96, 90, 20).GetGameObject().AddComponent<engine::Text>();
        label->SetFontSize(14);
        label->SetText("Gold 1,200");
        badge = &ui.Box("Badge", 130, 96, 24, 20, Color(1, 0.8f, 0.1f));
        auto& picture = ui.Box("Picture", 130, 4, 24, 24);
        picture.SetSprite(engine::Sprite::Whole("painted", painted));
        popup = &ui.Box("Popup", 40, 30, 70, 50, Color(0.95f, 0.95f, 0.9f)).GetGameObject();
        auto& popupText = UiScene::Element("Text", *popup, 4, 4, 62, 40).GetGameObject().AddComponent<engine::Text>();
        popupText.SetFontSize(12);
        popupText.SetText("Level up!");
        popupText.SetColor(Color(0.1f, 0.1f, 0.1f));
        // Hidden only after its text is set up, so that the later change has nothing to do but
        // switch it on: a whole group appearing at once over the town.
        popup->SetActive(false);
    }

    // Each piece gets a material of its own, so no two pieces share a colour through a common
    // object.
    GameObject& Piece(const std::string& name, std::shared_ptr<engine::Mesh> mesh, Color color, engine::Vector3 at)
    {
        auto& object = GameObject::Create(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::MeshFilter>(std::move(mesh));
        object.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>(name, color));
        return object;
    }
};

// Where the two frames differ: "" when nowhere, else the first pixel and how many.
std::string Differences(const engine::OffscreenRenderBackend& kept, const engine::OffscreenRenderBackend& whole)
{
    // Checked first because the loops take their bounds from the kept frame and read the same
    // coordinates from the other; after a resize the two could disagree.
    if (kept.Width() != whole.Width() || kept.Height() != whole.Height())
        return "the frames differ in size";
    int count = 0;
    std::string first;
    for (int y = 0; y < kept.Height(); ++y)
        for (int x = 0; x < kept.Width(); ++x) {
            const Color32 a = kept.GetPixel(x, y);
            const Color32 b = whole.GetPixel(x, y);
            if (a == b)
                continue;
            // The count rises for each differing pixel, but only the first, scanning row by row,
            // is spelled out, so a large difference still gives a short message.
            if (count++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): kept " + std::to_string(a.r) + "," + std::to_string(a.g)
                    + "," + std::to_string(a.b) + ", whole " + std::to_string(b.r) + "," + std::to_string(b.g) + "," + std::to_string(b.b);
        }
    return count == 0 ? "" : std::to_string(count) + " pixels differ, first at " + first;
}

// One kept renderer lives through the whole series, while its rival is made anew for each frame,
// so anything stale in the kept one shows as a difference.
TEST(KeptFrame, ShowsEveryChangeAsTheFrameDrawnWholeDoes)
{
    KeptScene scene;
    engine::OffscreenRenderBackend kept(160, 120);
    // The frame drawn whole by a drawer that has kept nothing, not even its textures.
    std::unique_ptr<engine::OffscreenRenderBackend> whole;
    // The scene is stepped once and then drawn twice, so both renderers see the same moment of a
    // running fade. Constructing a backend also sets the screen size, so the new one takes the
    // current size; a fixed 160 x 120 would undo the resize.
    auto frame = [&] {
        scene.ui.Step();
        kept.RenderFrame();
        whole = std::make_unique<engine::OffscreenRenderBackend>(engine::Screen::Width(), engine::Screen::Height());
        whole->SetKeeping(SdlDrawer::Keeping::WholeFrames);
        whole->RenderFrame();
    };
    frame();
    // Fills the kept frame and stops the test if the two already differ, since later comparisons
    // would then say nothing about the changes.
    ASSERT_EQ(Differences(kept, *whole), "");

    struct Change {
        const char* name;
        std::function<void()> make;
        // How much of the kept frame is drawn again.
        FrameDamage::Extent drawn;
    };
    // The order matters, as each change builds on the state the earlier ones left. The second fade
    // step changes nothing itself and relies on the 0.5 second fade still running, and the popup
    // must be open before it can be closed. The text after the resize shows that drawing returns
    // to parts once a whole frame has been drawn again.
    const Change changes[] = {
        {"nothing", [] {}, FrameDamage::Extent::None},
        {"a text", [&] { scene.label->SetText("Gold 12,500"); }, FrameDamage::Extent::Parts},
        {"a tint", [&] { scene.badge->SetColor(Color(0.2f, 0.9f, 0.3f)); }, FrameDamage::Extent::Parts},
        {"a tint fading in", [&] { scene.badge->CrossFadeColor(Color(1, 0, 0), 0.5f, true, true); }, FrameDamage::Extent::Parts},
        {"the same fade further on", [] {}, FrameDamage::Extent::Parts},
        {"a walking figure", [&] { scene.walker->GetTransform().SetPosition({-2.6f, 0.5f, 0.3f}); }, FrameDamage::Extent::Parts},
        {"a figure walking behind a house",
            [&] { scene.walker->GetTransform().SetPosition({-1.5f, 0.5f, 3.2f}); }, FrameDamage::Extent::Parts},
        {"a popup", [&] { scene.popup->SetActive(true); }, FrameDamage::Extent::Parts},
        {"a picture painted in place",
            [&] {
                scene.painted->SetPixel(1, 1, Color32{250, 250, 250, 255});
                // The image still holds the same bitmap object, so Touch is what tells the
                // renderer that its pixels are new.
                scene.painted->Touch();
            },
            FrameDamage::Extent::Parts},
        {"the popup closed", [&] { scene.popup->SetActive(false); }, FrameDamage::Extent::Parts},
        {"a moved camera", [&] { scene.camera->GetTransform().SetPosition({0.5f, 6, -9}); }, FrameDamage::Extent::Whole},
        {"a resize", [] { engine::Screen::SetSize(200, 100); }, FrameDamage::Extent::Whole},
        {"a text after the resize", [&] { scene.label->SetText("Gold 3"); }, FrameDamage::Extent::Parts},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make();
        frame();
        EXPECT_EQ(Differences(kept, *whole), "");
        // Both checks are needed: equal pixels alone would pass if everything were drawn again
        // each time, and the extent alone would pass with stale pixels on show.
        EXPECT_EQ(kept.LastExtent(), change.drawn);
    }
}

} // namespace
