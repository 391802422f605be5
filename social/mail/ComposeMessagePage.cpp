/*
 * Runs the mail composer: a search term becomes a request, its answer becomes suggestion rows, and
 * a chosen row's model joins _recipients. That vector is the source for the recipient rows, the
 * state of the send button and the participants sent to the server, so a change to it is followed
 * by UpdateRecipients and UpdateSendButton. Presses are noted in OnInput and judged in Update,
 * which decides whether the suggestions close. Requests hold the page weakly, since their answers
 * can arrive after it is gone.
 */
#include "social/mail/ComposeMessagePage.h"

#include <algorithm>
#include <exception>

#include "core/actions/GetSuggestions.h"
#include "core/actions/SendMessage.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "models/Localization.h"
#include "social/mail/RecipientItem.h"
#include "social/mail/RecipientModel.h"
#include "social/parts/SocialParts.h"
#include "ui/Dialog.h"
#include "ui/Window.h"
#include "ui/sound/Sound.h"

namespace vorlApp::social {
namespace {

using models::Localization;

void ShowError(const char* key)
{
    scene::ui::Dialog::Show(Localization::Get("error"), Localization::Get(key));
}

} // namespace

const std::set<std::string, std::less<>> ComposeMessagePage::elementsThatCloseTheResultList{
    "messageInput", "searchButton", "closeResultsButton", "send", ""};

void ComposeMessagePage::Awake()
{
    // Two pools share one row prefab, so that rebuilding the suggestions does not disturb the rows
    // of the chosen recipients.
    _choicePool.emplace(core::GOPool<RecipientItem>::Create(rowTemplate));
    _recipientsPool.emplace(core::GOPool<RecipientItem>::Create(rowTemplate));
}

std::string ComposeMessagePage::GetTitle() const
{
    return Localization::Get("messages.compose.title");
}

void ComposeMessagePage::OnEnable()
{
    if (engine::InputField* input = searchInput.Get())
        input->SetText("");
    UpdateRecipients();
    UpdateSendButton();
    HideSearchResults();
    // The handler captures this page, so OnDisable must drop the subscription.
    _input = engine::Input::Events().Subscribe([this](const engine::InputEvent& event) { OnInput(event); });
    engine::Log::Info("mail: the composer opens with " + std::to_string(_recipients.size()) + " recipients");
}

void ComposeMessagePage::OnDisable()
{
    _input.Reset();
    // A press not yet handled is forgotten, or the first Update after reopening would act on it.
    _pressed = false;
}

std::vector<models::messaging::Recipient> ComposeMessagePage::Participants() const
{
    std::vector<models::messaging::Recipient> participants;
    for (const auto& model : _recipients)
        participants.push_back(model->ToParticipant());
    return participants;
}

void ComposeMessagePage::UpdateRecipients()
{
    engine::GameObject* list = recipientsList.Get();
    if (!list || !_recipientsPool)
        return;
    // The rows are rebuilt from the whole vector: Mark opens the pass, AddTo supplies a row for
    // each recipient, and Trim ends it, so that rows of a longer earlier list do not stay.
    _recipientsPool->Mark();
    for (const auto& model : _recipients) {
        RecipientItem& row = _recipientsPool->AddTo(*list);
        row.Init(model, *this);
        row.SetMode(RecipientItem::Mode::DELETE);
    }
    _recipientsPool->Trim();
}

void ComposeMessagePage::UpdateSendButton()
{
    const engine::InputField* input = message.Get();
    // The text is not trimmed here, so spaces alone enable the button; TrySendMessage trims and
    // then reports the missing message.
    const bool possible = !_recipients.empty() && input && !input->GetText().empty();
    if (engine::Button* button = submitButton.Get())
        button->SetInteractable(possible);
    if (engine::GameObject* cover = submitButtonDisabled.Get())
        cover->SetActive(!possible);
}

void ComposeMessagePage::OnMessageValueChanged()
{
    UpdateSendButton();
}

void ComposeMessagePage::ShowSearchResults()
{
    if (engine::GameObject* list = choiceContainer.Get())
        list->SetActive(true);
    // The close and search buttons take turns: one is shown while the other is hidden, and
    // HideSearchResults swaps them back.
    if (engine::Button* button = closeResultsButton.Get())
        button->GetGameObject().SetActive(true);
    if (engine::Button* button = searchButton.Get())
        button->GetGameObject().SetActive(false);
}

void ComposeMessagePage::HideSearchResults()
{
    if (engine::GameObject* list = choiceContainer.Get())
        list->SetActive(false);
    if (engine::Button* button = closeResultsButton.Get())
        button->GetGameObject().SetActive(false);
    if (engine::Button* button = searchButton.Get())
        button->GetGameObject().SetActive(true);
}

void ComposeMessagePage::OnStartSearchClick()
{
    scene::sound::Sound::BUTTON.Play();
    StartGetSuggestions();
}

void ComposeMessagePage::OnHideResultsClick()
{
    scene::sound::Sound::BUTTON.Play();
    HideSearchResults();
}

void ComposeMessagePage::OnBackgroundClick()
{
    if (engine::GameObject* list = choiceContainer.Get())
        list->SetActive(false);
}

void ComposeMessagePage::OnSendMessageClick()
{
    scene::sound::Sound::BUTTON.Play();
    TrySendMessage();
}

void ComposeMessagePage::StartGetSuggestions()
{
    const engine::InputField* input = searchInput.Get();
    const std::string term = SocialParts::Trim(input ? input->GetText() : std::string());
    // A term of blanks only sends no request and leaves the results as they are.
    if (term.empty())
        return;
    // The recipients already chosen go along with the term.
    auto request = std::make_shared<core::actions::GetSuggestions>(term, Participants());
    if (engine::Button* button = searchButton.Get())
        request->SetButton(*button);
    engine::WeakRef<ComposeMessagePage> self = this;
    request->Run([self](const core::actions::GetSuggestions::Result& result) {
        // An empty answer changes nothing on the page: results already open stay open.
        if (ComposeMessagePage* page = self.Get(); page && !result.suggestions.empty())
            page->ShowSuggestions(result.suggestions);
    });
}

void ComposeMessagePage::ShowSuggestions(const std::vector<std::shared_ptr<const models::profiles::IProfile>>& suggestions)
{
    engine::GameObject* rows = choiceRows.Get();
    if (!rows || !_choicePool)
        return;
    _choicePool->Mark();
    for (const auto& profile : suggestions) {
        RecipientItem& row = _choicePool->AddTo(*rows);
        try {
            row.Init(std::make_shared<RecipientModel>(profile), *this);
        } catch (const std::exception& e) {
            // Only players and groups receive mail.
            engine::Log::Error(std::string("mail: a suggestion is left out: ") + e.what());
            // The row was taken from the pool before the model's constructor threw, so it must be
            // hidden; the loop goes on with the next suggestion.
            row.GetGameObject().SetActive(false);
        }
    }
    _choicePool->Trim();
    ShowSearchResults();
    engine::Log::Info("mail: the composer offers " + std::to_string(suggestions.size()) + " recipients");
}

bool ComposeMessagePage::SelectRecipient(const std::shared_ptr<RecipientModel>& model)
{
    // Checked before adding: with 20 chosen, the next one is refused and the suggestions stay
    // open.
    if (_recipients.size() >= MAX_RECIPIENTS) {
        ShowError("message.compose.tooManyRecipients");
        return false;
    }
    _recipients.push_back(model);
    engine::Log::Info("mail: the composer holds " + std::to_string(_recipients.size()) + " recipients");
    UpdateRecipients();
    UpdateSendButton();
    HideSearchResults();
    return true;
}

void ComposeMessagePage::UnselectRecipient(const std::shared_ptr<RecipientModel>& model)
{
    // Compares the shared pointers, so the caller must pass the same model object that was
    // selected, not an equal one.
    std::erase(_recipients, model);
    UpdateRecipients();
    UpdateSendButton();
}

void ComposeMessagePage::TrySendMessage()
{
    // The checks run in order and the first that fails is the one reported: no recipient, too
    // many, no text. They do not rely on the button having been disabled.
    if (_recipients.empty())
        return ShowError("message.compose.noRecipient");
    if (_recipients.size() > MAX_RECIPIENTS)
        return ShowError("message.compose.tooManyRecipients");
    engine::InputField* input = message.Get();
    const std::string text = SocialParts::Trim(input ? input->GetText() : std::string());
    if (text.empty())
        return ShowError("message.compose.noMessage");
    auto request = std::make_shared<core::actions::SendMessage>(Participants(), text, "user");
    if (engine::Button* button = submitButton.Get())
        request->SetButton(*button);
    engine::WeakRef<ComposeMessagePage> self = this;
    request->Run([self](const core::actions::DefaultResult&) {
        if (ComposeMessagePage* page = self.Get()) {
            // The draft is emptied only in this callback, so recipients and text are still there
            // while the request runs.
            page->_recipients.clear();
            if (engine::InputField* sent = page->message.Get())
                sent->SetText("");
            page->UpdateRecipients();
            page->UpdateSendButton();
        }
        // Outside the check on the page, so the thread list opens even if the composer is gone by
        // then.
        scene::ui::Window::Show("messages.user");
    });
}

void ComposeMessagePage::OnInput(const engine::InputEvent& event)
{
    // The mouse's primary button, or the first finger's tap.
    if (event.type == engine::InputEventType::PointerDown && (event.pointerId == engine::InputEvent::MOUSE_LEFT || event.pointerId == 0)) {
        // Only noted here; Update reads the event system's selection for it. A second press before
        // that replaces the first pointer.
        _pressed = true;
        _pressedPointer = event.pointerId;
    }
}

void ComposeMessagePage::Update()
{
    // Reads and clears the flag in one step, so a press is handled once.
    if (!std::exchange(_pressed, false))
        return;
    engine::EventSystem* events = engine::EventSystem::Current();
    // A press that is not over an interface object leaves the suggestions open.
    if (!events || !events->IsPointerOverGameObject(_pressedPointer))
        return;
    const engine::GameObject* selected = events->CurrentSelectedGameObject();
    // A selected object whose name is not in the set keeps the suggestions open, while "send", for
    // example, closes them. With nothing selected they close too.
    if (selected && !elementsThatCloseTheResultList.contains(selected->Name()))
        return;
    HideSearchResults();
}

} // namespace vorlApp::social
