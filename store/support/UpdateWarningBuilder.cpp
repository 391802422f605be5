/*
 * Builds the update warning under the given layer: a screen with a 640 by 340 box holding title,
 * text and one button, whose click goes to the UpdateWarning component.
 */
#include "store/support/UpdateWarningBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "store/FormParts.h"
#include "store/support/UpdateWarning.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::store {

UpdateWarning& BuildUpdateWarning(engine::GameObject& layer)
{
    engine::GameObject& box = FormParts::Screen(layer, "UpdateWarning", UpdateWarning::TAG, {640, 340});
    // FormParts::Screen returns the inner box; the component belongs on its parent, the screen's
    // own object.
    auto& window = box.GetTransform().Parent()->GetGameObject().AddComponent<UpdateWarning>();
    FormParts::Caption("Title", box, {{0, 1}, {1, 1}, {-60, 60}, {0, -50}}, 32, "updateWarning.title");
    FormParts::Caption("Text", box, {{0, 0}, {1, 1}, {-80, -190}, {0, 10}}, 22, "updateWarning.text");
    // The listener keeps a reference to the component, so the button must not outlive it.
    FormParts::Button("Update", box, scene::ui::widgets::Place::Center({300, 64}, {0, -110}), "updateWarning.button")
        .OnClick().AddListener([&window] { window.OnUpdateClick(); });
    return window;
}

} // namespace vorlApp::store
