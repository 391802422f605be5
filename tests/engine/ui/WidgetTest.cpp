/*
 * Drives sliders, toggles, input fields, images and scroll views mostly the way a user would:
 * InputInjector queues presses, moves, keys and text, and a Step lets the runtime handle them.
 * Widget state is therefore checked after the Step, while values set through a setter are checked
 * at once. Listeners append to vectors, which shows not only the final state but also how often
 * and in what order a widget reported a change. ScrollScene adds a ready-made scroll view for the
 * last two tests.
 */
#include "UiScene.h"

#include "engine/ui/InputField.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::InputInjector;
using engine::RectTransform;
using engine::Vector2;
using ui_test::UiScene;

// Fills the parent completely and follows its size, which is what fills and labels need.
RectTransform& Stretched(const char* name, GameObject& parent)
{
    auto& rect = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

TEST(Widgets, ASliderTakesItsValueFromWhereItIsPressedAndDragged)
{
    UiScene scene;
    auto& track = scene.Box("slider", 0, 0, 200, 20);
    auto& slider = track.GetGameObject().AddComponent<engine::Slider>();
    auto& fillArea = Stretched("fillArea", track.GetGameObject());
    auto& fill = Stretched("fill", fillArea.GetGameObject());
    // The slider moves the edge of this rectangle inside the fill area, so the area's 200 pixels
    // stand for the whole range.
    slider.SetFillRect(&fill);
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    std::vector<float> changes;
    slider.OnValueChanged().AddListener([&](float v) { changes.push_back(v); });

    // A press moves the value at once: sliders need no drag threshold.
    InputInjector::Press({50, 10});
    InputInjector::Move({52, 10});
    scene.Step();
    // 52 of 200 pixels on a range of 0 to 10 is 2.6, rounded to 3 for whole numbers; the fill then
    // ends at 3 / 10 * 200 = 60.
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_FLOAT_EQ(fill.ScreenRect().XMax(), 60);
    // Far beyond the track's end at 200: the drag goes on outside the slider and the value stops
    // at the maximum.
    InputInjector::Move({400, 10});
    InputInjector::Release({400, 10});
    scene.Step();
    EXPECT_EQ(slider.Value(), 10);
    // One entry for each new value; the release at the same place adds none.
    EXPECT_EQ(changes, (std::vector<float>{3, 10}));

    // Set quietly, a value still obeys the range and the whole numbers: 12 becomes 10 and 4.4
    // becomes 4, while the list of changes stays at two.
    slider.SetValueWithoutNotify(12);
    EXPECT_EQ(slider.Value(), 10);
    slider.SetValueWithoutNotify(4.4f);
    EXPECT_EQ(slider.Value(), 4);
    EXPECT_EQ(changes.size(), 2u);
    slider.SetDirection(engine::Slider::Direction::RightToLeft);
    // The fill now grows from the right: 4 / 10 * 200 = 80 pixels, so it begins at 200 - 80 = 120.
    EXPECT_FLOAT_EQ(fill.ScreenRect().XMin(), 120);
}

TEST(Widgets, AToggleGroupKeepsOneToggleOn)
{
    UiScene scene;
    auto& group = scene.canvas->GetGameObject().AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    std::vector<std::string> journal;
    for (int i = 0; i < 3; ++i) {
        auto& toggle = scene.Box("toggle", static_cast<float>(i) * 50, 0, 40, 40).GetGameObject().AddComponent<engine::Toggle>();
        auto& check = UiScene::Box("check", toggle.GetGameObject(), 10, 10, 20, 20);
        toggle.SetGraphic(&check);
        // The state is set before the listener is added, so the journal begins with the first
        // click.
        toggle.SetIsOn(i == 0);
        toggle.SetGroup(&group);
        // The index is captured by value because the loop variable is gone when the listener runs.
        toggle.OnValueChanged().AddListener([&journal, i](bool on) { journal.push_back(std::to_string(i) + (on ? " on" : " off")); });
        toggles.push_back(&toggle);
    }
    // The toggles are 40 wide and start at 0, 50 and 100, so x = 60 hits the second.
    InputInjector::Click({60, 20});
    scene.Step();
    // The order matters: the old toggle reports off before the new one reports on.
    EXPECT_EQ(journal, (std::vector<std::string>{"0 off", "1 on"}));
    // The check mark is shown and hidden through the alpha of its tint.
    EXPECT_FLOAT_EQ(toggles[0]->GetGraphic()->Tint().a, 0);
    EXPECT_FLOAT_EQ(toggles[1]->GetGraphic()->Tint().a, 1);
    // Clicking the one that is on leaves it on.
    InputInjector::Click({60, 20});
    scene.Step();
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(journal.size(), 2u);
    // Only now may the last toggle go off, so the same click that did nothing above empties the
    // group.
    group.SetAllowSwitchOff(true);
    InputInjector::Click({60, 20});
    scene.Step();
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST(Widgets, AnInputFieldTakesTypedTextForItsContentTypeAndShowsItLiterally)
{
    // Declared before the scene, so they are destroyed after it and outlive the listeners that
    // refer to them.
    std::vector<std::string> changes;
    std::vector<std::string> ended;
    UiScene scene;
    auto& box = scene.Box("field", 0, 0, 200, 30);
    auto& field = box.GetGameObject().AddComponent<engine::InputField>();
    auto& label = Stretched("text", box.GetGameObject()).GetGameObject().AddComponent<engine::Text>();
    auto& placeholder = Stretched("placeholder", box.GetGameObject()).GetGameObject().AddComponent<engine::Text>();
    field.SetTextComponent(&label);
    field.SetPlaceholder(&placeholder);
    field.OnValueChanged().AddListener([&](const std::string& t) { changes.push_back(t); });
    field.OnEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });
    // The placeholder shows as long as the field is empty.
    EXPECT_TRUE(placeholder.Enabled());

    InputInjector::Click({10, 10});
    // Looks like a rich text tag on purpose: the label must show it letter by letter, so its rich
    // text has to be off.
    InputInjector::Type("<size=300>X");
    scene.Step();
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(field.GetText(), "<size=300>X");
    EXPECT_EQ(label.GetText(), "<size=300>X");
    EXPECT_FALSE(label.SupportRichText());
    EXPECT_FALSE(placeholder.Enabled());

    // Typing goes in at the caret; Backspace takes whole characters.
    InputInjector::Key(SDLK_HOME);
    InputInjector::Type("é");
    // The first Backspace removes the é, two bytes in UTF-8, as one character. The second finds
    // the caret at the start and has nothing to remove. After End, the third takes the X.
    InputInjector::Key(SDLK_BACKSPACE);
    InputInjector::Key(SDLK_BACKSPACE);
    InputInjector::Key(SDLK_END);
    InputInjector::Key(SDLK_BACKSPACE);
    scene.Step();
    EXPECT_EQ(field.GetText(), "<size=300>");
    // Return ends the edit: the focus goes and the final text is reported once.
    InputInjector::Key(SDLK_RETURN);
    scene.Step();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"<size=300>"});
    // Typing without the focus changes nothing.
    InputInjector::Type("zz");
    scene.Step();
    EXPECT_EQ(field.GetText(), "<size=300>");

    // Changing the content type filters the text already there, so only the digits of the tag
    // remain.
    field.SetContentType(engine::InputField::ContentType::IntegerNumber);
    EXPECT_EQ(field.GetText(), "300");
    // The letter is dropped and a minus counts only at the front, so the second one goes too.
    field.SetText("-1a2-3");
    EXPECT_EQ(field.GetText(), "-123");
    // The limit also cuts existing text, and the minus counts as one of the three characters.
    field.SetCharacterLimit(3);
    EXPECT_EQ(field.GetText(), "-12");
    // Forgets the changes made so far, so that only the typed 9 could add one. The field is full,
    // so the text stays and nothing is reported.
    changes.clear();
    InputInjector::Click({10, 10});
    InputInjector::Type("9");
    scene.Step();
    EXPECT_EQ(field.GetText(), "-12");
    EXPECT_TRUE(changes.empty());
}

TEST(Widgets, AnImageTakesItsSpritesSizeAndKeepsItsAspect)
{
    UiScene scene;
    // Twice as wide as high; the aspect check further down relies on that.
    auto bitmap = std::make_shared<engine::Bitmap>(40, 20);
    auto sprite = engine::Sprite::Whole("wide", bitmap);
    auto& image = scene.Box("image", 0, 0, 100, 100);
    image.SetSprite(sprite);
    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform().Size(), Vector2(40, 20));
    // A sprite of 200 pixels per unit is half as large on a canvas of the reference 100.
    auto dense = std::make_shared<engine::Sprite>(*sprite);
    // Set on a copy, so the first sprite keeps its own density. The size becomes 40 * 100 / 200 =
    // 20 by 20 * 100 / 200 = 10.
    dense->pixelsPerUnit = 200;
    image.SetSprite(dense);
    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform().Size(), Vector2(20, 10));

    image.GetRectTransform().SetSizeDelta({100, 100});
    image.SetPreserveAspect(true);
    engine::UiMesh mesh;
    image.PopulateMesh(mesh, 1);
    // Start values beyond any vertex here, so the first one replaces both.
    float yMin = 1e9f, yMax = -1e9f;
    for (const auto& v : mesh.Vertices()) {
        yMin = std::min(yMin, v.position.y);
        yMax = std::max(yMax, v.position.y);
    }
    // A 2 to 1 picture in a square of 100 is limited by the width: 100 wide and 50 high.
    EXPECT_FLOAT_EQ(yMax - yMin, 50);
    // The picture sits where the pivot is: here the rectangle's bottom.
    EXPECT_FLOAT_EQ(yMin, 0);
}

// A 100 high view over content 300 high, with a vertical scrollbar beside it. That leaves 200 to
// scroll, the number behind the positions in the tests below.
struct ScrollScene : UiScene {
    ScrollScene()
    {
        auto& viewport = Box("view", 0, 0, 100, 100);
        viewport.GetGameObject().AddComponent<engine::RectMask2D>();
        scroll = &viewport.GetGameObject().AddComponent<engine::ScrollRect>();
        content = &GameObject::Create("content", &viewport.GetGameObject()).AddComponent<RectTransform>();
        content->SetAnchors({0, 1}, {1, 1});
        // Anchored and pivoted at the top, the content's anchored y is the distance scrolled: 0
        // shows the top and 200 the bottom.
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 300});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        auto& bar = Box("bar", 110, 0, 10, 100).GetGameObject().AddComponent<engine::Scrollbar>();
        bar.SetDirection(engine::Scrollbar::Direction::BottomToTop);
        scroll->SetVerticalScrollbar(&bar);
        scrollbar = &bar;
    }
    // One pointer move a frame, as a finger reports them.
    void DragOverFrames(Vector2 from, Vector2 to, int frames)
    {
        // The press gets a frame of its own, so the moves that follow arrive in later frames.
        InputInjector::Press(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            // Starts at i = 1, since the press already was at the first point, and ends exactly on
            // the last. From y = 20 to 70 in 5 frames is 10 pixels a frame.
            InputInjector::Move(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
        InputInjector::Release(to);
        Step();
    }
    engine::ScrollRect* scroll = nullptr;
    engine::Scrollbar* scrollbar = nullptr;
    RectTransform* content = nullptr;
};

TEST(Widgets, AScrollViewFollowsDragsAndItsScrollbar)
{
    ScrollScene scene;
    // Without inertia the content stays where the drag leaves it, so the numbers below are exact.
    scene.scroll->SetInertia(false);
    scene.Step();
    EXPECT_FLOAT_EQ(scene.scroll->VerticalNormalizedPosition(), 1);
    // The handle takes the visible part of the content: 100 / 300.
    EXPECT_NEAR(scene.scrollbar->Size(), 1.0f / 3, 1e-4f);

    scene.DragOverFrames({50, 20}, {50, 70}, 5);
    EXPECT_NEAR(scene.content->AnchoredPosition().y, 40, 1e-3f) << "10 pixels go to the drag threshold";
    // The position counts from 1 at the top to 0 at the bottom: 1 - 40 / 200 = 0.8.
    EXPECT_NEAR(scene.scroll->VerticalNormalizedPosition(), 0.8f, 1e-4f);
    EXPECT_NEAR(scene.scrollbar->Value(), 0.8f, 1e-4f);

    scene.scrollbar->SetValue(0.5f);
    // Moving the bar moves the content: (1 - 0.5) * 200 = 100.
    EXPECT_NEAR(scene.content->AnchoredPosition().y, 100, 1e-3f);
    scene.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(scene.content->AnchoredPosition().y, 200, 1e-3f);

    // The wheel turned up shows what is above.
    scene.scroll->SetScrollSensitivity(20);
    InputInjector::Scroll({50, 50}, {0, 1});
    scene.Step();
    // One notch at a sensitivity of 20 takes 20 off the 200.
    EXPECT_NEAR(scene.content->AnchoredPosition().y, 180, 1e-3f);
}

TEST(Widgets, AScrollViewStretchesPastItsEndsAndSpringsBack)
{
    ScrollScene scene;
    scene.Step();
    // Pulled down from the top: it gives, less than the finger moved.
    InputInjector::Press({50, 80});
    // 12 pixels, enough to pass the drag threshold; the next move does the actual pulling.
    InputInjector::Move({50, 68});
    InputInjector::Move({50, 20});
    scene.Step();
    const float stretched = scene.content->AnchoredPosition().y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -50);
    InputInjector::Release({50, 20});
    // Two seconds of frames for the spring to bring the content back.
    for (int i = 0; i < 120; ++i)
        scene.Step();
    EXPECT_NEAR(scene.content->AnchoredPosition().y, 0, 0.5f);

    // Flung upwards: it goes on after the release and slows down.
    scene.DragOverFrames({50, 10}, {50, 60}, 5);
    const float released = scene.content->AnchoredPosition().y;
    // Read after the release frame, so the speed comes from the drag and has to last beyond it.
    EXPECT_GT(scene.scroll->Velocity().y, 0);
    scene.Step();
    const float next = scene.content->AnchoredPosition().y;
    EXPECT_GT(next, released);
    // Ten seconds, enough for the speed to die down to exactly zero, which an exact comparison
    // then checks.
    for (int i = 0; i < 600; ++i)
        scene.Step();
    EXPECT_EQ(scene.scroll->Velocity(), Vector2::ZERO);
    // The scroll range ends at 200; the half unit allows for a spring that is still settling.
    EXPECT_LE(scene.content->AnchoredPosition().y, 200.5f);

    // Clamped: never past the ends.
    scene.scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    scene.scroll->SetVerticalNormalizedPosition(1);
    InputInjector::Press({50, 80});
    InputInjector::Move({50, 68});
    InputInjector::Move({50, 20});
    scene.Step();
    // The same gesture that stretched the view at the start of the test now moves nothing.
    EXPECT_NEAR(scene.content->AnchoredPosition().y, 0, 1e-3f);
    InputInjector::Release({50, 20});
    scene.Step();
}

} // namespace
