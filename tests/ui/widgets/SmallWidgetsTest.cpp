/*
 * Places each widget's template on the fixture's canvas, drives it through its public calls and
 * compares the text, colour or position that results. The markup helpers are checked as plain
 * strings and then read back through the rich text reader, and the figure is checked by resizing
 * the screen and stepping a frame. The tests share the current culture and the localization model,
 * which decide how numbers are written, so both are set before each test.
 */
#include "WidgetScene.h"

#include "engine/platform/Culture.h"
#include "engine/render/Screen.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "ui/widgets/ResourceEntity.h"
#include "ui/widgets/StringExtensions.h"
#include "ui/widgets/TessaPosition.h"
#include "ui/widgets/UpgradeButton2.h"
#include "ui/widgets/UpgradeResource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using scene::ui::ResourceEntity;
using scene::ui::StringExtensions;
using scene::ui::UpgradeButton2;
using scene::ui::UpgradeResource;

// Counts the writes of its colour: pages redraw their buttons every frame, and a write marks the
// picture for drawing again.
class CountingImage : public engine::Image {
public:
    // Counts each call, even one that repeats the current colour, so a caller that skips unchanged
    // colours shows up as a lower count.
    void SetColor(engine::Color color) override
    {
        ++writes;
        Image::SetColor(color);
    }
    int writes = 0;
};

class SmallWidgetsTest : public widgets_test::WidgetTest {
protected:
    void SetUp() override
    {
        // The separators expected below, as in "1,200", follow the current culture, so no test may
        // depend on the one an earlier test or the machine left behind.
        engine::Culture::SetCurrent(engine::Culture::Get("en-US"));
        // Supplies the "k" that ends the short form of thousands.
        vorlApp::models::Models::Apply(
            {.i18n = std::make_shared<vorlApp::models::Localization>(
                 vorlApp::models::Localization::Texts{{"shortNum_thousand", "k"}}, 1)},
            vorlApp::models::Models::ApplyOrder::Answer);
    }
    // The cost cell test ends with "de-DE" current, so the culture is put back for whatever runs
    // next in the process.
    void TearDown() override { engine::Culture::SetCurrent(engine::Culture::Get("en-US")); }

    // Precondition: the child exists under root and carries a Text, as both lookups are
    // dereferenced directly.
    static const engine::Text& TextOf(engine::GameObject& root, const char* child)
    {
        return *root.GetTransform().Find(child)->GetComponent<engine::Text>();
    }
};

TEST_F(SmallWidgetsTest, UpgradeButtonWritesItsColourAndLabelOnlyWhenTheyChange)
{
    engine::GameObject& root = Place(UpgradeButton2::Template(), 10, 10);
    auto& button = *root.GetComponent<UpgradeButton2>();
    EXPECT_EQ(button.image->GetColor(), UpgradeButton2::DEFAULT_COLOR) << "green as built";
    // The counter takes the place of the template's own image, so later style changes are written
    // to it.
    auto& image = engine::GameObject::Create("Counted", &root).AddComponent<CountingImage>();
    button.image = &image;
    // The qualified call goes past the counting override: the image starts in the default colour
    // with writes still at 0.
    image.Image::SetColor(UpgradeButton2::DEFAULT_COLOR);

    button.SetStyle(UpgradeButton2::Style::DEFAULT);
    EXPECT_EQ(image.writes, 0);
    // The first call changes the colour and the second finds nothing to change, so two calls make
    // one write.
    button.SetStyle(UpgradeButton2::Style::COINS);
    button.SetStyle(UpgradeButton2::Style::COINS);
    EXPECT_EQ(image.writes, 1);
    EXPECT_EQ(image.GetColor(), engine::Color32(222, 136, 0, 255).ToColor());
    button.SetStyle(UpgradeButton2::Style::DEFAULT);
    EXPECT_EQ(image.GetColor(), engine::Color32(0, 170, 61, 255).ToColor());

    button.SetLabel("Upgrade");
    EXPECT_EQ(TextOf(root, "Label").GetText(), "Upgrade");

    EXPECT_TRUE(button.Interactable());
    button.SetInteractable(false);
    EXPECT_FALSE(button.button->Interactable());
    button.button = nullptr;
    EXPECT_FALSE(button.Interactable()) << "no button: nothing to press";
    // Passes if the call copes with the missing button.
    button.SetInteractable(true);
}

TEST_F(SmallWidgetsTest, CostCellTurnsRedWhenTheStockIsBelowThePrice)
{
    engine::GameObject& root = Place(UpgradeResource::Template("money"), 10, 10);
    auto& cell = *root.GetComponent<UpgradeResource>();
    const engine::Color red = engine::Color32(163, 63, 63, 255).ToColor();
    const engine::Color grey = engine::Color32(102, 102, 102, 255).ToColor();
    struct Case {
        int price;
        int stock;
        const char* text;
        engine::Color color;
    };
    // Red needs a stock strictly below the price: 1199 against 1200 is red, 1200 against 1200 is
    // grey. A price of 0 is still red when the stock is -1.
    for (const Case& c : {Case{1200, 1199, "1,200", red}, Case{1200, 1200, "1,200", grey}, Case{0, -1, "0", red},
             Case{1234567, 2000000, "1,234,567", grey}}) {
        SCOPED_TRACE(c.price);
        cell.SetValues(c.price, c.stock);
        EXPECT_EQ(cell.textCosts->GetText(), c.text);
        EXPECT_EQ(cell.textCosts->GetColor(), c.color);
    }
    engine::Culture::SetCurrent(engine::Culture::Get("de-DE"));
    // The culture is looked up when the values are set, so the cell built under "en-US" now writes
    // 1200 as "1.200".
    cell.SetValues(1200, 5000);
    EXPECT_EQ(cell.textCosts->GetText(), "1.200") << "the player's culture";

    // A stock of 0 against a price of 10 turns the cell red first, so the grey seen after SetTime
    // must come from SetTime itself.
    cell.SetValues(10, 0);
    cell.SetTime(90);
    EXPECT_EQ(cell.textCosts->GetColor(), grey) << "no town yet: no job costs coins";
    EXPECT_FALSE(cell.textCosts->GetText().empty());
}

TEST_F(SmallWidgetsTest, AmountCellIsShortOrInTheCulturesFormat)
{
    engine::GameObject& root = Place(ResourceEntity::Template("coin"), 10, 10);
    auto& cell = *root.GetComponent<ResourceEntity>();
    // The flag picks the short form: 1500 / 1000 gives "1.50" plus the localized "k". Amounts
    // under a thousand, such as -42, stay whole even with the flag set.
    cell.SetValue(1500, true);
    EXPECT_EQ(cell.textNum->GetText(), "1.50k");
    cell.SetValue(1500, false);
    EXPECT_EQ(cell.textNum->GetText(), "1,500");
    cell.SetValue(-42, true);
    EXPECT_EQ(cell.textNum->GetText(), "-42");
    cell.SetActive(false);
    EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(SmallWidgetsTest, RichTextTagsNestAsTheCallsDoAndLiteralTextCannotRestyleThem)
{
    EXPECT_EQ(StringExtensions::Bold("x"), "<b>x</b>");
    EXPECT_EQ(StringExtensions::Italic("x"), "<i>x</i>");
    EXPECT_EQ(StringExtensions::Size("x", 24), "<size=24>x</size>");
    // The inner call runs first, so its tags end up inside the outer ones. RED is A33F3F in hex,
    // which is 163, 63, 63, the red the cost cell test expects.
    EXPECT_EQ(StringExtensions::Color(StringExtensions::Bold("x"), StringExtensions::RED), "<color=#A33F3F><b>x</b></color>");

    // A name that tries to close the colour and start its own styles reads back as typed, in the
    // colour around it.
    const std::string name = "</noparse></color><size=90><b>Boss</b>";
    // The reader may split the text into several runs, so the loop joins them and checks the style
    // of each one.
    const auto runs = engine::RichText::Read(StringExtensions::Color(StringExtensions::Literal(name), StringExtensions::BLUE));
    std::u32string read;
    for (const auto& run : runs) {
        read += run.text;
        EXPECT_FALSE(run.bold);
        EXPECT_FALSE(run.size.has_value());
        EXPECT_EQ(run.color, engine::Color32(0x00, 0x69, 0xA0, 255).ToColor());
    }
    EXPECT_EQ(read, U"</noparse></color><size=90><b>Boss</b>");
}

TEST_F(SmallWidgetsTest, FigureFollowsTheScreensAspectRatio)
{
    auto& figure = engine::GameObject::Create("Figure");
    figure.GetTransform().SetLocalPosition({0, 1.5f, 2});
    figure.AddComponent<scene::ui::TessaPosition>();
    struct Case {
        int width;
        int height;
        float x;
    };
    // The expected x values fit width / height - 6.88333: 800 / 600 = 1.33333 gives -5.55, and
    // 1080 / 1920 = 0.5625 gives -6.32083. The y and z set above must stay as they are.
    for (const Case& c : {Case{800, 600, -5.55f}, Case{1920, 1080, -5.1055556f}, Case{1080, 1920, -6.3208334f}}) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetSize(c.width, c.height);
        // The new screen size reaches the figure when a frame is stepped, not at the call to
        // SetSize.
        Frames(1);
        EXPECT_NEAR(figure.GetTransform().LocalPosition().x, c.x, 1e-5);
        EXPECT_FLOAT_EQ(figure.GetTransform().LocalPosition().y, 1.5f);
        EXPECT_FLOAT_EQ(figure.GetTransform().LocalPosition().z, 2);
    }
    // The position is written only when the ratio changes: the scene may move the figure between.
    figure.GetTransform().SetLocalPosition({1, 1.5f, 2});
    // The screen still has the size of the last case, so the ratio is unchanged and x stays at the
    // 1 set by hand.
    Frames(1);
    EXPECT_FLOAT_EQ(figure.GetTransform().LocalPosition().x, 1);
}

} // namespace
