/*
 * Drives a drop-down list with injected pointer input and through its own setters, and reads back
 * its title, rows, scroll position and speed. The fixture places the box at a fixed spot, so a
 * test can compute where a row is on the screen and click there. What a tap picks comes back
 * through the box's callback and piles up in `chosen`, which shows the value and also whether the
 * callback ran. Tests of the scrolling set `alwaysOpen` or click first and then run a frame,
 * because the rows exist only while the list is open.
 */
#include "WidgetScene.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ListBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::InputInjector;
using engine::Vector2;
using scene::ui::ListBox;

// The frame length that the expected values are built on: 36 held frames make 0.6 s, and the 20
// frames waited after a choice make 0.33 s, just past the 0.3 s before the list closes.
constexpr float DT = 1.0f / 60;

class ListBoxTest : public widgets_test::WidgetTest {
protected:
    // The closed view spans (50, 150) to (250, 150 + rowHeight); the list opens below its top.
    ListBox& Make(std::vector<std::string> options, float rowHeight = 30, float listHeight = 100)
    {
        engine::GameObject& root = Place(ListBox::Template({200, rowHeight}, listHeight), 50, 150);
        ListBox& box = *root.GetComponent<ListBox>();
        box.optionStrings = std::move(options);
        box.onValueChanged = [this](ListBox& changed) { chosen.push_back(changed.valueString.value_or("-")); };
        Frames(1);
        return box;
    }

    static std::string Title(const ListBox& box)
    {
        const engine::Text* text = box.closedListBox->GetTransform().Find("Text")->GetComponent<engine::Text>();
        // A switched-off text and an empty one look alike on the screen; "<off>" keeps the two
        // states apart.
        return text->Enabled() ? text->GetText() : "<off>";
    }
    // The texts of the rows, top first ("" for a row past the options).
    static std::vector<std::string> RowTexts(const ListBox& box)
    {
        std::vector<std::string> texts;
        for (const auto& row : box.Options()) {
            const engine::Text* text = row->GetTransform().Find("Text")->GetComponent<engine::Text>();
            texts.push_back(text->Enabled() ? text->GetText() : "");
        }
        return texts;
    }
    // The middle of the row that option `option` is drawn in while the list is at the top.
    static Vector2 RowCentre(int option, float rowHeight = 30) { return {100, 180 - rowHeight * (static_cast<float>(option) + 0.5f)}; }

    std::vector<std::string> chosen;
};

TEST_F(ListBoxTest, AShortListOpensRowsByItsFormulaAndRestsWhereBothSpringsBalance)
{
    ListBox& box = Make({"a", "b", "c"});
    box.alwaysOpen = true;
    Frames(1);
    ASSERT_TRUE(box.IsOpen());
    EXPECT_FLOAT_EQ(box.OptionDistance(), 30);
    EXPECT_EQ(box.NrOfVisibleOptions(), 5) << "ceil(100 / 30) + 1";
    EXPECT_EQ(box.Options().size(), 5u);
    EXPECT_FLOAT_EQ(box.ScrollAreaHeight(), 90) << "a bottom limit of -10: both springs pull";
    float lowest = 0;
    float highest = -100;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        lowest = std::min(lowest, box.YScroll());
        highest = std::max(highest, box.YScroll());
    }
    // At -6.13 the top's pull is sqrt(6.13 * 50 / 60) = 2.26 and lifts the list to -3.87. That is
    // 6.13 above the bottom limit of -10, so an equal pull down brings it back. The pulls act one
    // after the other, which is why the list rests below the middle, -5.
    EXPECT_NEAR(box.YScroll(), -6.13f, 0.01f);
    EXPECT_GT(lowest, -10);
    EXPECT_LE(highest, 0);
    EXPECT_EQ(RowTexts(box), (std::vector<std::string>{"a", "b", "c", "", ""})) << "rows past the options stay, empty";
}

TEST_F(ListBoxTest, PastTheTopTheSpringPullsBackAndOutwardMomentumDecaysFourTimesFaster)
{
    struct Case {
        bool dragging;
        float speed;
        float factor;
    };
    // The spring's own factor, then the decay every frame has.
    const Case cases[] = {{false, -300, (1 - 4 * DT) * (1 - 0.5f * DT)},
                          {true, -300, (1 - DT) * (1 - 0.5f * DT)},
                          {false, 300, (1 - DT) * (1 - 0.5f * DT)},
                          {false, -900, (1 - 4 * DT) * (1 - 0.5f * DT)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        ListBox& box = Make(std::vector<std::string>(20, "x"));
        box.alwaysOpen = true;
        Frames(1);
        box.SetDragging(c.dragging);
        // Twenty rows of 30 put the bottom limit at 600 - 100 = 500, far from here, so only the
        // top's spring acts.
        box.SetYScroll(-20);
        box.SetYScrollSpeed(c.speed);
        Frames(1);
        const float speed = std::clamp(c.speed, -ListBox::MAX_SCROLL_SPEED, ListBox::MAX_SCROLL_SPEED);
        const float moved = -20 + speed * DT;
        // The pull is worked out from the place the list has just moved to, not from where the
        // frame began: at a speed of -300 it goes from -20 to -25, then up by sqrt(25 * 50 / 60) =
        // 4.56 to -20.44.
        EXPECT_NEAR(box.YScroll(), moved + std::sqrt(-moved * 50 * DT), 1e-3);
        // Moving outward at -300 without a drag, the spring leaves -300 * 56 / 60 = -280 and the
        // general decay -277.67. During a drag, or on the way back to the top, the spring takes
        // 1/60 and not 4/60.
        EXPECT_NEAR(box.YScrollSpeed(), speed * c.factor, 1e-2);
        engine::Object::DestroyImmediate(box.GetGameObject());
    }

    ListBox& flung = Make(std::vector<std::string>(20, "x"));
    flung.alwaysOpen = true;
    Frames(1);
    flung.SetYScrollSpeed(-600);
    float lowest = 0;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        lowest = std::min(lowest, flung.YScroll());
    }
    EXPECT_LT(lowest, -5);
    EXPECT_NEAR(flung.YScroll(), 0, 0.5f);
    // Factors below 1 alone would still leave some speed after 300 frames; the exact 0 shows that
    // the list ends its momentum outright.
    EXPECT_EQ(flung.YScrollSpeed(), 0);
}

TEST_F(ListBoxTest, OnlyAShortPressThatHardlyMovedIsATap)
{
    struct Case {
        const char* name;
        int heldFrames;
        Vector2 moved;
        bool opens;
    };
    // The limits lie between the cases: 4 px still counts as a tap and 6 px does not, and 0.6 s is
    // too long. The move up by 6 ends at y = 171, inside the closed view that reaches to 180, so
    // it is the distance that refuses it and not the place.
    const Case cases[] = {{"quick tap", 0, {0, 0}, true},
                          {"moved 4 px", 0, {4, 0}, true},
                          {"held 0.6 s", 36, {0, 0}, false},
                          {"moved 6 px", 0, {0, 6}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListBox& box = Make({"a", "b"});
        const Vector2 at{100, 165};
        InputInjector::Press(at);
        Frames(1);
        Frames(c.heldFrames);
        InputInjector::Release(at + c.moved);
        Frames(2);
        EXPECT_EQ(box.IsOpen(), c.opens);
        // The next case puts its box on the same spot and presses at the same point, so this one
        // has to be gone by then.
        engine::Object::DestroyImmediate(box.GetGameObject());
    }
}

TEST_F(ListBoxTest, ATapOnARowChoosesItAndClosesTheListLaterAndAPressElsewhereAtOnce)
{
    ListBox& box = Make({"a", "b", "c"});
    EXPECT_EQ(Title(box), "") << "the closed view's title before anything is chosen";
    InputInjector::Click({100, 165});
    Frames(1);
    ASSERT_TRUE(box.IsOpen());
    // Option 0 is drawn over the closed view, with its middle at 180 - 15 = 165, the height used
    // to open the box. Option 1 has its middle at 180 - 45 = 135.
    InputInjector::Move(RowCentre(1));
    Frames(1);
    EXPECT_EQ(box.HoverIndex(), 1);

    InputInjector::Click(RowCentre(1));
    Frames(1);
    EXPECT_EQ(chosen, (std::vector<std::string>{"b"}));
    EXPECT_EQ(box.GetSelectedIndex(), 1);
    EXPECT_EQ(Title(box), "b");
    EXPECT_TRUE(box.IsOpen()) << "it closes 0.3 s later";
    EXPECT_TRUE(box.highlightedOption->ActiveSelf()) << "the chosen row is drawn as the highlighted one";
    Frames(20);
    EXPECT_FALSE(box.IsOpen());
    EXPECT_TRUE(box.Options().empty());
    Frames(1);
    EXPECT_EQ(box.scrollableArea->ChildCount(), 3u) << "the rows are gone: template, highlighted and hover row stay";

    // The same option again calls nobody.
    InputInjector::Click({100, 165});
    Frames(1);
    InputInjector::Click(RowCentre(1));
    Frames(1);
    EXPECT_EQ(chosen.size(), 1u);
    // The list has to be closed before the next click: while it is open, (100, 165) is the middle
    // of option 0 and the click would choose "a".
    Frames(20);

    InputInjector::Click({100, 165});
    Frames(1);
    ASSERT_TRUE(box.IsOpen());
    // A point outside both the closed view and the open list, which together span x from 50 to 250
    // and y from 80 to 180.
    InputInjector::Click({380, 20});
    Frames(1);
    EXPECT_FALSE(box.IsOpen());
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(ListBoxTest, AValueChoosesItsLastOptionOrTheFirstAndOnlyAValueAbove0FindsOne)
{
    ListBox& box = Make({});
    box.SetOptions(std::vector<int>{3, 7, 7}, std::vector<std::string>{"three", "seven", "seven too"});
    box.SetValue(7);
    EXPECT_EQ(Title(box), "seven too");
    // Two options share the value 7. SetValue takes the text of the last one, while the index is
    // searched again from the front and stops at 1.
    EXPECT_EQ(box.GetSelectedIndex(), 1) << "the first option of the chosen value";
    box.SetValue(9);
    EXPECT_EQ(box.valueInt, 3);
    EXPECT_EQ(box.GetSelectedIndex(), 0);
    box.SetValue(std::string("seven"));
    EXPECT_EQ(box.GetSelectedIndex(), 1);

    box.SetOptions(std::vector<int>{0, 1}, std::vector<std::string>{"zero", "one"});
    box.SetSelectedIndex(0);
    EXPECT_EQ(box.GetSelectedIndex(), 0);
    // The index is not stored but found again from the chosen values. So far the text "zero" led
    // to option 0; with the text gone only the int 0 is left, which is not searched for.
    box.valueString.reset();
    EXPECT_EQ(box.GetSelectedIndex(), -1) << "the value 0 alone finds nothing";

    const auto coin = engine::SpriteLibrary::Get("coin");
    const auto money = engine::SpriteLibrary::Get("money");
    box.SetOptions(std::vector<ListBox::SpritePtr>{coin, money});
    box.SetValue(money);
    EXPECT_EQ(box.GetSelectedIndex(), 1);
    EXPECT_EQ(box.closedListBox->GetTransform().Find("Image")->GetComponent<engine::Image>()->GetSprite(), money);
    box.SetSelectedIndex(-1);
    EXPECT_FALSE(box.closedListBox->GetTransform().Find("Image")->GetComponent<engine::Image>()->Enabled());
}

TEST_F(ListBoxTest, ListsOfDifferentLengthsAreRefusedAndValuesAloneMakeTheirTexts)
{
    ListBox& box = Make({});
    box.SetOptions(std::vector<int>{1, 2});
    EXPECT_EQ(box.optionStrings, (std::vector<std::string>{"1", "2"}));
    box.SetOptions(std::vector<int>{4, 5, 6}, std::vector<std::string>{"a", "b"});
    EXPECT_TRUE(log.Contains("Length of string array(2) not equal to nr of options(3)"));
    EXPECT_EQ(box.NrOfOptions(), 3);
    EXPECT_EQ(box.optionInts, (std::vector<int>{1, 2})) << "the previous lists stay";
    box.SetOptions(std::vector<std::string>{"a"}, std::vector<ListBox::SpritePtr>{nullptr, nullptr});
    EXPECT_TRUE(log.Contains("Length of sprite array(2) not equal to nr of options(1)"));
    box.SetOptions(std::vector<int>{});
    EXPECT_EQ(box.NrOfOptions(), 1) << "no values: nothing happens";

    box.SetOptions(std::vector<int>{5, 10});
    box.alwaysOpen = true;
    Frames(1);
    EXPECT_EQ(RowTexts(box), (std::vector<std::string>{"5", "10", "", "", ""}));
}

TEST_F(ListBoxTest, ScrollingMovesTheSameRowsAndRebindsThem)
{
    std::vector<std::string> options;
    for (int i = 0; i < 20; ++i)
        options.push_back("option " + std::to_string(i));
    ListBox& box = Make(options, 50, 200);
    box.alwaysOpen = true;
    Frames(1);
    std::vector<engine::GameObject*> rows;
    for (const auto& row : box.Options())
        rows.push_back(row.Get());
    // ceil(200 / 50) + 1 = 5, one row more than fits, since between two positions the first and
    // the last row are both partly seen.
    ASSERT_EQ(rows.size(), 5u);

    box.SetYScroll(75);
    Frames(1);
    EXPECT_EQ(box.ScrollIndexOffset(), 1);
    EXPECT_EQ(RowTexts(box).front(), "option 1");
    // The area's top is at 150 + 50 = 200. Option 1 begins 50 into the list and the scroll is 75,
    // so its top stands 25 higher.
    EXPECT_FLOAT_EQ(rows[0]->GetComponent<engine::RectTransform>()->ScreenRect().YMax(), 200 + 25)
        << "the first row starts half a pitch above the area's top";
    box.SetYScroll(610);
    Frames(1);
    EXPECT_EQ(RowTexts(box), (std::vector<std::string>{"option 12", "option 13", "option 14", "option 15", "option 16"}));
    box.SetYScroll(0);
    Frames(1);
    EXPECT_EQ(RowTexts(box).front(), "option 0");
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(box.Options()[i].Get(), rows[i]) << "no row was made or destroyed";

    auto& bar = *box.scrollbar.Get();
    box.SetYScroll(150);
    Frames(1);
    // Twenty rows of 50 make 1000, of which 200 are seen, so the scroll runs from 0 to 800. The
    // bar's value is the share of that way, its size the share of the rows in view.
    EXPECT_FLOAT_EQ(bar.Value(), 150.0f / 800);
    EXPECT_FLOAT_EQ(bar.Size(), 200.0f / 1000);
    box.SetYScrollSpeed(100);
    bar.SetValue(0.5f);
    // Half of 800. The bar moves the list at once, without a frame, and ends the momentum, which
    // would otherwise carry it away from the chosen place.
    EXPECT_EQ(box.YScroll(), 400);
    EXPECT_EQ(box.YScrollSpeed(), 0);
}

TEST_F(ListBoxTest, ADragGivesTheListMomentumAndTheWheelTurnsItOverARow)
{
    std::vector<std::string> options(20, "x");
    ListBox& box = Make(options, 50, 200);
    InputInjector::Click({100, 175});
    Frames(1);
    ASSERT_TRUE(box.IsOpen());
    InputInjector::Press({100, 60});
    Frames(1);
    for (int i = 1; i <= 6; ++i) {
        InputInjector::Move({100, 60 + 15.0f * static_cast<float>(i)});
        Frames(1);
    }
    EXPECT_TRUE(box.IsDragging());
    InputInjector::Release({100, 150});
    Frames(1);
    EXPECT_FALSE(box.IsDragging());
    EXPECT_GT(box.YScrollSpeed(), 0);
    const float afterRelease = box.YScroll();
    Frames(30);
    EXPECT_GT(box.YScroll(), afterRelease) << "the list goes on moving";
    EXPECT_TRUE(chosen.empty()) << "a drag is no tap";
    EXPECT_TRUE(box.IsOpen());

    // The momentum is ended and the place set anew, so that a rise above 100 at the end can only
    // come from the wheel.
    box.SetYScrollSpeed(0);
    box.SetYScroll(100);
    InputInjector::Move({100, 120});
    Frames(1);
    ASSERT_GE(box.HoverIndex(), 0);
    InputInjector::Scroll({100, 120}, {0, 3});
    Frames(1);
    EXPECT_GT(box.YScroll(), 100);
}

} // namespace
