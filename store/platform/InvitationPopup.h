#pragma once

#include "engine/scene/WeakRef.h"
#include "ui/windows/FullscreenWindow.h"

namespace engine {
class GameObject;
}

namespace vorlApp::store {

// The popup "invitation" over the friend list: invites friends with a Facebook app request or an
// e-mail that names the player and the game's store page.
class InvitationPopup final : public scene::ui::FullscreenWindow {
public:
    static constexpr const char* TAG = "invitation";
    static constexpr const char* TYPE_NAME = "InvitationPopup";

    engine::WeakRef<engine::GameObject> btnWhatsApp;

    void OnCloseClick();
    void OnFacebookInviteClick();
    void OnMailInviteClick();
    void OnWhatsAppInviteClick() {}

    // "mailto:?subject=" and "&body=" with the texts, each URL-escaped.
    static std::string MailUrl();
};

} // namespace vorlApp::store
