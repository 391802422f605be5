/*
 * Builds the support form in code and hands its widgets to the page component. The object is
 * switched off before anything is added and is returned that way, so the caller has to show it.
 * Creation order matters: later siblings are drawn over earlier ones, which puts the mail warning
 * behind its field and the subject list above the whole form. Some widgets are found again by name
 * or path, so those strings must match the names they were created with.
 */
#include "store/support/SupportPageBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "store/FormParts.h"
#include "store/support/SupportPageLB.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::store {

namespace widgets = scene::ui::widgets;
using widgets::Place;

SupportPageLB& BuildSupportPage(engine::GameObject& content)
{
    auto& object = widgets::Rect("SupportPage", content, Place::Center({860, 520}));
    object.SetTag(SupportPageLB::TAG);
    object.SetActive(false);
    auto& page = object.AddComponent<SupportPageLB>();
    // Label column: fixed to the top left corner, 200 wide around x 130, so it spans 30 to 230. A
    // negative y runs downwards from the top edge.
    const auto at = [](float y, float height = 40) { return Place{{0, 1}, {0, 1}, {200, height}, {130, y}}; };
    // Field column: stretched between the left and right edges, so its width is relative: 860 -
    // 300 = 560. Shifted by 120 from the middle at 430, it is centred on 550 and spans 270 to 830.
    const auto field = [](float y, float height = 48) { return Place{{0, 1}, {1, 1}, {-300, height}, {120, y}}; };

    FormParts::Caption("UserIDLabel", object, at(-100), 22, "support.page.userID", engine::TextAnchor::MiddleLeft);
    page.textUserID = &FormParts::Caption("UserID", object, field(-100, 40), 22, {}, engine::TextAnchor::MiddleLeft);
    FormParts::Caption("UsernameLabel", object, at(-150), 22, "support.page.username", engine::TextAnchor::MiddleLeft);
    page.textUsername = &FormParts::Caption("Username", object, field(-150, 40), 22, {}, engine::TextAnchor::MiddleLeft);

    FormParts::Caption("MailLabel", object, at(-210), 22, "support.page.mail", engine::TextAnchor::MiddleLeft);
    // Same centre as the mail field but 576 by 62 against 560 by 48, so a rim of 8 shows at the
    // sides and 7 above and below. It starts hidden.
    auto& frame = widgets::Rect("MailErrorFrame", object, {{0, 1}, {1, 1}, {-284, 62}, {120, -210}});
    widgets::AddImage(frame, "frame", FormParts::WARNING);
    frame.SetActive(false);
    page.mailErrorFrame = &frame;
    engine::InputField& mail = FormParts::Input("Mail", object, field(-210), "support.page.mailPlaceholder", 22);
    mail.SetKeyboardType(engine::InputField::KeyboardType::EmailAddress);
    mail.SetCharacterLimit(64);
    // The listener keeps a reference to the page, which sits on the form's root object, the parent
    // of this field.
    mail.OnValueChanged().AddListener([&page](const std::string&) { page.OnMailChanged(); });
    page.inputMail = &mail;

    FormParts::Caption("MessageLabel", object, at(-270), 22, "support.page.message", engine::TextAnchor::MiddleLeft);
    // At 120 high and centred on -306 the box spans -246 to -366, which puts its label at -270
    // beside the first lines and not the middle.
    engine::InputField& message = FormParts::Input("Message", object, {{0, 1}, {1, 1}, {-300, 120}, {120, -306}}, "support.page.messagePlaceholder", 22);
    message.SetCharacterLimit(2000);
    page.inputMessage = &message;

    FormParts::Button("Send", object, {{0.5f, 0}, {0.5f, 0}, {280, 60}, {0, 50}}, "support.page.send")
        .OnClick().AddListener([&page] { page.OnSendClick(); });
    // The lookup uses the name given to the button above, and the result is dereferenced at once,
    // so both strings have to change together.
    page.btnSend = object.GetTransform().Find("Send")->GetGameObject().GetComponent<engine::Button>();

    // The subjects come first: their list opens downwards over the rest of the form, nine rows at
    // a time, so it is made last.
    FormParts::Caption("CategoryLabel", object, at(-40), 22, "support.page.category", engine::TextAnchor::MiddleLeft);
    // Anchored to the left corner with an absolute width, yet it covers the same 270 to 830 as the
    // stretched fields. If the page width changes, this one does not follow.
    auto& list = widgets::Rect("Categories", object, {{0, 1}, {0, 1}, {560, 48}, {550, -40}});
    // The open list is limited to 9 * 48 = 432 in height. Build has to run before the lines below,
    // which fetch the ListBox and the text under "Closed/Text".
    scene::ui::ListBox::Build(list, {560, 48}, 9 * 48);
    page.ddlCategories = list.GetComponent<scene::ui::ListBox>();
    page.textCategorySelected = list.GetTransform().Find("Closed/Text")->GetGameObject().GetComponent<engine::Text>();
    return page;
}

} // namespace vorlApp::store
