#pragma once

#include <functional>
#include <string>

#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "ui/windows/FullscreenWindow.h"

namespace engine {
class Button;
class GameObject;
class InputField;
} // namespace engine

namespace vorlApp::store {

// The first run's fullscreen window "nameOrLogin": the player types a name, which the server
// checks while it is typed, and submits it, which starts the intro; or goes to the login of an
// existing account. While enabled it follows the user model: a player with a name no longer needs
// it, and a nameless one sees the placeholder name in the input.
class NameOrLogin final : public scene::ui::FullscreenWindow {
public:
    static constexpr const char* TAG = "nameOrLogin";
    static constexpr const char* TYPE_NAME = "NameOrLogin";

    engine::WeakRef<engine::InputField> input;
    engine::WeakRef<engine::GameObject> usernameTakenError;
    engine::WeakRef<engine::GameObject> hintContainer;
    engine::WeakRef<engine::Button> usernameSubmit;
    engine::WeakRef<engine::GameObject> acceptTerms;
    // Makes, prepares and starts the intro once the name is accepted.
    std::function<void()> introTemplate;

    void OnInputChanged(const std::string& text);
    void OnEndEdit();
    void OnSubmitClick();
    void OnAcceptTermsClick();
    void OnTermsClick();
    void OnPrivacyClick();
    void OnLoginClick();

    const std::string& UniquePrefix() const { return _uniquePrefix; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUserChanged();
    void Submit();
    void SetSubmitInteractable(bool interactable);

    std::string _uniquePrefix;
    // The text this window put into the input; anything else was typed.
    std::string _placeholder;
    models::ChangeSubscription _userChanged;
};

} // namespace vorlApp::store
