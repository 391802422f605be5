/*
 * Assembles the window for logging in with a user name or e-mail address and connects its controls
 * to one LoginWithCredentials component. FormParts::Screen supplies the box, and the box's parent
 * carries both that component and the FullscreenWindow that is returned. Typing and clicks reach
 * the component through listeners, while the component gets pointers to the parts it works on. The
 * listeners hold it by reference, so it must live as long as the controls.
 */
#include "store/account/LoginWithCredentialsBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "store/FormParts.h"
#include "store/account/LoginWithCredentials.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/FullscreenWindow.h"

namespace vorlApp::store {

namespace widgets = scene::ui::widgets;
using widgets::Place;

scene::ui::FullscreenWindow& BuildLoginWithCredentials(engine::GameObject& layer)
{
    engine::GameObject& box = FormParts::Screen(layer, "LoginWithCredentials", LoginWithCredentials::TAG, {720, 500});
    engine::GameObject& root = box.GetTransform().Parent()->GetGameObject();
    auto& window = root.AddComponent<scene::ui::FullscreenWindow>();
    auto& login = root.AddComponent<LoginWithCredentials>();
    FormParts::Caption("Title", box, {{0, 1}, {1, 1}, {-60, 60}, {0, -50}}, 32, "login.title");
    FormParts::Caption("Text", box, {{0, 1}, {1, 1}, {-80, 40}, {0, -100}}, 20, "login.text");

    engine::InputField& input = FormParts::Input("UsernameOrEmail", box, Place::Center({460, 60}, {0, 70}), "login.placeholder");
    input.SetCharacterLimit(64);
    input.OnValueChanged().AddListener([&login](const std::string& text) { login.OnInputChanged(text); });
    login.usernameOrEmailInput = &input;
    login.inputBackground = input.GetGameObject().GetComponent<engine::Image>();
    // The colour is read before OnInputChanged first runs, so templateColor holds the one the
    // input was built with. That first call is made by hand for the starting text.
    login.templateColor = login.inputBackground->GetColor();
    login.OnInputChanged(input.GetText());

    // The two buttons share a row: 300 wide and centred at -160 and 160, they span -310 to -10 and
    // 10 to 310, leaving a gap of 20.
    FormParts::Button("SendPin", box, Place::Center({300, 60}, {-160, -20}), "login.sendPin")
        .OnClick().AddListener([&login] { login.OnSendPinClick(); });
    FormParts::Button("HavePin", box, Place::Center({300, 60}, {160, -20}), "login.havePin", "button_grey")
        .OnClick().AddListener([&login] { login.OnHavePinClick(); });
    auto& orContainer = widgets::Rect("Or", box, Place::Center({600, 30}, {0, -85}));
    FormParts::Caption("Text", orContainer, Place::Stretch(), 20, "login.or");
    login.orContainer = &orContainer;
    auto& social = widgets::Rect("SocialLogin", box, Place::Center({420, 60}, {0, -155}));
    FormParts::Button("Facebook", social, Place::Stretch(), "login.facebook", "button_blue")
        .OnClick().AddListener([&login] { login.OnFacebookClick(); });
    login.socialLogin = &social;
    FormParts::Close(box).OnClick().AddListener([&login] { login.OnCloseClick(); });
    return window;
}

} // namespace vorlApp::store
