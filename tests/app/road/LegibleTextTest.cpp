// Every text a player can be shown stands out from what is drawn under it, at two window sizes.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "TextContrast.h"
#include "UiTour.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScene.h"

namespace roadtest {
namespace {

// Contrast is checked in three stages: the ratio and its threshold on known colours, the search
// for weak texts on a small canvas with known answers, and then that same search over the screens
// of the game. The search takes the list of drawn graphics together with a rendering that leaves
// the texts out, so each text is compared with the pixels behind it and not with its own glyphs.
// Both must show the same state of the scene at the same size.
TEST(TextContrast, RatiosFollowTheRelativeLuminanceOfBothColours)
{
    struct Case {
        engine::Color32 a;
        engine::Color32 b;
        double ratio;
    };
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21, in either order, and equal colours give
    // 1, the lowest ratio. The other values are rounded to two decimals, hence the tolerance of
    // 0.01.
    const Case cases[] = {
        {{255, 255, 255}, {0, 0, 0}, 21.0},
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{118, 118, 118}, {255, 255, 255}, 4.54},
        {{255, 255, 255}, {244, 236, 216}, 1.18},
        {{0, 170, 61}, {255, 255, 255}, 3.08},
        {{90, 90, 90}, {90, 90, 90}, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
    // The limit for large text includes 24 itself; just below it the stricter 4.5 holds.
    EXPECT_EQ(RequiredContrast(23.9), 4.5);
    EXPECT_EQ(RequiredContrast(24), 3.0);
}

// Texts over a pale panel: which of them the check names, and how.
TEST(TextContrast, TextsThatDoNotStandOutFromThePixelsUnderThemAreNamedByTheirPath)
{
    // Scene, backend and the Drawn call below share 400 by 240, so that a text's place matches the
    // pixels under it.
    ui_test::UiScene scene(400, 240);
    engine::OffscreenRenderBackend backend(400, 240);
    // In bytes this colour is 244, 236, 216, the background expected further down as #F4ECD8.
    auto& panel = ui_test::UiScene::Box("Panel", scene.canvas->GetGameObject(), 0, 0, 400, 240, engine::Color(0.957f, 0.925f, 0.847f));
    auto text = [&](const char* name, float y, const char* content, int size, engine::Color colour) -> engine::Text& {
        auto& label = ui_test::UiScene::Element(name, panel.GetGameObject(), 10, y, 380, 36).GetGameObject().AddComponent<engine::Text>();
        label.SetText(content);
        label.SetFontSize(size);
        label.SetColor(colour);
        return label;
    };
    text("White", 200, "Main building", 26, engine::Color::WHITE);
    text("Ink", 160, "Main building", 18, engine::Color(0.18f, 0.165f, 0.14f));
    // #8A6A3A on the panel is about 4.2:1: enough for a large text, too little for a small one.
    text("LargeWood", 120, "Level 3", 26, engine::Color(0.541f, 0.416f, 0.227f));
    text("SmallWood", 80, "Level 3", 18, engine::Color(0.541f, 0.416f, 0.227f));
    // The ink around the tag is dark enough, so only the run recoloured white is reported, as
    // "500" without its markup.
    text("Tagged", 40, "Costs <color=#FFFFFF>500</color>", 18, engine::Color(0.18f, 0.165f, 0.14f));
    // Seen through a canvas group's alpha, ink comes out too light; dimmed to half or less it is
    // what is not available, as is the caption of a control that takes no input.
    text("Faded", 0, "Faded a little", 18, engine::Color(0.18f, 0.165f, 0.14f))
        .GetGameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.6f);
    // It overlaps "Faded", which does no harm because texts are left out of the rendering used as
    // background.
    text("Locked", 0, "Locked", 18, engine::Color(0.18f, 0.165f, 0.14f))
        .GetGameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.4f);
    auto& disabled = ui_test::UiScene::Element("Disabled", panel.GetGameObject(), 300, 0, 90, 36).GetGameObject();
    // The caption is a child of the button, so the state of the control above it has to count.
    // White on this panel would otherwise be reported, as "White" is.
    disabled.AddComponent<engine::Button>().SetInteractable(false);
    auto& caption = ui_test::UiScene::Element("Caption", disabled, 0, 0, 90, 36).GetGameObject().AddComponent<engine::Text>();
    caption.SetText("Save");
    caption.SetColor(engine::Color::WHITE);
    scene.Step();

    const auto drawn = engine::Canvas::Drawn(400, 240);
    // Text batches are recognised by the address of their texture, so the set must be built from
    // the same drawn list that is searched later.
    std::set<const engine::Bitmap*> texts;
    for (const auto& graphic : drawn)
        if (dynamic_cast<const engine::Text*>(graphic.graphic))
            texts.insert(graphic.texture.get());
    backend.RenderFrameWithout([&](const engine::DrawBatch& batch) { return texts.contains(batch.texture.get()); });

    std::vector<std::pair<std::string, std::string>> named;
    for (const IllegibleText& found : IllegibleTexts(panel.GetGameObject(), drawn, backend))
        named.emplace_back(found.path, found.text);
    // The order matters too: it follows the order in which the texts were added. "Ink",
    // "LargeWood", "Locked" and the caption must be absent.
    EXPECT_EQ(named, (std::vector<std::pair<std::string, std::string>>{
                         {"Panel/White", "Main building"}, {"Panel/SmallWood", "Level 3"}, {"Panel/Tagged", "500"},
                         {"Panel/Faded", "Faded a little"}}));

    const auto white = IllegibleTexts(panel.GetGameObject(), drawn, backend).front();
    EXPECT_EQ(white.background, (engine::Color32{244, 236, 216, 255}));
    // At size 26 the text counts as large, so the limit quoted is 3.0 and not 4.5.
    EXPECT_EQ(white.Describe(), "Panel/White \"Main building\": #FFFFFF on #F4ECD8 is 1.18:1, needs 3.0:1");
    // Texts of another root are left to its own look.
    EXPECT_TRUE(IllegibleTexts(scene.canvas->GetGameObject().GetChild(0).GetChild(1), drawn, backend).empty());
}

class LegibleTextTest : public UiTourTest {};

TEST_F(LegibleTextTest, EveryTextOfEverythingAPlayerIsShownStandsOutFromWhatIsUnderIt)
{
    StartOnFixtureWorld();
    std::vector<std::string> offenders;
    // Counts the screens visited at both sizes together; a tour that showed nothing would
    // otherwise pass with no offenders.
    int looks = 0;
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 576}}) {
        // Width and height are copied by name because structured bindings cannot be captured
        // directly before C++20.
        Tour(width, height, [&, width = width, height = height](const Shown& shown) {
            ++looks;
            for (const IllegibleText& text : IllegibleTexts(shown.root, shown.frame.Graphics(), shown.frame.WithoutTexts()))
                offenders.push_back(fmt::format("{} at {}x{}: {}", shown.name, width, height, text.Describe()));
        });
    }
    EXPECT_GT(looks, 20);
    // Offenders are gathered over the whole tour and reported at once, one per line, so a single
    // run shows them all.
    std::string list;
    for (const std::string& offender : offenders)
        list += "\n  " + offender;
    EXPECT_TRUE(offenders.empty()) << offenders.size() << " texts do not stand out enough from what is under them:" << list;
}

} // namespace
} // namespace roadtest
