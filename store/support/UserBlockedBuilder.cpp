/*
 * Builds the blocked-account window under the given layer: a screen with a 640 by 340 box holding
 * title, text and one button, whose click goes to the UserBlocked component.
 */
#include "store/support/UserBlockedBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "store/FormParts.h"
#include "store/support/UserBlocked.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::store {

UserBlocked& BuildUserBlocked(engine::GameObject& layer)
{
    engine::GameObject& box = FormParts::Screen(layer, "UserBlocked", UserBlocked::TAG, {640, 340});
    // The component is added to the box's parent, the screen object, and not to the box itself.
    auto& window = box.GetTransform().Parent()->GetGameObject().AddComponent<UserBlocked>();
    FormParts::Caption("Title", box, {{0, 1}, {1, 1}, {-60, 60}, {0, -50}}, 32, "userBlocked.title");
    FormParts::Caption("Text", box, {{0, 0}, {1, 1}, {-80, -190}, {0, 10}}, 22, "userBlocked.text");
    // The listener refers to the component directly, so the component has to live as long as the
    // button.
    FormParts::Button("Support", box, scene::ui::widgets::Place::Center({300, 64}, {0, -110}), "userBlocked.button")
        .OnClick().AddListener([&window] { window.OnSupportClick(); });
    return window;
}

} // namespace vorlApp::store
