#pragma once

#include <string>

#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "ui/windows/FullscreenWindow.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
} // namespace engine

namespace vorlApp::store {

// The fullscreen window "addCredentials", opened from the settings: an e-mail address for the
// account, through which another device can sign into it later.
class AddCredentials final : public scene::ui::FullscreenWindow {
public:
    static constexpr const char* TAG = "addCredentials";
    static constexpr const char* TYPE_NAME = "AddCredentials";

    engine::WeakRef<engine::InputField> emailInput;
    engine::WeakRef<engine::GameObject> emailErrorFrame;
    engine::WeakRef<engine::Button> sendButton;
    engine::WeakRef<engine::Text> buttonText;

    void OnInputChanged();
    void OnSendClick();
    void OnCloseClick();
    bool RequestRunning() const { return _requestRunning; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUserChanged();

    bool _requestRunning = false;
    models::ChangeSubscription _userChanged;
};

} // namespace vorlApp::store
