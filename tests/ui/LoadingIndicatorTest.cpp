/*
 * Raises the app's static request signals by hand and checks when the indicator's spinner object
 * is active. Most tests use the fixture's bare indicator, wired to a plain child object as its
 * spinner, and move time on with Frames, so the delay is measured in whole steps of 0.1 s. The
 * last test builds the real UI root instead and sends a click through the event system at the
 * ring's position.
 */
#include "ui/LoadingIndicator.h"

#include <gtest/gtest.h>

#include "core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "support/CapturedLog.h"
#include "ui/UiController.h"
#include "ui/UiRootBuilder.h"
#include "ui/UiTest.h"
#include "ui/widgets/Widgets.h"

namespace {

using vorlApp::App;

class LoadingIndicatorTest : public uitest::UiTest {
protected:
    LoadingIndicatorTest()
    {
        auto& object = engine::GameObject::Create("LoadingIndicator");
        indicator = &object.AddComponent<scene::ui::LoadingIndicator>();
        spinner = &engine::GameObject::Create("Spinner", &object);
        spinner->SetActive(false);
        indicator->animation = spinner;
    }

    // Reads the spinner's own flag, not that of its parents, so hiding the indicator's object does
    // not by itself turn this false.
    bool Spinning() const { return spinner->ActiveSelf(); }

    scene::ui::LoadingIndicator* indicator = nullptr;
    engine::GameObject* spinner = nullptr;
};

TEST_F(LoadingIndicatorTest, TheSpinnerShowsOnlyForRequestsThatTakeLongerThanAThirdOfASecond)
{
    App::OnStartRequest.Emit();
    // The request ends after 0.2 s. The five frames that follow reach 0.7 s, so a delay that
    // survived the end of its request would show the spinner here.
    Frames(2, 0.1);
    App::OnEndRequest.Emit();
    Frames(5, 0.1);
    EXPECT_FALSE(Spinning()) << "answered within 0.3 s";

    App::OnStartRequest.Emit();
    Frames(2, 0.1);
    EXPECT_FALSE(Spinning());
    // Goes from 0.2 s to 0.4 s, well past the delay, so the check does not hang on how a sum of
    // exactly 0.3 rounds.
    Frames(2, 0.1);
    EXPECT_TRUE(Spinning());
    App::OnEndRequest.Emit();
    EXPECT_FALSE(Spinning());
}

TEST_F(LoadingIndicatorTest, OverlappingRequestsShareOneSpinnerAndTheCountNeverGoesBelowZero)
{
    // An end with no start must leave the count at 0. At -1 the next start would only bring it
    // back to 0 and its spinner would be missed.
    App::OnEndRequest.Emit();
    EXPECT_EQ(indicator->RunningCount(), 0) << "an end of a request that began before the scene";

    App::OnStartRequest.Emit();
    Frames(2, 0.1);
    App::OnStartRequest.Emit();
    // Now the first request is 0.4 s old and the second 0.2 s. A visible spinner shows that the
    // second start did not restart the delay.
    Frames(2, 0.1);
    EXPECT_TRUE(Spinning()) << "0.3 s after the first started";
    // One of two requests ends, so the count goes from 2 to 1 and the spinner stays. The next end
    // reaches 0 and hides it at once, without a frame in between.
    App::OnEndRequest.Emit();
    Frames(5, 0.1);
    EXPECT_TRUE(Spinning());
    App::OnEndRequest.Emit();
    EXPECT_FALSE(Spinning());

    // After a stray end the next request still waits its 0.3 s and hides at its end.
    App::OnEndRequest.Emit();
    App::OnStartRequest.Emit();
    Frames(4, 0.1);
    EXPECT_TRUE(Spinning());
    App::OnEndRequest.Emit();
    EXPECT_FALSE(Spinning());
}

// The opening flight hides the whole UI, the indicator with it, while the game's first requests run.
TEST_F(LoadingIndicatorTest, HiddenItOnlyCountsAndShownAgainItWaitsItsDelayFromThen)
{
    testing_support::CapturedLog log;
    indicator->GetGameObject().SetActive(false);
    App::OnStartRequest.Emit();
    // These 0.5 s pass while the object is inactive and must not count towards the delay: 0.2 s
    // after it is shown again the spinner is still off, at 0.4 s it is on.
    Frames(5, 0.1);
    EXPECT_EQ(indicator->RunningCount(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "a request while hidden is no error";

    indicator->GetGameObject().SetActive(true);
    Frames(2, 0.1);
    EXPECT_FALSE(Spinning());
    Frames(2, 0.1);
    EXPECT_TRUE(Spinning()) << "the request still runs 0.3 s after the UI came back";

    // Hidden while its delay runs, it starts over when shown again.
    App::OnEndRequest.Emit();
    App::OnStartRequest.Emit();
    Frames(2, 0.1);
    indicator->GetGameObject().SetActive(false);
    // No frame runs between hiding and showing. The 0.2 s from before are dropped, otherwise the
    // next 0.2 s would make 0.4 s and the spinner would already be on.
    indicator->GetGameObject().SetActive(true);
    Frames(2, 0.1);
    EXPECT_FALSE(Spinning());
    Frames(2, 0.1);
    EXPECT_TRUE(Spinning());
    App::OnEndRequest.Emit();
    EXPECT_FALSE(Spinning());
}

// The ring spins over whatever the player is looking at, a window's close button or a page's
// button among them: a click there still reaches what is under it.
TEST_F(LoadingIndicatorTest, ASpinningRingLetsClicksThroughToWhatIsUnderIt)
{
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    auto root = scene::ui::BuildUiRoot();
    engine::Transform& canvas = root.root.GetGameObject().GetTransform();
    auto& under = scene::ui::widgets::Rect("Under", root.root.GetGameObject(), scene::ui::widgets::Place::Stretch());
    // As first sibling the stretched button lies beneath the rest of the canvas, so the ring is
    // over it.
    under.GetTransform().SetAsFirstSibling();
    scene::ui::widgets::AddImage(under, "white");
    int clicks = 0;
    under.AddComponent<engine::Button>().OnClick().AddListener([&clicks] { ++clicks; });
    Frames(1);

    App::OnStartRequest.Emit();
    Frames(5, 0.1);
    engine::Transform* ring = canvas.Find("Overlay/LoadingIndicator/Spinner");
    ASSERT_NE(ring, nullptr);
    // Without a visible ring the click would reach the button anyway and the test would prove
    // nothing.
    ASSERT_TRUE(ring->GetGameObject().ActiveInHierarchy()) << "the ring spins";
    engine::InputInjector::Click(ring->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect().Center());
    Frames(1);
    EXPECT_EQ(clicks, 1);
    App::OnEndRequest.Emit();
}

} // namespace
