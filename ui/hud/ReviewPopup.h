#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Button;
class GameObject;
class InputField;
} // namespace engine

namespace scene::ui {

// The rating prompt the HUD opens when the server asks for a review. It first asks how the game
// is liked: "great" leads to the store's page of the game, "ok" to a feedback text sent to the
// server ("submitReviewFeedback"). Hiding it destroys it; the HUD makes a fresh one each time.
class ReviewPopup final : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> initialPage;
    engine::WeakRef<engine::GameObject> reviewPage;
    engine::WeakRef<engine::GameObject> feedbackPage;
    engine::WeakRef<engine::Button> submitReview;
    engine::WeakRef<engine::Button> cancelReview;
    engine::WeakRef<engine::Button> submitFeedback;
    engine::WeakRef<engine::Button> cancelFeedback;
    engine::WeakRef<engine::InputField> feedback;

    void OnGreatButtonClick();
    void OnOkButtonClick();
    // Opens the store's page of the game, then hides the prompt.
    void OnSubmitReviewClick();
    // A text of blanks only is refused with a dialog; otherwise it is sent with the button locked,
    // and the prompt hides once the server took it (an error answer keeps the text).
    void OnSubmitFeedbackClick();
    void Hide();

    // "ReviewPopup" over the parent, hidden until shown: a dimmed backdrop and a box holding "Initial" (with "Great"
    // and "Ok"), "Review" ("Submit", "Cancel") and "Feedback" ("Input", "Submit", "Cancel").
    static ReviewPopup& Create(engine::GameObject& parent);

protected:
    void OnEnable() override;

private:
    void ShowPage(engine::GameObject* page);
};

} // namespace scene::ui
