#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Color.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class GameObject;
class Image;
class InputField;
} // namespace engine

namespace vorlApp::store {

// The login of an existing account on the fullscreen window "loginWithCredentials": the server
// mails a PIN to the account of a name or address, which the PIN window takes; or a Facebook login
// signs this device in at once.
class LoginWithCredentials final : public engine::Component {
public:
    static constexpr const char* TAG = "loginWithCredentials";
    // Texts up to this many characters less one are too short to send.
    static constexpr std::size_t MIN_LENGTH = 5;
    static constexpr engine::Color TOO_SHORT_TINT{0.95f, 0.55f, 0.55f, 1};

    engine::WeakRef<engine::InputField> usernameOrEmailInput;
    // The input's picture and its colour as the layout gives it.
    engine::WeakRef<engine::Image> inputBackground;
    engine::Color templateColor = engine::Color::WHITE;
    engine::WeakRef<engine::GameObject> orContainer;
    engine::WeakRef<engine::GameObject> socialLogin;

    void OnInputChanged(const std::string& text);
    void OnSendPinClick();
    void OnHavePinClick();
    void OnFacebookClick();
    void OnCloseClick();

private:
    bool LongEnough() const;
};

} // namespace vorlApp::store
