/*
 * Checks the layout groups and the content size fitter by building small trees in a UiScene and
 * reading back the rectangles they end up with. Settings go in first, then a layout pass runs,
 * either through a frame with Step or at once through LayoutRebuilder::Rebuild, and only then are
 * sizes and edges read. A later change needs another pass before its effect is checked. Top and
 * Left turn screen rectangles into distances from the parent's upper-left corner, so the expected
 * numbers read like a drawing of the layout.
 */
#include "UiScene.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::LayoutElement;
using engine::RectTransform;
using ui_test::UiScene;

// The child keeps the default anchors and size, so whatever place it has after a pass came from
// the layout group.
RectTransform& Child(RectTransform& parent, const char* name)
{
    return GameObject::Create(name, &parent.GetGameObject()).AddComponent<RectTransform>();
}

// Top edge of a child below its parent's top edge, and its left edge from the parent's left.
float Top(const RectTransform& parent, const RectTransform& child)
{
    // Screen y grows upwards, so the parent's top minus the child's top is positive for a child
    // further down.
    return parent.ScreenRect().YMax() - child.ScreenRect().YMax();
}
float Left(const RectTransform& parent, const RectTransform& child)
{
    return child.ScreenRect().XMin() - parent.ScreenRect().XMin();
}

TEST(LayoutGroups, AColumnStacksItsRowsAndItsFitterGrowsWithThem)
{
    UiScene scene;
    // The height of 10 only has to differ from the result: the fitter replaces it with 118.
    RectTransform& list = scene.Element("list", 0, 0, 200, 10);
    list.SetAnchors({0, 1}, {0, 1});
    // With anchors and pivot at the top-left corner, the list grows downwards and its top edge
    // stays put.
    list.SetPivot({0, 1});
    list.SetAnchoredPosition({0, 0});
    auto& column = list.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    // 5 on the left and right, 10 above and below: rows become 200 - 5 - 5 = 190 wide and the
    // first starts 10 below the top.
    column.SetPadding({5, 5, 10, 10});
    column.SetSpacing(4);
    column.SetChildForceExpandHeight(false);
    list.GetGameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* rows[3];
    const float heights[3] = {20, 30, 40};
    for (int i = 0; i < 3; ++i) {
        rows[i] = &Child(list, "row");
        rows[i]->GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(heights[i]);
    }
    // A row that is switched off leaves no gap; one that asks to be left out is not moved.
    Child(list, "hidden").GetGameObject().SetActive(false);
    auto& badge = Child(list, "badge");
    // The badge stays a child of the list but counts neither towards the fitted height nor as a
    // row, so its 7 by 7 size has to survive the pass.
    badge.GetGameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    badge.SetSizeDelta({7, 7});

    scene.Step();
    EXPECT_FLOAT_EQ(list.Size().y, 10 + 20 + 4 + 30 + 4 + 40 + 10);
    EXPECT_FLOAT_EQ(Top(list, *rows[0]), 10);
    // Each row starts where the one before ends plus the spacing: 10 + 20 + 4 = 34, then 34 + 30 +
    // 4 = 68.
    EXPECT_FLOAT_EQ(Top(list, *rows[1]), 34);
    EXPECT_FLOAT_EQ(Top(list, *rows[2]), 68);
    EXPECT_FLOAT_EQ(rows[1]->Size().x, 190);
    EXPECT_FLOAT_EQ(Left(list, *rows[1]), 5);
    EXPECT_EQ(badge.Size(), engine::Vector2(7, 7));

    // Switching off a row takes away its height and one gap, so the total goes from 118 to 94 and
    // the second row moves up to the top padding.
    rows[0]->GetGameObject().SetActive(false);
    scene.Step();
    EXPECT_FLOAT_EQ(Top(list, *rows[1]), 10);
    EXPECT_FLOAT_EQ(list.Size().y, 10 + 30 + 4 + 40 + 10);
}

TEST(LayoutGroups, ARowSharesWhatIsLeftByFlexibleSize)
{
    UiScene scene;
    RectTransform& bar = scene.Element("bar", 0, 0, 400, 50);
    auto& row = bar.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    // Without forced expansion a cell gets surplus width only through its own flexible width, so
    // the first cell, with 0, stays at its preferred 100.
    row.SetChildForceExpandWidth(false);
    RectTransform* cells[3];
    for (int i = 0; i < 3; ++i) {
        cells[i] = &Child(bar, "cell");
        auto& element = cells[i]->GetGameObject().AddComponent<LayoutElement>();
        element.SetMinWidth(50);
        element.SetPreferredWidth(100);
        // The weights are 0, 1 and 2. The preferred widths use 300 of 400, and the 100 left over
        // is split in thirds: nothing, 33.3 and 66.7.
        element.SetFlexibleWidth(static_cast<float>(i));
    }
    engine::LayoutRebuilder::Rebuild(bar);
    EXPECT_NEAR(cells[0]->Size().x, 100, 1e-3f);
    EXPECT_NEAR(cells[1]->Size().x, 100 + 100.0f / 3, 1e-3f);
    EXPECT_NEAR(cells[2]->Size().x, 100 + 200.0f / 3, 1e-3f);
    // The third cell starts after the first two: 100 + 133.3 = 233.3, with no spacing or padding
    // set.
    EXPECT_NEAR(Left(bar, *cells[2]), 200 + 100.0f / 3, 1e-3f);
    // No height was asked for, yet the cell fills the bar's 50.
    EXPECT_FLOAT_EQ(cells[0]->Size().y, 50);

    // Squeezed below the preferred sizes, children shrink towards their minimum together.
    bar.SetSizeDelta({225, 50});
    // The minimums add up to 150 and the preferred widths to 300, so 225 is halfway between them
    // and each cell gets 50 + 0.5 * (100 - 50) = 75. Flexible widths play no part when there is no
    // surplus.
    engine::LayoutRebuilder::Rebuild(bar);
    EXPECT_NEAR(cells[0]->Size().x, 75, 1e-3f);
    EXPECT_NEAR(cells[2]->Size().x, 75, 1e-3f);
}

TEST(LayoutGroups, AGridFillsRowsFromItsStartCorner)
{
    UiScene scene;
    RectTransform& page = scene.Element("page", 0, 0, 400, 10);
    auto& grid = page.GetGameObject().AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({50, 50});
    grid.SetSpacing({10, 10});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    page.GetGameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* items[7];
    for (auto*& item : items)
        item = &Child(page, "item");
    engine::LayoutRebuilder::Rebuild(page);
    // Seven items in three columns need three rows: 3 * 50 + 2 * 10 = 170.
    EXPECT_FLOAT_EQ(page.Size().y, 170);
    // Item 4 is in the second column of the second row, one cell and one gap (60) from both edges.
    // Item 6 opens the third row at 2 * 60 = 120.
    EXPECT_FLOAT_EQ(Left(page, *items[4]), 60);
    EXPECT_FLOAT_EQ(Top(page, *items[4]), 60);
    EXPECT_FLOAT_EQ(Top(page, *items[6]), 120);
    EXPECT_EQ(items[6]->Size(), engine::Vector2(50, 50));

    grid.SetStartCorner(engine::GridLayoutGroup::Corner::UpperRight);
    engine::LayoutRebuilder::Rebuild(page);
    // Starting at the right puts the first item in the third column, 2 * 60 = 120 from the left.
    // The block of columns itself stays at the page's left edge; against the right edge of the 400
    // wide page it would be 350.
    EXPECT_FLOAT_EQ(Left(page, *items[0]), 120);
}

TEST(LayoutGroups, ATextFitterTakesTheTextsPreferredSize)
{
    UiScene scene;
    RectTransform& label = scene.Element("label", 0, 0, 10, 10);
    auto& text = label.GetGameObject().AddComponent<engine::Text>();
    text.SetText("Some words and more words");
    text.SetFontSize(18);
    auto& fitter = label.GetGameObject().AddComponent<engine::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scene.Step();
    // Measured after the step, so that the settings are those of the fitted rectangle and not of
    // the 10 by 10 one it started with.
    const float width = engine::TextRenderer::PreferredWidth(text.GetText(), text.Settings());
    // Guards the comparison below, which would also hold if both widths were 0.
    EXPECT_GT(width, 0);
    EXPECT_FLOAT_EQ(label.Size().x, width);
    // The height is asked with the width the fitter set.
    EXPECT_FLOAT_EQ(label.Size().y, engine::TextRenderer::PreferredHeight(text.GetText(), text.Settings()));
}

} // namespace
