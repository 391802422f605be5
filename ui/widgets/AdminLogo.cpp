/*
 * Builds a 100 by 100 object with the picture logo_admin and adds AdminLogo to it; the template
 * runs Build on its root.
 */
#include "ui/widgets/AdminLogo.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {

void AdminLogo::Build(engine::GameObject& root)
{
    WidgetParts::Rect(root).SetSizeDelta({100, 100});
    WidgetParts::Picture(root, "logo_admin");
    root.AddComponent<AdminLogo>();
}

engine::Prefab AdminLogo::Template()
{
    return engine::Prefab("AdminLogo", &AdminLogo::Build);
}

} // namespace scene::ui
