/*
 * Checks a long list drawn with eight reused rows: a row that leaves one end moves to the other
 * and is bound to a new index. The fixture gives the list an Owner that supplies the data size and
 * records the index last bound to each row. A test places the content by hand, runs a frame and
 * reads back indexes, positions and the ring's offset. The ring follows the content during the
 * frame, so every move needs one before its result is read.
 */
#include "WidgetScene.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/IInfiniteScrollSetup.h"
#include "ui/widgets/InfiniteScroll.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using engine::RectTransform;
using scene::ui::IInfiniteScrollSetup;
using scene::ui::InfiniteScroll;

// An owner as the pages write one: it hides rows bound outside its data.
class Owner : public engine::Component, public IInfiniteScrollSetup {
public:
    int count = 100;
    // Holds one entry per row, overwritten at each bind, so after a wrap it tells what the row
    // stands for now.
    std::map<const RectTransform*, int> bound;
    int binds = 0;
    int setups = 0;

    // The size is given from inside the setup call, so a changed `count` reaches the list only
    // when the setup runs again, as Refresh makes it do.
    void OnPostSetupItems(InfiniteScroll& infiniteScroll) override
    {
        ++setups;
        infiniteScroll.SetSize(count);
    }
    void OnUpdateItem(int index, RectTransform& row) override
    {
        ++binds;
        bound[&row] = index;
        row.GetGameObject().SetActive(index >= 0 && index < count);
    }
};

class InfiniteScrollTest : public widgets_test::WidgetTest {
protected:
    // Eight rows of 50 in a view of 400 by 300.
    InfiniteScroll& Make(int count)
    {
        const engine::Prefab row("Row", [](engine::GameObject& root) { root.AddComponent<RectTransform>(); });
        engine::GameObject& root = Place(InfiniteScroll::Template(row, 8, 50), 0, 0);
        view = root.GetComponent<engine::ScrollRect>();
        view->SetInertia(false);
        auto& scroll = *root.GetComponentInChildren<InfiniteScroll>(true);
        owner = &scroll.GetGameObject().AddComponent<Owner>();
        // The count has to be set before the frame below, in which the list first asks its owner
        // for the size.
        owner->count = count;
        Frames(1);
        return scroll;
    }

    // The content moved up by `offset` (negative: pulled down past the top), for one frame.
    void ScrollTo(InfiniteScroll& scroll, float offset)
    {
        Content(scroll).SetAnchoredPosition({0, offset});
        Frames(1);
    }
    static RectTransform& Content(InfiniteScroll& scroll) { return *scroll.GetGameObject().GetComponent<RectTransform>(); }
    static RectTransform& Row(InfiniteScroll& scroll, std::size_t i) { return *scroll.Rows().at(i).Get(); }
    int Index(InfiniteScroll& scroll, std::size_t i) const { return owner->bound.at(&Row(scroll, i)); }
    static float Y(InfiniteScroll& scroll, std::size_t i) { return Row(scroll, i).AnchoredPosition().y; }

    engine::ScrollRect* view = nullptr;
    Owner* owner = nullptr;
};

TEST_F(InfiniteScrollTest, RowsWrapAroundInBothDirectionsAndAreNeverMadeOrDestroyed)
{
    InfiniteScroll& scroll = Make(100);
    ASSERT_EQ(scroll.Rows().size(), 8u);
    EXPECT_FLOAT_EQ(scroll.RowPitch(), -50);
    EXPECT_FLOAT_EQ(Content(scroll).SizeDelta().y, 5000);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(Index(scroll, i), static_cast<int>(i));
        EXPECT_FLOAT_EQ(Y(scroll, i), -50.0f * static_cast<float>(i));
    }
    std::vector<const RectTransform*> rows;
    for (const auto& row : scroll.Rows())
        rows.push_back(row.Get());

    ScrollTo(scroll, 100);
    EXPECT_EQ(Index(scroll, 0), 0) << "two rows of lead first";
    ScrollTo(scroll, 101);
    // A row wraps down once the content passes two pitches beyond the ring's offset: from offset 0
    // that limit is 100, so 100 moves nothing and 101 sends row 0 to index 8, at y = -50 * 8 =
    // -400.
    EXPECT_EQ(Index(scroll, 0), 8);
    EXPECT_FLOAT_EQ(Y(scroll, 0), -400);
    EXPECT_EQ(Index(scroll, 1), 1);
    ScrollTo(scroll, 151);
    EXPECT_EQ(Index(scroll, 1), 9);
    EXPECT_FLOAT_EQ(Y(scroll, 1), -450);
    EXPECT_EQ(scroll.ModelOffset(), 2);

    // A jump of many rows in one frame wraps as many rows as it takes.
    ScrollTo(scroll, 1020);
    // The ring moves on while the content is past 50 * (offset + 2). At 18 that is 1000, which
    // 1020 passes; at 19 it is 1050, so it stops there.
    EXPECT_EQ(scroll.ModelOffset(), 19);
    std::vector<int> indexes;
    for (std::size_t i = 0; i < 8; ++i)
        indexes.push_back(Index(scroll, i));
    // Slot i holds the index that leaves remainder i when divided by 8, so 19 lands in slot 3 and
    // 24 to 26 fill slots 0 to 2.
    EXPECT_EQ(indexes, (std::vector<int>{24, 25, 26, 19, 20, 21, 22, 23}));

    // Back down: the ring catches up at once, the rows coming back in reading order.
    ScrollTo(scroll, 140);
    // On the way back a row returns only when the content falls below 50 * offset: 140 is under
    // 150, so the ring goes from 3 to 2, but it is not under 100. Coming from the top, 140 would
    // give 1; the gap between both limits keeps rows from flipping to and fro at a boundary.
    EXPECT_EQ(scroll.ModelOffset(), 2);
    for (std::size_t i = 0; i < 8; ++i) {
        const int index = Index(scroll, i);
        EXPECT_FLOAT_EQ(Y(scroll, i), -50.0f * static_cast<float>(index));
        EXPECT_TRUE(index >= 2 && index < 10) << index;
    }

    // Pulled down past the top: the last row of the ring comes above the first, bound to -1.
    ScrollTo(scroll, -10);
    EXPECT_EQ(scroll.ModelOffset(), -1);
    const RectTransform* above = nullptr;
    for (const auto& [row, index] : owner->bound)
        if (index == -1)
            above = row;
    ASSERT_NE(above, nullptr);
    EXPECT_FLOAT_EQ(above->AnchoredPosition().y, 50);
    EXPECT_FALSE(above->GetGameObject().ActiveSelf()) << "the owner hides it";
    ScrollTo(scroll, 0);
    EXPECT_EQ(scroll.ModelOffset(), -1) << "the overscroll row stays until the content moves up again";
    // From offset -1 the limit is 50 * (-1 + 2) = 50, so 51 is just enough. The hidden row then
    // becomes index 7 and its owner shows it again.
    ScrollTo(scroll, 51);
    EXPECT_EQ(scroll.ModelOffset(), 0);
    EXPECT_TRUE(above->GetGameObject().ActiveSelf());

    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(scroll.Rows()[i].Get(), rows[i]);
    EXPECT_EQ(Content(scroll).GetGameObject().ChildCount(), 8u);
}

TEST_F(InfiniteScrollTest, ShortDataHidesTheSpareRowsAndRefreshRebindsFromTheTop)
{
    InfiniteScroll& scroll = Make(3);
    EXPECT_FLOAT_EQ(Content(scroll).SizeDelta().y, 150);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(Row(scroll, i).GetGameObject().ActiveSelf(), i < 3) << i;

    owner->count = 100;
    scroll.Refresh();
    EXPECT_EQ(owner->setups, 2);
    EXPECT_FLOAT_EQ(Content(scroll).SizeDelta().y, 5000);
    ScrollTo(scroll, 260);
    EXPECT_EQ(scroll.ModelOffset(), 4);

    // Refresh keeps the view where it is; the ring starts at 0 again and catches up the next frame.
    scroll.Refresh();
    EXPECT_EQ(Index(scroll, 0), 0);
    EXPECT_FLOAT_EQ(Content(scroll).AnchoredPosition().y, 260);
    Frames(1);
    EXPECT_EQ(scroll.ModelOffset(), 4);

    // The position is normalized, with y = 1 as the top. The content moves at once, the ring with
    // the next frame.
    scroll.Restart({0, 1});
    EXPECT_NEAR(Content(scroll).AnchoredPosition().y, 0, 1e-3) << "the top";
    Frames(1);
    EXPECT_EQ(scroll.ModelOffset(), 0);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(Index(scroll, i), static_cast<int>(i));
}

} // namespace
