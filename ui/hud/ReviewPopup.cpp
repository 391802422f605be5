/*
 * Leads the player through three pages laid over each other in one box, of which ShowPage leaves
 * one active. Create builds everything on an inactive root; activating it runs OnEnable, which
 * opens the first page, and the two answers there lead on to the review or the feedback page. Both
 * of those end in Hide, which destroys the popup, so nothing may use it afterwards. Sent feedback
 * keeps the popup open until the request's callback runs.
 */
#include "ui/hud/ReviewPopup.h"

#include <memory>
#include <string>

#include "base/Debug.h"
#include "core/App.h"
#include "core/actions/AccountRequests.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/Dialog.h"
#include "ui/Translator.h"
#include "ui/feedback/PopupLayout.h"
#include "ui/widgets/Widgets.h"

namespace scene::ui {
namespace {

using vorlApp::models::Localization;
using widgets::Place;

// Cuts blanks off both ends and keeps those inside: for "  hi " the first non-blank is at 2 and
// the last at 3, so 3 - 2 + 1 = 2 characters are taken.
std::string Trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    // A text of blanks only has no first position, and substr would throw when given npos.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The label starts empty, and the translator added to it gets the key of its text. TextButton must
// have put a Text below the button, as the result of the search is used unchecked.
engine::Button& Answer(const char* name, engine::GameObject& page, float x, const char* key, const char* sprite)
{
    auto& button = widgets::TextButton(name, page, {{0.5f, 0}, {0.5f, 0}, {240, 64}, {x, 50}}, "", sprite);
    button.GetGameObject().GetComponentInChildren<engine::Text>(true)->GetGameObject().AddComponent<Translator>(key);
    return button;
}

engine::GameObject& Page(const char* name, engine::GameObject& box, const char* question)
{
    auto& page = widgets::Rect(name, box, Place::Stretch());
    popup::TextIn(page, "Text", {{0, 0}, {1, 1}, {-80, -150}, {0, 45}}, 28).GetGameObject().AddComponent<Translator>(question);
    return page;
}

} // namespace

void ReviewPopup::OnEnable()
{
    ShowPage(initialPage.Get());
}

// Pages are matched by address, so passing null hides all three.
void ReviewPopup::ShowPage(engine::GameObject* page)
{
    for (engine::GameObject* each : {initialPage.Get(), reviewPage.Get(), feedbackPage.Get()})
        if (each)
            each->SetActive(each == page);
}

void ReviewPopup::OnGreatButtonClick()
{
    ShowPage(reviewPage.Get());
}

void ReviewPopup::OnOkButtonClick()
{
    ShowPage(feedbackPage.Get());
}

void ReviewPopup::OnSubmitReviewClick()
{
    if (vorlApp::App* app = vorlApp::App::instance())
        app->OpenStore();
    else
        vorlApp::core::Debug::LogError("review: no application to open the store's page");
    // Reached with or without an application, so the prompt closes either way.
    Hide();
}

void ReviewPopup::OnSubmitFeedbackClick()
{
    const std::string text = Trimmed(feedback ? feedback->GetText() : std::string());
    if (text.empty()) {
        Dialog::Show(Localization::Get("error"), Localization::Get("review.feedback.length"));
        // Leaves the page open with nothing sent, so the player can go on typing.
        return;
    }
    auto request = std::make_shared<vorlApp::core::actions::SubmitReviewFeedback>(text);
    if (engine::Button* button = submitFeedback.Get())
        request->SetButton(*button);
    // The answer can come after Cancel has destroyed the popup; the weak reference is then empty
    // and the callback does nothing.
    engine::WeakRef<ReviewPopup> self(this);
    request->Run([self](const vorlApp::core::actions::DefaultResult&) {
        if (ReviewPopup* popup = self.Get())
            popup->Hide();
    });
}

void ReviewPopup::Hide()
{
    GetGameObject().SetActive(false);
    engine::Object::Destroy(&GetGameObject());
}

ReviewPopup& ReviewPopup::Create(engine::GameObject& parent)
{
    auto& root = widgets::Rect("ReviewPopup", parent, Place::Stretch());
    // Shown by the caller, which opens it on its first page.
    root.SetActive(false);
    widgets::AddImage(widgets::Rect("Backdrop", root, Place::Stretch()), "white", {0, 0, 0, 0.35f});
    auto& box = widgets::Rect("Box", root, Place::Center({760, 300}, {0, 100}));
    widgets::AddImage(box, "window_frame");
    auto& popup = root.AddComponent<ReviewPopup>();

    // The click listeners hold the popup by reference, which works because the buttons sit below
    // the root that carries the component and go away with it.
    auto& initial = Page("Initial", box, "review.question");
    Answer("Great", initial, -140, "review.button.great", "button").OnClick().AddListener([&popup] { popup.OnGreatButtonClick(); });
    Answer("Ok", initial, 140, "review.button.ok", "button_grey").OnClick().AddListener([&popup] { popup.OnOkButtonClick(); });
    popup.initialPage = &initial;

    auto& review = Page("Review", box, "review.review.text");
    popup.submitReview = &Answer("Submit", review, -140, "review.button.review", "button");
    popup.submitReview->OnClick().AddListener([&popup] { popup.OnSubmitReviewClick(); });
    popup.cancelReview = &Answer("Cancel", review, 140, "review.button.later", "button_grey");
    popup.cancelReview->OnClick().AddListener([&popup] { popup.Hide(); });
    popup.reviewPage = &review;

    auto& feedbackPage = Page("Feedback", box, "review.feedback.text");
    auto& input = widgets::Rect("Input", feedbackPage, {{0.5f, 0.5f}, {0.5f, 0.5f}, {640, 60}, {0, 0}});
    widgets::AddImage(input, "input_field");
    auto& field = input.AddComponent<engine::InputField>();
    // The limit counts the raw input, outer blanks included, since trimming happens only on
    // submit.
    field.SetCharacterLimit(500);
    field.SetTextComponent(&widgets::Label(input, "", 24, engine::TextAnchor::MiddleLeft, popup::INK));
    popup.feedback = &field;
    popup.submitFeedback = &Answer("Submit", feedbackPage, -140, "review.button.send", "button");
    popup.submitFeedback->OnClick().AddListener([&popup] { popup.OnSubmitFeedbackClick(); });
    popup.cancelFeedback = &Answer("Cancel", feedbackPage, 140, "review.button.later", "button_grey");
    popup.cancelFeedback->OnClick().AddListener([&popup] { popup.Hide(); });
    popup.feedbackPage = &feedbackPage;
    return popup;
}

} // namespace scene::ui
