#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Button;
class InputField;
} // namespace engine

namespace vorlApp::store {

// The PIN entry on the fullscreen window "enterPin": the PIN the server mailed signs this device
// into that account. The PIN is a secret: it is masked on screen and never logged.
class EnterPin final : public engine::Component {
public:
    static constexpr const char* TAG = "enterPin";
    static constexpr std::size_t PIN_LENGTH = 4;

    engine::WeakRef<engine::InputField> pinInput;
    engine::WeakRef<engine::Button> submit;

    void OnInputChanged();
    void OnSubmitClick();
    void OnCloseClick();
    bool RequestRunning() const { return _requestRunning; }

protected:
    void Start() override;

private:
    bool Complete() const;

    bool _requestRunning = false;
};

} // namespace vorlApp::store
