#include "ui/LoadingIndicator.h"

#include <gtest/gtest.h>

#include "core/App.h"
#include "engine/scene/GameObject.h"
#include "support/CapturedLog.h"
#include "ui/UiTest.h"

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

    bool Spinning() const { return spinner->ActiveSelf(); }

    scene::ui::LoadingIndicator* indicator = nullptr;
    engine::GameObject* spinner = nullptr;
};

TEST_F(LoadingIndicatorTest, TheSpinnerShowsOnlyForRequestsThatTakeLongerThanAThirdOfASecond)
{
    App::OnStartRequest.Emit();
    Frames(2, 0.1);
    App::OnEndRequest.Emit();
    Frames(5, 0.1);
    EXPECT_FALSE(Spinning()) << "answered within 0.3 s";

    App::OnStartRequest.Emit();
    Frames(2, 0.1);
    EXPECT_FALSE(Spinning());
    Frames(2, 0.1);
    EXPECT_TRUE(Spinning());
    App::OnEndRequest.Emit();
    EXPECT_FALSE(Spinning());
}

TEST_F(LoadingIndicatorTest, OverlappingRequestsShareOneSpinnerAndTheCountNeverGoesBelowZero)
{
    App::OnEndRequest.Emit();
    EXPECT_EQ(indicator->RunningCount(), 0) << "an end of a request that began before the scene";

    App::OnStartRequest.Emit();
    Frames(2, 0.1);
    App::OnStartRequest.Emit();
    Frames(2, 0.1);
    EXPECT_TRUE(Spinning()) << "0.3 s after the first started";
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
    indicator->GetGameObject().SetActive(true);
    Frames(2, 0.1);
    EXPECT_FALSE(Spinning());
    Frames(2, 0.1);
    EXPECT_TRUE(Spinning());
    App::OnEndRequest.Emit();
    EXPECT_FALSE(Spinning());
}

} // namespace
