/*
 * Checks three small battle widgets by the colour and text they end up showing: the row of defence
 * icons, the cell for what remained of a unit type, and the ratio cell of the damage matrix. Each
 * test builds its widgets under a new stretched holder. The two cell tests set the cell's image
 * and label fields by hand before the first call. They then feed one cell several cases in a row,
 * so a colour or a hidden label left over from the case before would fail the next one.
 */
#include "BattleFixture.h"

#include "battle/DamageMatrixIcon.h"
#include "battle/RemainingUnit.h"
#include "ui/widgets/UnitImage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Widgets.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

namespace widgets = scene::ui::widgets;
using ::battle::DamageMatrixIcon;
using ::battle::RemainingUnit;

class UnitIconsTest : public worldtest::PageTest {
protected:
    engine::GameObject& Holder() { return widgets::Rect("Holder", engine::GameObject::Create("Canvas"), widgets::Place::Stretch()); }
};

TEST_F(UnitIconsTest, TheDefenceRowIsSolidForTheOpponentsTypesAndCountsThem)
{
    engine::Prefab icon("Icon", [](engine::GameObject& root) { widgets::AddImage(root, "white"); });
    auto icons = scene::ui::UnitImage::AddDefenseUnits(Holder(), icon);
    ASSERT_EQ(icons.size(), 6u);
    // The result is the total, 3 + 0. A type listed with 0 must look just like one that isn't
    // listed: faded to 0.2.
    EXPECT_EQ(scene::ui::UnitImage::SetAvailability(icons, {{"gunner", 3}, {"sniper", 0}}), 3);
    // The list holds weak references, so each is checked for null before its type is read.
    for (const auto& weak : icons) {
        scene::ui::UnitImage* unit = weak.Get();
        ASSERT_NE(unit, nullptr);
        EXPECT_FLOAT_EQ(unit->GetComponent<engine::Image>()->GetColor().a, unit->Type() == "gunner" ? 1.0f : 0.2f) << unit->Type();
    }
}

TEST_F(UnitIconsTest, AReportCellReadsWhatWasLeftInItsColour)
{
    auto& object = Holder();
    auto& cell = object.AddComponent<RemainingUnit>();
    cell.unitIcon = &widgets::AddImage(object, "white");
    cell.unitNumbers = &widgets::Label(object, "", 18);
    struct Case {
        int initial, remaining;
        engine::Color color;
        const char* numbers;
    };
    // Null numbers mean the label is hidden. The first case hides it, so the second also shows
    // that SetData turns it on again.
    const Case cases[] = {
        {0, 0, RemainingUnit::naColor, nullptr},
        {5, 0, RemainingUnit::killedColor, "0/5"},
        {1200, 1100, RemainingUnit::survivedColor, "1,100/1,200"},
    };
    for (const Case& c : cases) {
        cell.SetData("trooper", c.initial, c.remaining);
        EXPECT_EQ(cell.unitIcon->GetColor(), c.color);
        EXPECT_EQ(cell.unitNumbers->GetGameObject().ActiveSelf(), c.numbers != nullptr);
        if (c.numbers) {
            EXPECT_EQ(cell.unitNumbers->GetText(), c.numbers);
        }
    }
}

TEST_F(UnitIconsTest, TheMatrixColoursEachRatioWithinTheirSpread)
{
    auto& object = Holder();
    auto& cell = object.AddComponent<DamageMatrixIcon>();
    cell.unitIcon = &widgets::AddImage(object, "white");
    cell.ratioText = &widgets::Label(object, "", 18);
    // Ratios 0.5, 1, 2 and 4: min 0.5, max 4.
    struct Case {
        float ratio;
        engine::Color color;
        const char* text;
    };
    // Above 1 the colour runs from yellow to green as (ratio - 1) / (max - 1): for 2 that is 1 /
    // 3, so red is 2 / 3 and green stays 1. The two ends of the spread get full red and full
    // green.
    const Case cases[] = {
        {2, engine::Color::Lerp({1, 1, 0, 1}, {0, 1, 0, 1}, 1.0f / 3), "2 : 1"},
        {0.5f, {1, 0, 0, 1}, "1 : 2"},
        {1, engine::Color::WHITE, "1 : 1"},
        {4, {0, 1, 0, 1}, "4 : 1"},
    };
    for (const Case& c : cases) {
        cell.SetRatio(c.ratio, 0.5f, 4);
        EXPECT_EQ(cell.ratioText->GetText(), c.text);
        EXPECT_NEAR(cell.unitIcon->GetColor().r, c.color.r, 1e-4f) << c.ratio;
        EXPECT_NEAR(cell.unitIcon->GetColor().g, c.color.g, 1e-4f) << c.ratio;
    }
    // Halves go to the even neighbour; the culture writes the decimal.
    EXPECT_EQ(DamageMatrixIcon::OneDecimal(1.25), "1.2");
    // 1.25 lies between 1.2 and 1.3 and goes down to the even 2; 1.35 goes up to the even 4.
    EXPECT_EQ(DamageMatrixIcon::OneDecimal(1.35), "1.4");
    // No power to compare: a white dash.
    cell.SetMissing();
    EXPECT_EQ(cell.ratioText->GetText(), "\u2013");
    // The cell was green from the last ratio, 4, so SetMissing has to reset the colour as well as
    // the text.
    EXPECT_EQ(cell.unitIcon->GetColor(), engine::Color::WHITE);
}

} // namespace
} // namespace battletest
