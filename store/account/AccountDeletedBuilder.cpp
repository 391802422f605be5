/*
 * Builds the notice from shared FormParts pieces, two captions in a 640 by 300 box, and wires no
 * listeners of its own.
 */
#include "store/account/AccountDeletedBuilder.h"

#include "engine/scene/GameObject.h"
#include "store/FormParts.h"
#include "store/account/AccountDeleted.h"

namespace vorlApp::store {

scene::ui::FullscreenWindow& BuildAccountDeleted(engine::GameObject& layer)
{
    engine::GameObject& box = FormParts::Screen(layer, "AccountDeleted", AccountDeleted::TAG, {640, 300});
    FormParts::Caption("Title", box, {{0, 1}, {1, 1}, {-60, 60}, {0, -60}}, 32, "accountDeleted.title");
    FormParts::Caption("Text", box, {{0, 0}, {1, 1}, {-80, -140}, {0, -30}}, 22, "accountDeleted.text");
    // Screen returns the inner box, so the component goes on its parent, the window's root.
    return box.GetTransform().Parent()->GetGameObject().AddComponent<AccountDeleted>();
}

} // namespace vorlApp::store
