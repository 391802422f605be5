#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::store {

class InvitationPopup;

// The popup "invitation", hidden, under the overlay's fullscreen layer.
InvitationPopup& BuildInvitationPopup(engine::GameObject& layer);

} // namespace vorlApp::store
