/*
 * Builds the popup's object tree in code: a dimmed backdrop, a centred box with a title, three
 * invitation buttons and a close button. Visible texts are created empty and filled by Translator
 * components from their keys. Clicks go to the InvitationPopup component on the root, which is
 * returned to the caller.
 */
#include "store/platform/InvitationPopupBuilder.h"

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/platform/InvitationPopup.h"
#include "ui/Translator.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::store {

namespace widgets = scene::ui::widgets;
using widgets::Place;

InvitationPopup& BuildInvitationPopup(engine::GameObject& layer)
{
    auto& root = widgets::Rect("Invitation", layer, Place::Stretch());
    root.SetTag(InvitationPopup::TAG);
    // Hidden before the popup component is added, so building it never shows it.
    root.SetActive(false);
    widgets::AddImage(widgets::Rect("Dim", root, Place::Stretch()), "white", {0, 0, 0, 0.6f});
    auto& popup = root.AddComponent<InvitationPopup>();
    auto& box = widgets::Rect("Box", root, Place::Center({560, 420}));
    widgets::AddImage(box, "panel");
    auto& title = widgets::Rect("Title", box, {{0, 1}, {1, 1}, {-80, 60}, {0, -50}});
    widgets::AddText(title, "", 32, engine::TextAnchor::MiddleCenter, {0.18f, 0.16f, 0.14f, 1})
        .GetGameObject().AddComponent<scene::ui::Translator>("friends.invite");
    // One button of the column; the member pointer lets a single loop wire each button to its own
    // method.
    struct Choice {
        const char* name;
        const char* key;
        const char* sprite;
        void (InvitationPopup::*click)();
    };
    const Choice choices[] = {
        {"Facebook", "friends.inviteFacebook", "button_blue", &InvitationPopup::OnFacebookInviteClick},
        {"Mail", "friends.inviteMail", "button", &InvitationPopup::OnMailInviteClick},
        {"WhatsApp", "friends.inviteWhatsApp", "button_grey", &InvitationPopup::OnWhatsAppInviteClick},
    };
    // The buttons' vertical offsets from the box centre run 60, -30, -120: steps of 90 for buttons
    // 70 high leave gaps of 20.
    float y = 60;
    for (const Choice& choice : choices) {
        auto& button = widgets::TextButton(std::string("Btn") + choice.name, box, Place::Center({360, 70}, {0, y}), "", choice.sprite);
        button.GetGameObject().GetChild(0).AddComponent<scene::ui::Translator>(choice.key);
        // The member pointer is copied because the choices array is gone once this function
        // returns. The popup can be held by reference, as the button sits below the popup's own
        // object.
        button.OnClick().AddListener([&popup, click = choice.click] { (popup.*click)(); });
        // Comparing through string_view compares the characters; comparing the bare pointers would
        // not.
        if (std::string_view(choice.name) == "WhatsApp")
            popup.btnWhatsApp = &button.GetGameObject();
        y -= 90;
    }
    auto& close = widgets::Rect("Close", box, {{1, 1}, {1, 1}, {56, 56}, {-10, -10}});
    widgets::AddImage(close, "close").SetType(engine::Image::Type::Simple);
    close.AddComponent<engine::Button>().OnClick().AddListener([&popup] { popup.OnCloseClick(); });
    return popup;
}

} // namespace vorlApp::store
