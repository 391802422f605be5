/*
 * Injects pointer input into a scene and checks which objects receive which events, and in what
 * order. Injected input waits for the next scene step, which handles it in the order it was given,
 * so a test can queue a whole gesture and step once, or step in between to look at a state
 * halfway. Recorder components write what they receive into a journal shared by the objects of a
 * test, and FakeWorld adds hits on world objects behind the UI. The later tests cover buttons,
 * exceptions thrown by handlers, and selection.
 */
#include "UiScene.h"

#include "engine/input/Input.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/PointerEventData.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::InputInjector;
using engine::PointerEventData;
using ui_test::UiScene;

using Journal = std::vector<std::string>;

// Writes "name event" for every pointer event that reaches its object.
struct Recorder : engine::Component,
                  engine::IPointerDownHandler,
                  engine::IPointerUpHandler,
                  engine::IPointerClickHandler,
                  engine::IBeginDragHandler,
                  engine::IDragHandler,
                  engine::IEndDragHandler,
                  engine::IScrollHandler,
                  engine::IPointerEnterHandler,
                  engine::IPointerExitHandler {
    // Held by reference, so several recorders of a test write into one sequence and the order
    // between objects can be checked.
    Journal& journal;
    // Makes OnBeginDrag clear the pointer's drag receiver, which turns the drag down.
    bool refuseDrag = false;
    bool clickWhileDragging = false;
    explicit Recorder(Journal& j) : journal(j) {}
    void Note(const char* what) { journal.push_back(Name() + " " + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData& e) override
    {
        Note("click");
        // Copied during the call, because the pointer's state may have changed by the time the
        // test looks.
        clickWhileDragging = e.dragging;
    }
    void OnBeginDrag(PointerEventData& e) override
    {
        // Noted before the refusal, so a refused drag still leaves its begin-drag line.
        Note("begin-drag");
        if (refuseDrag)
            e.pointerDrag.Reset();
    }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end-drag"); }
    void OnScroll(PointerEventData&) override { Note("scroll"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

// A 3D stand-in: hits listed objects at fixed distances wherever the pointer is.
struct FakeWorld final : engine::IWorldRaycaster {
    std::vector<engine::WorldHit> hits;
    float priority = 0;
    // Registered for exactly as long as the object lives, so a raycast does not reach a FakeWorld
    // that has been destroyed.
    FakeWorld() { engine::WorldRaycasters::Add(*this); }
    ~FakeWorld() override { engine::WorldRaycasters::Remove(*this); }
    float Priority() const override { return priority; }
    void RaycastAll(engine::Vector2, std::vector<engine::WorldHit>& out) override
    {
        // Appends, so hits that are already in the list stay there.
        out.insert(out.end(), hits.begin(), hits.end());
    }
};

// Keeps the lines for one event, in their order. The space put before the event makes it match as
// a whole word: "drag" finds "area drag" but not "area begin-drag".
Journal Only(const Journal& journal, const std::string& event)
{
    Journal matching;
    for (const std::string& line : journal)
        if (line.ends_with(" " + event))
            matching.push_back(line);
    return matching;
}

TEST(EventRouting, ClicksGoToTheTopmostGraphicThatTakesPointers)
{
    struct Case {
        const char* name;
        // Applied to the top box before the click.
        void (*setUp)(engine::Image& top, UiScene& scene);
        const char* receiver;
    };
    // Both boxes cover the same area, so the click at (50, 50) lies on both, and each case changes
    // only what decides between them.
    const Case cases[] = {
        {"later sibling on top", [](engine::Image&, UiScene&) {}, "top"},
        {"no raycast target passes through", [](engine::Image& top, UiScene&) { top.SetRaycastTarget(false); }, "bottom"},
        {"transparent graphic still takes it", [](engine::Image& top, UiScene&) { top.SetColor(engine::Color::CLEAR); }, "top"},
        {"group that does not block raycasts",
         [](engine::Image& top, UiScene&) { top.GetGameObject().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false); }, "bottom"},
        {"inactive object", [](engine::Image& top, UiScene&) { top.GetGameObject().SetActive(false); }, "bottom"},
        {"canvas of a higher order drawn over it",
         [](engine::Image&, UiScene&) {
             auto& overlay = GameObject::Create("Overlay").AddComponent<engine::Canvas>();
             overlay.SetSortingOrder(5);
             overlay.UpdateCanvas();
             UiScene::Box("overlay", overlay.GetGameObject(), 0, 0, 100, 100);
         },
         "overlay"},
        {"canvas of a lower order drawn under it",
         [](engine::Image&, UiScene&) {
             auto& under = GameObject::Create("Under").AddComponent<engine::Canvas>();
             under.SetSortingOrder(-5);
             UiScene::Box("under", under.GetGameObject(), 0, 0, 100, 100);
         },
         "top"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene scene;
        Journal journal;
        auto& bottom = scene.Box("bottom", 10, 10, 100, 100);
        bottom.GetGameObject().AddComponent<Recorder>(journal);
        auto& top = scene.Box("top", 10, 10, 100, 100);
        top.GetGameObject().AddComponent<Recorder>(journal);
        c.setUp(top, scene);
        // Runs after setUp, since only one case creates this object; in the others the lookup
        // finds nothing. The box "under" gets no recorder: if it took the click, the journal would
        // be empty and the check would fail.
        if (GameObject* overlay = GameObject::Find("overlay"))
            overlay->AddComponent<Recorder>(journal);
        InputInjector::Click({50, 50});
        scene.Step();
        // Compares the whole list, so a click that reached two objects fails as well.
        EXPECT_EQ(Only(journal, "click"), Journal{std::string(c.receiver) + " click"});
    }
}

TEST(EventRouting, HandlersAreFoundFromTheHitTowardsTheRootAndAClickNeedsTheSameHandler)
{
    UiScene scene;
    Journal journal;
    auto& panel = scene.Box("panel", 0, 0, 200, 200);
    panel.GetGameObject().AddComponent<Recorder>(journal);
    // A label that takes pointers but handles nothing: its parent handles them.
    UiScene::Box("label", panel.GetGameObject(), 10, 10, 50, 50);
    auto& other = scene.Box("other", 250, 0, 50, 50);
    other.GetGameObject().AddComponent<Recorder>(journal);

    InputInjector::Click({20, 20});
    scene.Step();
    // The pointer is over the label, yet the panel records the events, because the search for a
    // handler climbs from the hit object to its parents.
    EXPECT_EQ(journal, (Journal{"panel enter", "panel down", "panel up", "panel click"}));

    journal.clear();
    // Pressed on the panel, released over the other box: an up but no click.
    InputInjector::Press({20, 20});
    InputInjector::Release({260, 10});
    scene.Step();
    EXPECT_EQ(Only(journal, "click"), Journal{});
    // The up goes to the object that took the press, not to the one under the pointer at release.
    EXPECT_EQ(Only(journal, "up"), Journal{"panel up"});
}

TEST(EventRouting, ADragBeginsPastTheThresholdAndTakesThePressAway)
{
    UiScene scene;
    Journal journal;
    scene.events->SetPixelDragThreshold(10);
    auto& area = scene.Box("area", 0, 0, 300, 300).GetGameObject().AddComponent<Recorder>(journal);

    InputInjector::Press({100, 100});
    // 5 pixels along both axes is a distance of about 7.07, below the threshold of 10.
    InputInjector::Move({105, 105});
    scene.Step();
    EXPECT_EQ(Only(journal, "begin-drag"), Journal{});

    // 7.07 px away: not yet; 10 px: the drag begins and then moves.
    InputInjector::Move({110, 100});
    // The distance is measured from the press at (100, 100), which makes it exactly 10, and that
    // is enough. Measured from the previous position it would again be 7.07 and no drag would
    // begin. This single move yields both the begin-drag and the first drag.
    scene.Step();
    EXPECT_EQ(Only(journal, "begin-drag"), Journal{"area begin-drag"});
    EXPECT_EQ(Only(journal, "drag"), Journal{"area drag"});

    InputInjector::Move({150, 100});
    InputInjector::Release({150, 100});
    scene.Step();
    // One drag for the move to (110, 100) and one for the move to (150, 100). The release at the
    // same place adds none.
    EXPECT_EQ(Only(journal, "drag").size(), 2u);
    EXPECT_EQ(Only(journal, "end-drag"), Journal{"area end-drag"});
    // The drag receiver also took the press, so it keeps its up and its click, which tells a drag
    // by the pointer's state.
    EXPECT_EQ(Only(journal, "click"), Journal{"area click"});
    EXPECT_TRUE(area.clickWhileDragging);
}

TEST(EventRouting, ADragFromAButtonInsideADragReceiverTakesThePressFromTheButton)
{
    UiScene scene;
    Journal journal;
    auto& list = scene.Box("list", 0, 0, 300, 300);
    list.GetGameObject().AddComponent<Recorder>(journal);
    // The row with the button lies inside the list, so a press on it belongs to the button, while
    // a drag climbs on to the list, which has the drag handlers.
    auto& row = UiScene::Box("row", list.GetGameObject(), 0, 0, 300, 50);
    auto& button = row.GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });

    // Starts on the row, which is 50 high, and ends at y = 120, still inside the list.
    InputInjector::Drag({100, 20}, {100, 120}, 4);
    scene.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Only(journal, "end-drag"), Journal{"list end-drag"});

    // The drag took away only its own press: a plain click afterwards still reaches the button.
    InputInjector::Click({100, 20});
    scene.Step();
    EXPECT_EQ(clicks, 1);
}

TEST(EventRouting, ADragReceiverCanBeRefusedOrLost)
{
    UiScene scene;
    Journal journal;
    auto& recorder = scene.Box("area", 0, 0, 300, 300).GetGameObject().AddComponent<Recorder>(journal);
    recorder.refuseDrag = true;
    InputInjector::Press({10, 10});
    InputInjector::Move({100, 10});
    InputInjector::Move({150, 10});
    InputInjector::Release({150, 10});
    scene.Step();
    // Exactly one line although two moves follow the press: after a refusal the second move does
    // not offer the drag again. With no receiver left, neither drag nor end-drag is sent.
    EXPECT_EQ(Only(journal, "begin-drag").size(), 1u);
    EXPECT_EQ(Only(journal, "drag"), Journal{});
    EXPECT_EQ(Only(journal, "end-drag"), Journal{});

    // A finger whose drag receiver is destroyed mid-drag: the pointer's state says so at once.
    recorder.refuseDrag = false;
    journal.clear();
    auto& doomed = scene.Box("doomed", 0, 0, 300, 300);
    doomed.GetGameObject().AddComponent<Recorder>(journal);
    // The last argument is the pointer's id, the same one GetPointerData takes below. No release
    // follows, so the drag is still going on when its receiver is destroyed.
    InputInjector::Press({10, 10}, 3);
    InputInjector::Move({60, 10}, 3);
    scene.Step();
    auto data = scene.events->GetPointerData(3);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->PointerDrag(), &doomed.GetGameObject());
    engine::Object::Destroy(doomed.GetGameObject());
    scene.Step();
    // Reads the state object fetched before the destruction: it must report no receiver rather
    // than keep pointing at the destroyed object.
    EXPECT_EQ(data->PointerDrag(), nullptr);
    // The input forgetting its pointers (a window losing its focus) loses the drag too.
    InputInjector::Press({10, 10}, 4);
    InputInjector::Move({60, 10}, 4);
    scene.Step();
    // With "doomed" gone, the press lands on "area" again. Its recorder accepts this drag only
    // because refuseDrag was set back to false above.
    auto four = scene.events->GetPointerData(4);
    ASSERT_TRUE(four && four->PointerDrag());
    engine::Input::Clear();
    scene.Step();
    EXPECT_EQ(four->PointerDrag(), nullptr);
    EXPECT_FALSE(four->dragging);
}

TEST(EventRouting, EachFingerIsAPointerOfItsOwn)
{
    UiScene scene;
    struct Fingers : engine::Component, engine::IBeginDragHandler, engine::IDragHandler, engine::IEndDragHandler {
        std::vector<std::string> journal;
        void Note(const char* what, const PointerEventData& e) { journal.push_back(std::string(what) + " " + std::to_string(e.pointerId)); }
        void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
        // Has to exist for the interface but writes nothing, so the expected journal does not
        // depend on how many moves the pinch makes.
        void OnDrag(PointerEventData&) override {}
        void OnEndDrag(PointerEventData& e) override { Note("end", e); }
    };
    auto& fingers = scene.Box("area", 0, 0, 400, 300).GetGameObject().AddComponent<Fingers>();
    InputInjector::Pinch({200, 150}, 40, 200, 4, 2);
    scene.Step();
    // The two fingers are pointers 2 and 3, counted up from the last argument of Pinch. Their
    // events interleave, which shows that both drags run at the same time.
    EXPECT_EQ(fingers.journal, (std::vector<std::string>{"begin 2", "begin 3", "end 2", "end 3"}));
    // Once a finger is lifted, its pointer data is gone.
    EXPECT_EQ(scene.events->GetPointerData(2), nullptr);
}

TEST(EventRouting, TheUiComesBeforeTheWorldAndTheWorldIsOrderedByDistance)
{
    UiScene scene;
    Journal journal;
    auto& nearObject = GameObject::Create("near");
    nearObject.AddComponent<Recorder>(journal);
    auto& farObject = GameObject::Create("far");
    farObject.AddComponent<Recorder>(journal);
    auto& ground = GameObject::Create("ground");
    FakeWorld world;
    // Within one raycaster the distance decides: 2 comes before 9.
    world.hits = {{&nearObject, 2, {}}, {&farObject, 9, {}}};
    FakeWorld low;
    low.priority = -1;
    // The ground is the nearest of all at distance 1 but still comes last, because its raycaster
    // has a lower priority than the other one's 0. Priority is compared before distance.
    low.hits = {{&ground, 1, {}}};
    scene.Box("hud", 0, 0, 50, 50).GetGameObject().AddComponent<Recorder>(journal);

    std::vector<engine::RaycastResult> results;
    scene.events->RaycastAll({10, 10}, results);
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].Object()->Name(), "hud");
    EXPECT_EQ(results[0].kind, engine::RaycastResult::Kind::Ui);
    EXPECT_EQ(results[1].Object(), &nearObject);
    EXPECT_EQ(results[2].Object(), &farObject);
    EXPECT_EQ(results[3].Object(), &ground);

    InputInjector::Click({10, 10});
    // Outside the 50 by 50 hud, so the click falls through to the world, where the nearest object
    // takes it. The first click stops at the hud and does not reach "near".
    InputInjector::Click({100, 100});
    scene.Step();
    EXPECT_EQ(Only(journal, "click"), (Journal{"hud click", "near click"}));
    EXPECT_TRUE(scene.events->GetPointerData(engine::InputEvent::MOUSE_LEFT)->pointerCurrentRaycast.kind ==
                engine::RaycastResult::Kind::World);
    // The pointer is over a world object at this point, and the answer is still false: only UI
    // counts here.
    EXPECT_FALSE(scene.events->IsPointerOverGameObject());
}

TEST(EventRouting, HoverEntersAndExitsUpToTheCommonAncestorAndWheelGoesToTheHovered)
{
    UiScene scene;
    Journal journal;
    auto& panel = scene.Box("panel", 0, 0, 200, 100);
    panel.GetGameObject().AddComponent<Recorder>(journal);
    UiScene::Box("a", panel.GetGameObject(), 0, 0, 100, 100).GetGameObject().AddComponent<Recorder>(journal);
    UiScene::Box("b", panel.GetGameObject(), 100, 0, 100, 100).GetGameObject().AddComponent<Recorder>(journal);
    InputInjector::Move({50, 50});
    InputInjector::Move({150, 50});
    InputInjector::Scroll({150, 50}, {0, 1});
    InputInjector::Move({350, 50});
    scene.Step();
    // Entering runs from the child up to the panel. Moving from "a" to "b" exits and enters only
    // these two, because the panel is above both and stays hovered. Leaving to x = 350 exits "b"
    // and then the panel.
    EXPECT_EQ(journal, (Journal{"a enter", "panel enter", "a exit", "b enter", "b scroll", "b exit", "panel exit"}));
}

TEST(EventRouting, AHandlerThatThrowsEndsOnlyItsOwnCall)
{
    UiScene scene;
    testing_support::CapturedLog log;
    auto& button = scene.Box("button", 0, 0, 100, 100).GetGameObject().AddComponent<engine::Button>();
    int after = 0;
    // Added before the counting listener, so the count reaches 1 only if the remaining listeners
    // are still called after the exception. The message must end up in the log.
    button.OnClick().AddListener([] { throw std::runtime_error("listener fails"); });
    button.OnClick().AddListener([&] { ++after; });
    InputInjector::Click({10, 10});
    scene.Step();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("listener fails"));

    // And a throwing pointer handler leaves the rest of the gesture working.
    struct Throwing : engine::Component, engine::IPointerDownHandler, engine::IPointerClickHandler {
        int clicks = 0;
        // Thrown in the middle of the press. The click on release still has to arrive, so the
        // press must be remembered even though its handler failed.
        void OnPointerDown(PointerEventData&) override { throw std::runtime_error("down fails"); }
        void OnPointerClick(PointerEventData&) override { ++clicks; }
    };
    auto& throwing = scene.Box("throwing", 200, 0, 100, 100).GetGameObject().AddComponent<Throwing>();
    InputInjector::Click({210, 10});
    scene.Step();
    EXPECT_EQ(throwing.clicks, 1);
    EXPECT_TRUE(log.Contains("down fails"));
}

TEST(EventRouting, ButtonsClickOnlyWhileInteractableAndTintByState)
{
    UiScene scene;
    auto& image = scene.Box("button", 0, 0, 100, 100);
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    engine::ColorBlock colors;
    // Without a fade the tint has its final value after one step; otherwise the comparisons below
    // would meet a colour on its way.
    colors.fadeDuration = 0;
    colors.highlightedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.pressedColor = {0.2f, 0.2f, 0.2f, 1};
    button.SetColors(colors);
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });

    InputInjector::Move({10, 10});
    // Hover, press and release get a step each, so that the tint of each state can be read before
    // the next one replaces it.
    scene.Step();
    EXPECT_EQ(image.Tint(), colors.highlightedColor);
    InputInjector::Press({10, 10});
    scene.Step();
    EXPECT_EQ(image.Tint(), colors.pressedColor);
    InputInjector::Release({10, 10});
    scene.Step();
    EXPECT_EQ(clicks, 1);

    // The group sits on the canvas object, above the button, and turns the button off without
    // touching the button's own flag.
    auto& group = scene.canvas->GetGameObject().AddComponent<engine::CanvasGroup>();
    group.SetInteractable(false);
    scene.Step();
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(image.Tint(), colors.disabledColor);
    InputInjector::Click({10, 10});
    scene.Step();
    EXPECT_EQ(clicks, 1);
    group.SetInteractable(true);
    // Now the other way round: the group allows input again and the button's own flag is off.
    // Either of the two is enough to stop clicks, so the count stays at 1.
    button.SetInteractable(false);
    InputInjector::Click({10, 10});
    scene.Step();
    EXPECT_EQ(clicks, 1);
}

TEST(EventRouting, PressingAnythingElseDeselects)
{
    UiScene scene;
    auto& button = scene.Box("button", 0, 0, 100, 100).GetGameObject().AddComponent<engine::Button>();
    // Takes the pointer but has nothing that could be selected, so pressing it leaves no
    // selection.
    scene.Box("plain", 200, 0, 100, 100);
    InputInjector::Click({10, 10});
    scene.Step();
    EXPECT_EQ(scene.events->CurrentSelectedGameObject(), &button.GetGameObject());
    InputInjector::Click({210, 10});
    scene.Step();
    EXPECT_EQ(scene.events->CurrentSelectedGameObject(), nullptr);
}

} // namespace
