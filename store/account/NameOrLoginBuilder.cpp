/*
 * Puts together the name window: captions, the input with its two notes, the submit and login
 * buttons and a terms panel over the box. The NameOrLogin component sits on the box's parent; it
 * receives the listeners' calls and references to the parts it switches. What depends on an answer
 * or a click starts hidden or disabled, and the component changes it later. The listeners capture
 * the component by reference, so it has to live as long as the controls.
 */
#include "store/account/NameOrLoginBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "progression/intro/IntroController.h"
#include "store/FormParts.h"
#include "store/account/NameOrLogin.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::store {

namespace widgets = scene::ui::widgets;
using widgets::Place;

NameOrLogin& BuildNameOrLogin(engine::GameObject& layer)
{
    engine::GameObject& box = FormParts::Screen(layer, "NameOrLogin", NameOrLogin::TAG, {720, 470});
    auto& window = box.GetTransform().Parent()->GetGameObject().AddComponent<NameOrLogin>();
    FormParts::Caption("Title", box, {{0, 1}, {1, 1}, {-60, 60}, {0, -50}}, 32, "nameOrLogin.title");
    FormParts::Caption("Text", box, {{0, 1}, {1, 1}, {-80, 40}, {0, -100}}, 20, "nameOrLogin.text");

    engine::InputField& input = FormParts::Input("Input", box, Place::Center({460, 60}, {0, 60}), "", 26);
    // Only caps the typing; the length a name must have is checked in OnInputChanged on the
    // trimmed text.
    input.SetCharacterLimit(40);
    input.OnValueChanged().AddListener([&window](const std::string& text) { window.OnInputChanged(text); });
    input.OnEndEdit().AddListener([&window](const std::string&) { window.OnEndEdit(); });
    window.input = &input;

    auto& taken = FormParts::Caption("UsernameTaken", box, Place::Center({560, 30}, {0, 10}), 20, "nameOrLogin.taken",
        engine::TextAnchor::MiddleCenter, FormParts::WARNING).GetGameObject();
    // OnInputChanged shows this and the hint together when the name is taken, and hides both at
    // the next change.
    taken.SetActive(false);
    window.usernameTakenError = &taken;
    auto& hint = widgets::Rect("Hint", box, Place::Center({560, 40}, {0, -24}));
    FormParts::Caption("Text", hint, Place::Stretch(), 18, "nameOrLogin.hint");
    hint.SetActive(false);
    window.hintContainer = &hint;

    engine::Button& submit = FormParts::Button("Submit", box, Place::Center({300, 64}, {0, -90}), "nameOrLogin.submit");
    // Disabled until a name passes, which also makes OnSubmitClick ignore an end of editing before
    // that.
    submit.SetInteractable(false);
    submit.OnClick().AddListener([&window] { window.OnSubmitClick(); });
    window.usernameSubmit = &submit;
    FormParts::Button("Login", box, Place::Center({420, 56}, {0, -175}), "nameOrLogin.login", "button_grey")
        .OnClick().AddListener([&window] { window.OnLoginClick(); });

    // The terms cover the box until they are accepted.
    auto& terms = widgets::Rect("AcceptTerms", box, Place::Stretch());
    widgets::AddImage(terms, "panel");
    // The caption takes the upper half of the panel: in a box of 720 by 470 that is 640 wide and
    // 175 high, above the three buttons.
    FormParts::Caption("Text", terms, {{0, 0.5f}, {1, 1}, {-80, -60}, {0, -10}}, 22, "acceptTerms.text");
    FormParts::Button("Terms", terms, Place::Center({260, 52}, {-150, -40}), "acceptTerms.terms", "button_blue")
        .OnClick().AddListener([&window] { window.OnTermsClick(); });
    FormParts::Button("Privacy", terms, Place::Center({260, 52}, {150, -40}), "acceptTerms.privacy", "button_blue")
        .OnClick().AddListener([&window] { window.OnPrivacyClick(); });
    FormParts::Button("Accept", terms, Place::Center({300, 64}, {0, -140}), "acceptTerms.accept")
        .OnClick().AddListener([&window] { window.OnAcceptTermsClick(); });
    // OnSubmitClick opens it when the user still has to accept the terms.
    terms.SetActive(false);
    window.acceptTerms = &terms;

    // The intro is created when this runs, after the server has accepted the name, and not while
    // the window is built.
    window.introTemplate = [] { progression::intro::IntroController::Create().PrepareInstance().StartIntro(); };
    return window;
}

} // namespace vorlApp::store
