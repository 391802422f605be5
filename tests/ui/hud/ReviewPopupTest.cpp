/*
 * Walks the review prompt through its pages and its ways out. The HUD controller creates the
 * prompt as a child named "ReviewPopup", and hiding destroys it, so the tests look it up afresh
 * through Prompt() and read a null as closed. Handlers are called directly or through the buttons'
 * click events, and a frame is run before checking whether the prompt is gone.
 */
#include "ui/hud/ReviewPopup.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/Dialog.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/feedback/FeedbackFixture.h"

namespace {

using scene::ui::HeadUpDisplayController;
using scene::ui::ReviewPopup;

class ReviewPopupTest : public uitest::FeedbackTest {
protected:
    // The texts are applied before the prompt is shown, and each test starts with one already
    // open.
    ReviewPopupTest()
    {
        ApplyTexts({{"error", "Error"}, {"review.feedback.length", "Please write a few words."}});
        HeadUpDisplayController::Current()->ShowReviewPopup();
    }

    static ReviewPopup* Prompt()
    {
        // Looked up on each call, because a pointer kept across a hide would refer to a destroyed
        // object.
        auto* found = HeadUpDisplayController::Current()->GetGameObject().GetTransform().Find("ReviewPopup");
        return found ? found->GetGameObject().GetComponent<ReviewPopup>() : nullptr;
    }

    // Which of the three pages shows.
    static std::string Page()
    {
        // Needs an open prompt; tests assert that Prompt() is not null wherever it may have
        // closed.
        ReviewPopup& prompt = *Prompt();
        std::string shown;
        for (auto [name, page] : {std::pair{"initial", prompt.initialPage.Get()}, std::pair{"review", prompt.reviewPage.Get()},
                 std::pair{"feedback", prompt.feedbackPage.Get()}})
            if (page->ActiveInHierarchy())
                shown += shown.empty() ? name : std::string("+") + name;
        // Names of pages shown together are joined with "+", so an old page left open gives
        // "initial+review" and fails the comparison.
        return shown;
    }
};

TEST_F(ReviewPopupTest, TheAnswerToTheFirstQuestionChoosesThePage)
{
    ASSERT_NE(Prompt(), nullptr);
    EXPECT_EQ(Page(), "initial");
    Prompt()->OnGreatButtonClick();
    EXPECT_EQ(Page(), "review");
    Prompt()->cancelReview->OnClick().Invoke();
    Frames(1);
    EXPECT_EQ(Prompt(), nullptr) << "hiding destroys it";

    HeadUpDisplayController::Current()->ShowReviewPopup();
    ASSERT_NE(Prompt(), nullptr);
    EXPECT_EQ(Page(), "initial") << "a fresh prompt";
    Prompt()->OnOkButtonClick();
    EXPECT_EQ(Page(), "feedback");
}

TEST_F(ReviewPopupTest, AFeedbackOfBlanksIsRefusedAndThePromptStays)
{
    Prompt()->OnOkButtonClick();
    // Four blanks are not an empty text, so a check for emptiness alone would let them through.
    Prompt()->feedback->SetText("    ");
    Prompt()->submitFeedback->OnClick().Invoke();
    EXPECT_EQ(scene::ui::Dialog::Visible(), (scene::ui::Dialog::Content{"Error", "Please write a few words."}));
    // The frame gives a wrongly started hide the time to take effect before the prompt is looked
    // up.
    Frames(1);
    ASSERT_NE(Prompt(), nullptr);
    EXPECT_EQ(Page(), "feedback");
    EXPECT_EQ(Prompt()->feedback->GetText(), "    ") << "the text is kept";
}

TEST_F(ReviewPopupTest, TheStoreButtonClosesThePromptEvenWithoutAStoreToOpen)
{
    Prompt()->OnGreatButtonClick();
    Prompt()->submitReview->OnClick().Invoke();
    Frames(1);
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_TRUE(log.Contains("store"));
}

} // namespace
