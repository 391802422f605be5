/*
 * Writes a cost or a duration into one text and colours it by whether the player can meet it.
 * SetValues and SetTime both end in Show and write the same text, so the later call replaces the
 * earlier one. Build lays out the icon and the text and wires the text into the component.
 */
#include "ui/widgets/UpgradeResource.h"

#include <string>

#include "core/Utilities.h"
#include "engine/platform/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/Models.h"
#include "models/Town.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {
namespace {

// Sets the colour on every call, so a cell that was red turns grey again once the warning no
// longer holds.
void Show(engine::Text* text, const std::string& value, bool warning)
{
    if (!text)
        return;
    text->SetText(value);
    text->SetColor(warning ? UpgradeResource::WARNING_COLOR : UpgradeResource::DEFAULT_COLOR);
}

} // namespace

void UpgradeResource::SetValues(int price, int stock)
{
    // Only a stock below the price warns: with a price of 1200, a stock of 1200 stays grey and
    // 1199 turns red.
    Show(textCosts.Get(), engine::Culture::Current().FormatNumber(price, "N0"), stock < price);
}

void UpgradeResource::SetTime(int val)
{
    const auto town = vorlApp::models::Models::town();
    Show(textCosts.Get(), vorlApp::core::Utilities::FormatTime(static_cast<double>(val)), town && town->GetJobCoins() > 0);
}

void UpgradeResource::Build(engine::GameObject& root, std::string_view icon)
{
    WidgetParts::Rect(root).SetSizeDelta({160, 40});
    WidgetParts::Picture(WidgetParts::Fixed("Icon", root, {0, 0.5f}, {36, 36}).GetGameObject(), icon);
    auto& amount = WidgetParts::Stretched("Costs", root);
    // The icon takes the left 36 units and 6 stay free, which leaves the text 160 - 42 = 118
    // units.
    amount.SetOffsetMin({42, 0});
    auto& text = WidgetParts::Label(amount.GetGameObject(), 24, engine::TextAnchor::MiddleLeft);
    text.SetColor(DEFAULT_COLOR);
    root.AddComponent<UpgradeResource>().textCosts = &text;
}

engine::Prefab UpgradeResource::Template(std::string_view icon)
{
    // The prefab keeps its own copy of the icon name, as the caller's view may be gone by the time
    // an instance is built.
    return engine::Prefab("UpgradeResource", [icon = std::string(icon)](engine::GameObject& root) { Build(root, icon); });
}

} // namespace scene::ui
