/*
 * Checks how tutorial steps reach the feedback queue and when they count as completed. A step
 * offered through AddTutorialStep is first checked for completion, then asked by its Init whether
 * it wants to show, and a step without a successor completes as it is queued. Completion is kept
 * in the preferences under the step's name, so the fixture gives each test an empty preferences
 * instance and puts the former one back afterwards. The last tests go through the overlay
 * controller, from a registered step to the hint on screen.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "models/PlayerFixtures.h"
#include "ui/FeedbackController.h"
#include "ui/OverlayController.h"
#include "ui/feedback/FeedbackFixture.h"
#include "ui/tutorial/ATutorialStep.h"
#include "support/CapturedLog.h"

#include <stdexcept>

namespace {

using vorlApp::models::test::ModifyUser;
using vorlApp::tutorial::ATutorialStep;
using Effects = std::vector<std::string>;

// A hint whose wish to show is set by the test, counting how often it is asked.
class Hint final : public ATutorialStep {
public:
    explicit Hint(const std::string& name, Speaker speaker = Speaker::MALE, Voice voice = Voice::SOUND)
        : ATutorialStep(name, "Hint " + name, speaker, voice)
    {
    }

    bool Init() override
    {
        // Counted before answering, so an unwilling hint also shows that it was asked.
        ++asked;
        return wantsToShow;
    }
    using ATutorialStep::SetSuccessor;

    bool wantsToShow = true;
    int asked = 0;
};

class TutorialStepQueueTest : public uitest::FeedbackTest {
protected:
    // SetInstance hands back the instance it replaces. It is held here until the destructor
    // returns it, so completions stored by one test cannot make a step of the same name look
    // completed in another.
    TutorialStepQueueTest() { _previous = engine::Preferences::SetInstance(std::make_shared<engine::Preferences>()); }
    ~TutorialStepQueueTest() override { engine::Preferences::SetInstance(std::move(_previous)); }

    vorlApp::models::test::RecordedRequests requests;

private:
    std::shared_ptr<engine::Preferences> _previous;
};

TEST_F(TutorialStepQueueTest, AChainStopsAtItsFirstCompletedStep)
{
    Hint first("first"), second("second"), third("third");
    first.SetSuccessor(&second);
    second.SetSuccessor(&third);
    // A non-zero value under a step's name marks it completed. The chain therefore ends at
    // "second": one step is queued and "third" is not reached.
    engine::Preferences::Instance().SetInt("second", 1);

    EXPECT_EQ(&Queue().AddTutorialStep(first), &Queue()) << "for chaining";
    EXPECT_EQ(Queue().QueuedCount(), 1u);
    EXPECT_EQ(third.asked, 0) << "the third is not looked at";
    EXPECT_FALSE(first.IsCompleted()) << "a step with a successor hands on instead of completing";
    EXPECT_EQ(requests.sent, std::vector<vorlApp::models::test::SentRequest>{});
}

TEST_F(TutorialStepQueueTest, AStepIsQueuedOnlyWhileNotCompletedAndWillingAndCompletesAsItIsQueued)
{
    Hint unwilling("unwilling");
    unwilling.wantsToShow = false;
    Queue().AddTutorialStep(unwilling);
    EXPECT_EQ(Queue().QueuedCount(), 0u);
    EXPECT_EQ(unwilling.asked, 1);

    Hint energy("energy");
    // The same object is offered twice: the first offer asks, queues and completes it, the second
    // stops at the completion check. Hence one entry, one question and one request.
    Queue().AddTutorialStep(energy).AddTutorialStep(energy);
    EXPECT_EQ(Queue().QueuedCount(), 1u) << "the second offer finds the step completed";
    EXPECT_TRUE(energy.IsCompleted());
    EXPECT_EQ(energy.asked, 1) << "a completed step is not asked";
    EXPECT_EQ(requests.sent, std::vector{ModifyUser("tutorialComplete", "energy")});
    EXPECT_EQ(Heard(), Effects{}) << "the hint waits silently";
}

TEST_F(TutorialStepQueueTest, TheHintShowsItsTextAndSpeakerAndSoundsUnlessSilent)
{
    struct Case {
        ATutorialStep::Speaker speaker;
        ATutorialStep::Voice voice;
        bool guy, girl;
        Effects sound;
    };
    const Case cases[] = {
        {ATutorialStep::Speaker::MALE, ATutorialStep::Voice::SOUND, true, false, {"feedback"}},
        {ATutorialStep::Speaker::FEMALE, ATutorialStep::Voice::SOUND, false, true, {"feedback"}},
        {ATutorialStep::Speaker::FEMALE, ATutorialStep::Voice::SILENT, false, true, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case needs a new name (hint1, hint2, hint3), because the preferences last for the
        // whole loop and a repeated name would be found completed and not shown.
        Hint hint("hint" + std::to_string(++n), c.speaker, c.voice);
        scene::ui::OverlayController::Current()->AddTutorialStep(hint).Show();
        ASSERT_EQ(OnScreen(), "TutorialFeedback") << n;
        EXPECT_EQ(TextOnScreen("Box/Text"), "Hint " + hint.name());
        auto* shown = Queue().OnScreen();
        EXPECT_EQ(shown->GetTransform().Find("Box/Guy")->GetGameObject().ActiveSelf(), c.guy) << n;
        EXPECT_EQ(shown->GetTransform().Find("Box/Girl")->GetGameObject().ActiveSelf(), c.girl) << n;
        EXPECT_EQ(Heard(), c.sound) << n;
        // Moves past the shown hint, so that the next case finds its own on screen.
        Queue().Next();
    }
}

// A hint whose rule fails, as a rule over models that do not fit together would.
class BrokenHint final : public ATutorialStep {
public:
    BrokenHint() : ATutorialStep("broken", "Broken") {}
    bool Init() override { throw std::out_of_range("no such building"); }
};

TEST_F(TutorialStepQueueTest, AnOfferedStepThatFailsIsLoggedAndTheStepsAfterItStillCome)
{
    BrokenHint broken;
    Hint after("after");
    // The registered functions return references to the local steps, so the offer by name works on
    // these very objects.
    ATutorialStep::Registry().Add("test", "broken", [&broken]() -> ATutorialStep& { return broken; });
    ATutorialStep::Registry().Add("test", "after", [&after]() -> ATutorialStep& { return after; });
    // Must exist before the offer to catch what is logged during it.
    testing_support::CapturedLog log;
    EXPECT_NO_THROW(scene::ui::OverlayController::OfferHints({"broken", "after"}));
    EXPECT_TRUE(log.Contains("no such building"));
    EXPECT_EQ(OnScreen(), "TutorialFeedback") << "the next step was queued and shown";
}

} // namespace
