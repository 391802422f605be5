/*
 * Assembles a counter plate, icon at the left and amount beside it, and returns plain references
 * to its parts, so a caller that may outlive the plate must keep weak ones, as ResourceBar does.
 */
#include "ui/hud/ResourceCounter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/hud/ResourceFlyer.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {

ResourceCounter ResourceCounter::Build(engine::GameObject& parent, std::string name, std::string_view icon,
                                       engine::Vector2 pivot, engine::Vector2 position, Flyer withFlyer)
{
    engine::GameObject& plate = WidgetParts::Fixed(std::move(name), parent, pivot, SIZE, position).GetGameObject();
    WidgetParts::Picture(plate, "panel_dark");
    WidgetParts::Picture(WidgetParts::Fixed("Icon", plate, {0, 0.5f}, {34, 34}, {4, 0}).GetGameObject(), icon);
    auto& amount = WidgetParts::Stretched("Amount", plate);
    // The icon ends at 4 + 34 = 38, so the amount starts 4 units past it; with 6 kept free at the
    // right, 150 - 42 - 6 = 102 units remain for the text.
    amount.SetOffsetMin({42, 0});
    amount.SetOffsetMax({-6, 0});
    auto& text = WidgetParts::Label(amount.GetGameObject(), 22, engine::TextAnchor::MiddleLeft);
    // A whole amount of seven digits and more shrinks to stay on its plate.
    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(12);
    text.SetResizeTextMaxSize(22);
    return {plate, text, withFlyer == Flyer::With ? &ResourceFlyer::Build(plate) : nullptr};
}

} // namespace scene::ui
