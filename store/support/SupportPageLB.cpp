/*
 * Fills the support form and turns it into one RequestSupport. Update fills the category list once
 * and then checks the address, while user changes write the id, name and stored address into the
 * fields. OnMailChanged decides whether the error frame shows and the send button reacts;
 * OnSendClick checks the whole form again before it sends. Both read _requestRunning, which is set
 * just before a request starts and cleared by its end callback. The request's callbacks hold the
 * page weakly.
 */
#include "store/support/SupportPageLB.h"

#include <memory>
#include <vector>

#include "core/App.h"
#include "core/actions/AccountRequests.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "store/FormParts.h"
#include "ui/Dialog.h"
#include "ui/widgets/ListBox.h"

namespace vorlApp::store {

using Look = SupportPageLB::Category::Look;

// The position in this table is also the option's value in the list box, so inserting or moving a
// row shifts the selection with it. Position 0 carries an id without an underscore, which
// OnSendClick refuses as no subject. A heading can be picked as well: "49_9" belongs both to the
// heading "49" and to the last entry of its group.
const std::array<SupportPageLB::Category, 18> SupportPageLB::CATEGORIES{{
    {"0", "pleaseChoose"},
    {"49_9", "49", Look::Upper},
    {"49_10", "10", Look::Indented},
    {"49_11", "11", Look::Indented},
    {"49_12", "12", Look::Indented},
    {"49_13", "13", Look::Indented},
    {"49_9", "9", Look::Indented},
    {"50_9", "50", Look::Upper},
    {"50_14", "14", Look::Indented},
    {"50_15", "15", Look::Indented},
    {"50_16", "16", Look::Indented},
    {"50_18", "18", Look::Indented},
    {"50_9", "9", Look::Indented},
    {"52_52", "52", Look::Upper},
    {"52_51", "51", Look::Indented},
    {"52_53", "53", Look::Indented},
    {"52_54", "54", Look::Indented},
    {"52_52", "52", Look::Indented},
}};

std::string SupportPageLB::GetTitle() const
{
    return models::Localization::Get("support.page.title");
}

// Upper case follows the application's culture rather than the C locale. Indentation is two
// leading spaces in the text itself.
std::string SupportPageLB::CategoryText(const Category& category)
{
    const std::string text = models::Localization::Get(category.text);
    switch (category.look) {
    case Look::Upper: return App::Culture().ToUpper(text);
    case Look::Indented: return "  " + text;
    case Look::Plain: break;
    }
    return text;
}

// Runs in each frame, but does work only until the list is filled. The address is checked here
// once more so that the frame and the button match the field from the start.
void SupportPageLB::Update()
{
    if (_filled)
        return;
    FillCategories();
    OnMailChanged();
}

void SupportPageLB::FillCategories()
{
    scene::ui::ListBox* list = ddlCategories.Get();
    if (!list || _filled)
        return;
    // Set only after the list box was found: without one the flag stays false and the next frame
    // tries again.
    _filled = true;
    std::vector<int> values;
    std::vector<std::string> texts;
    // The values count up from 0 beside the rows, so option value and table index are the same
    // number, 0 to 17.
    for (int value = 0; const Category& category : CATEGORIES) {
        values.push_back(value++);
        texts.push_back(CategoryText(category));
    }
    list->optionInts = values;
    list->optionStrings = texts;
    list->optionSprites.clear();
    list->Reset();
    list->changeTitleToSelectedOption = true;
    list->SetSelectedIndex(0);
    // Attached after the first entry was selected, so that selection does not reach this handler.
    // The range check keeps an index such as -1 away from the table.
    list->onValueChanged = [](scene::ui::ListBox& box) {
        const int index = box.GetSelectedIndex();
        if (index >= 0 && index < int(CATEGORIES.size()))
            engine::Log::Info(std::string("support: the subject ") + CATEGORIES[std::size_t(index)].id);
    };
}

void SupportPageLB::OnEnable()
{
    Page::OnEnable();
    // The callback captures this, so the subscription is held in a member and given up in
    // OnDisable.
    _userChanged = models::User::Changed.Add([this] { OnUserChanged(); });
}

void SupportPageLB::OnDisable()
{
    _userChanged = {};
    Page::OnDisable();
}

// Without a user the fields keep what they show. A stored address replaces the field's text, but
// an empty one does not, so an address typed by the player survives it.
void SupportPageLB::OnUserChanged()
{
    auto user = models::Models::user();
    if (!user)
        return;
    if (auto* id = textUserID.Get())
        id->SetText(std::to_string(user->userID()));
    if (auto* name = textUsername.Get())
        name->SetText(user->name());
    if (auto* mail = inputMail.Get(); mail && !user->email.empty())
        mail->SetText(user->email);
}

// A missing input field counts as an empty address. The frame shows for Invalid only, while the
// button needs Valid and no running request; a state that is neither leaves both off.
void SupportPageLB::OnMailChanged()
{
    const engine::InputField* mail = inputMail.Get();
    const FormParts::EmailState state = FormParts::CheckEmail(mail ? mail->GetText() : std::string());
    if (auto* frame = mailErrorFrame.Get())
        frame->SetActive(state == FormParts::EmailState::Invalid);
    if (auto* send = btnSend.Get())
        send->SetInteractable(state == FormParts::EmailState::Valid && !_requestRunning);
}

void SupportPageLB::OnSendClick()
{
    engine::InputField* mail = inputMail.Get();
    engine::InputField* message = inputMessage.Get();
    scene::ui::ListBox* list = ddlCategories.Get();
    if (!mail || !message || !list || _requestRunning)
        return;
    const int selected = list->GetSelectedIndex();
    // An index outside the table becomes "0", the id of the first row, and is refused below in the
    // same way.
    const std::string id = selected >= 0 && selected < int(CATEGORIES.size()) ? CATEGORIES[std::size_t(selected)].id : "0";
    const auto underscore = id.find('_');
    const char* refusal = nullptr;
    // The first check that fails decides the one message shown: address, then message, then
    // subject. A subject needs exactly one underscore, so "49_10" passes and "0" does not.
    if (FormParts::CheckEmail(mail->GetText()) != FormParts::EmailState::Valid)
        refusal = "support.missingMail";
    else if (message->GetText().empty())
        refusal = "support.enterMessage";
    else if (underscore == std::string::npos || id.find('_', underscore + 1) != std::string::npos)
        refusal = "support.chooseSubject";
    if (refusal) {
        scene::ui::Dialog::Show(models::Localization::Get("error"), models::Localization::Get(refusal));
        return;
    }
    // Set before Run, so a second click during the request returns at the top of this method.
    _requestRunning = true;
    // The checks above guarantee the underscore: "49_10" is split into "49" and "10".
    auto request = std::make_shared<core::actions::RequestSupport>(mail->GetText(), id.substr(0, underscore), id.substr(underscore + 1),
        message->GetText());
    if (auto* send = btnSend.Get())
        request->SetButton(*send);
    engine::WeakRef<SupportPageLB> self(this);
    // The flag has to be cleared before OnMailChanged, which would otherwise keep the button off.
    request->SetOnEnd([self] {
        if (SupportPageLB* page = self.Get()) {
            page->_requestRunning = false;
            page->OnMailChanged();
        }
    });
    request->Run([self](const core::actions::DefaultResult&) {
        engine::Log::Info("support: the ticket was sent");
        // The form is emptied in the dialog's callback, not when the answer arrives. The page may
        // be gone by then, so it is looked up again, and the dialog slides out either way.
        scene::ui::Dialog::Show(models::Localization::Get("support.page.ticket.title"), models::Localization::Get("support.page.ticket.sent"),
            "ok", [self](scene::ui::Dialog& dialog) {
                if (SupportPageLB* page = self.Get()) {
                    if (auto* text = page->inputMessage.Get())
                        text->SetText("");
                    if (auto* categories = page->ddlCategories.Get())
                        categories->SetSelectedIndex(0);
                }
                dialog.SlideOut();
            });
    });
}

} // namespace vorlApp::store
