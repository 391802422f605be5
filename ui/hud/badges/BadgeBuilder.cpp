#include "ui/hud/badges/BadgeBuilder.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {

BadgeBuilder::Parts BadgeBuilder::BuildParts(engine::GameObject& button)
{
    auto& rect = WidgetParts::Fixed("Badge", button, {1, 1}, {34, 34}, {4, 4});
    engine::GameObject& object = rect.GetGameObject();
    engine::Image& bubble = WidgetParts::Picture(object, "badge");
    engine::Text& caption = WidgetParts::Label(WidgetParts::Stretched("Count", object).GetGameObject(), 16);
    return {object, bubble, caption};
}

void BadgeBuilder::SetUnitPictures(std::shared_ptr<const engine::Sprite>& normal, std::shared_ptr<const engine::Sprite>& warning)
{
    normal = engine::SpriteLibrary::Get("badge");
    warning = engine::SpriteLibrary::Get("badge_warning");
}

} // namespace scene::ui
