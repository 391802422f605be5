/*
 * Checks that state kept between frames, the layout and whether a control is interactable, follows
 * a change on the very next frame. Both tests run a table of cases: a case gets a fresh scene, two
 * steps to settle, one change and one more step. The layout is then compared with the result of a
 * forced rebuild, and the control with the value the case expects.
 */
#include "UiScene.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::LayoutElement;
using engine::RectTransform;
using ui_test::UiScene;

// A column as wide as the screen that grows with its rows: two rows of fixed heights, a wrapped
// text, and a row inside a frame of its own.
struct Column {
    explicit Column(UiScene& scene)
    {
        list = &scene.Element("list", 0, 0, 0, 10);
        // Anchored to both sides of the parent's top edge with a width of 0 added, the list is as
        // wide as its parent. The pivot at its top left corner makes it grow downwards.
        list->SetAnchors({0, 1}, {1, 1});
        list->SetPivot({0, 1});
        list->SetAnchoredPosition({0, 0});
        group = &list->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
        group->SetPadding({5, 5, 10, 10});
        group->SetSpacing(4);
        // Keeps the rows at their preferred heights instead of sharing spare height out among
        // them.
        group->SetChildForceExpandHeight(false);
        // Takes the list's height from its rows, so a change in one row also changes the list. The
        // first two rows, for example, take 20 + 4 + 30 = 54 with the spacing between them.
        list->GetGameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        first = &Row("first", 20);
        second = &Row("second", 30);
        text = &GameObject::Create("text", &list->GetGameObject()).AddComponent<RectTransform>().GetGameObject().AddComponent<engine::Text>();
        text->SetText("a few words");
        frame = &GameObject::Create("frame", &list->GetGameObject()).AddComponent<RectTransform>();
        // The frame has no preferred height of its own; it comes from the row inside through this
        // second group. A change to that row therefore has to pass through two groups before the
        // list sees it.
        frame->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
        framed = &GameObject::Create("framed", &frame->GetGameObject()).AddComponent<RectTransform>();
        framed->GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(25);
    }

    // Appends a row of a fixed preferred height at the end of the list. It reads list, so the
    // constructor has to set that first; a test case also calls it later to add a row to a
    // finished column.
    RectTransform& Row(const char* name, float height) const
    {
        auto& row = GameObject::Create(name, &list->GetGameObject()).AddComponent<RectTransform>();
        row.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(height);
        return row;
    }

    // These pointers refer to components that belong to the scene's objects and are not owned
    // here. A case may destroy the object behind one of them, after which that pointer must not be
    // used.
    RectTransform* list;
    engine::VerticalLayoutGroup* group;
    RectTransform* first;
    RectTransform* second;
    engine::Text* text;
    RectTransform* frame;
    RectTransform* framed;
};

// Where every element under the canvas is on screen, depth first.
std::vector<engine::Rect> Placements(const UiScene& scene)
{
    std::vector<engine::Rect> placed;
    // Takes rectangles on screen rather than local offsets, so an element that is carried along by
    // its parent counts as moved too.
    scene.canvas->GetGameObject().VisitComponentsInChildren<RectTransform>(
        [&placed](const RectTransform& rect) { placed.push_back(rect.ScreenRect()); });
    return placed;
}

// A layout kept over frames where nothing changed must follow each change on the next frame, as a
// layout pass run then would place it.
TEST(KeptLayout, EveryChangeTheLayoutReadsShowsOnTheNextFrame)
{
    struct Case {
        const char* name;
        std::function<void(Column&)> change;
        // False where the layout puts back what the change moved.
        bool moves = true;
    };
    const std::vector<Case> cases = {
        {"a text that grows", [](Column& c) { c.text->SetText("a few words, then a good many more that wrap over several lines"); }},
        {"a bigger font", [](Column& c) { c.text->SetFontSize(30); }},
        {"a row made inactive", [](Column& c) { c.first->GetGameObject().SetActive(false); }},
        {"a frame made inactive", [](Column& c) { c.frame->GetGameObject().SetActive(false); }},
        {"a row asking for more", [](Column& c) { c.second->GetGameObject().GetComponent<LayoutElement>()->SetPreferredHeight(80); }},
        {"a row inside a frame asking for more", [](Column& c) { c.framed->GetGameObject().GetComponent<LayoutElement>()->SetPreferredHeight(60); }},
        {"a row's layout element disabled", [](Column& c) { c.second->GetGameObject().GetComponent<LayoutElement>()->SetEnabled(false); }},
        {"wider spacing", [](Column& c) { c.group->SetSpacing(12); }},
        {"rows reordered", [](Column& c) { c.second->SetAsFirstSibling(); }},
        {"a row moved out", [](Column& c) { c.first->SetParent(c.list->Parent()); }},
        {"a row added", [](Column& c) { c.Row("added", 15); }},
        {"a row destroyed", [](Column& c) { engine::Object::DestroyImmediate(c.first->GetGameObject()); }},
        {"a row moved by hand", [](Column& c) { c.second->SetAnchoredPosition({40, -3}); }, false},
        {"the screen narrowed", [](Column&) { engine::Screen::SetSize(120, 300); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene scene;
        Column column(scene);
        // The first step lays the column out and the second finds nothing changed, so the change
        // below meets a layout that has been kept and not one still being built.
        scene.Step();
        scene.Step();
        const std::vector<engine::Rect> before = Placements(scene);
        c.change(column);
        scene.Step();
        // Has to be read before the rebuild, which would repair a stale layout and hide the
        // difference.
        const std::vector<engine::Rect> shown = Placements(scene);
        engine::LayoutRebuilder::Rebuild(scene.Root());
        EXPECT_EQ(shown, Placements(scene)) << "the frame showed a stale layout";
        // Agreeing with the rebuild is not enough, since a change without effect would pass too.
        // So the frame must also differ from the one before, except for the row moved by hand: the
        // layout puts it back and the old placements return.
        if (c.moves)
            EXPECT_NE(shown, before) << "the change should move something";
        else
            EXPECT_EQ(shown, before);
    }
}

// A control keeps what the canvas groups above it decided until a group's flags or the hierarchy
// change; each such change shows in its state on the next frame.
TEST(KeptLayout, AControlFollowsTheGroupsAboveItOnTheNextFrame)
{
    // The button lies in the panel, which has the inner group, and the panel lies in the outer
    // group. The object "other" stands beside them under the canvas, as a new parent for the
    // panel.
    struct Scene {
        UiScene ui;
        engine::CanvasGroup* outer;
        engine::CanvasGroup* inner;
        GameObject* panel;
        GameObject* other;
        engine::Button* button;
        Scene()
        {
            auto& outerRect = ui.Element("outer", 0, 0, 200, 200);
            outer = &outerRect.GetGameObject().AddComponent<engine::CanvasGroup>();
            panel = &UiScene::Element("panel", outerRect.GetGameObject(), 0, 0, 200, 200).GetGameObject();
            inner = &panel->AddComponent<engine::CanvasGroup>();
            button = &UiScene::Box("button", *panel, 10, 10, 50, 50).GetGameObject().AddComponent<engine::Button>();
            other = &ui.Element("other", 0, 0, 10, 10).GetGameObject();
        }
    };
    struct Case {
        const char* name;
        // Runs before the settling steps and sets the state to start from, while change runs after
        // them, when the control has already kept its answer.
        std::function<void(Scene&)> before;
        std::function<void(Scene&)> change;
        bool interactable;
    };
    // One group turned off above the button is enough to disable it, unless that group is itself
    // disabled or a nearer group ignores its parents. With outer off and inner ignoring it, for
    // example, the button is interactable. Moving the panel swaps the groups above it, while its
    // own inner group goes along.
    const std::vector<Case> cases = {
        {"a group turned off", [](Scene&) {}, [](Scene& s) { s.outer->SetInteractable(false); }, false},
        {"a group turned on", [](Scene& s) { s.inner->SetInteractable(false); }, [](Scene& s) { s.inner->SetInteractable(true); }, true},
        {"a group that ignores its parents", [](Scene& s) { s.outer->SetInteractable(false); },
         [](Scene& s) { s.inner->SetIgnoreParentGroups(true); }, true},
        {"a group disabled", [](Scene& s) { s.outer->SetInteractable(false); }, [](Scene& s) { s.outer->SetEnabled(false); }, true},
        {"a group added", [](Scene&) {}, [](Scene& s) { s.panel->AddComponent<engine::CanvasGroup>().SetInteractable(false); }, false},
        {"the panel moved under a group", [](Scene& s) { s.other->AddComponent<engine::CanvasGroup>().SetInteractable(false); },
         [](Scene& s) { s.panel->GetTransform().SetParent(&s.other->GetTransform()); }, false},
        {"the panel moved out of a group", [](Scene& s) { s.outer->SetInteractable(false); },
         [](Scene& s) { s.panel->GetTransform().SetParent(&s.other->GetTransform()); }, true},
        {"the control's own flag", [](Scene&) {}, [](Scene& s) { s.button->SetInteractable(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        c.before(scene);
        scene.ui.Step();
        scene.ui.Step();
        c.change(scene);
        // Only one step, because the change has to show on the next frame.
        scene.ui.Step();
        EXPECT_EQ(scene.button->IsInteractable(), c.interactable);
        // Besides the answer to the direct question, the selection state the button holds must
        // agree: it is Disabled exactly when the button is not interactable.
        EXPECT_EQ(scene.button->CurrentSelectionState() != engine::Selectable::SelectionState::Disabled, c.interactable);
    }
}

} // namespace
