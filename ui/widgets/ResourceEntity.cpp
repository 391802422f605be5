/*
 * Builds an amount cell and writes numbers into it, either shortened or in full with the current
 * culture's grouping. Build wires the label that SetValue later writes to.
 */
#include "ui/widgets/ResourceEntity.h"

#include <string>

#include "core/Utilities.h"
#include "engine/platform/Culture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {

void ResourceEntity::SetValue(int num, bool shortNum)
{
    // In "N0" an amount has no decimals and grouped thousands: 56700 reads "56,700" in an English
    // culture.
    if (engine::Text* text = textNum.Get())
        text->SetText(shortNum ? vorlApp::core::Utilities::ShortNum(num) : engine::Culture::Current().FormatNumber(num, "N0"));
}

void ResourceEntity::SetActive(bool active)
{
    GetGameObject().SetActive(active);
}

void ResourceEntity::Build(engine::GameObject& root, std::string_view icon)
{
    WidgetParts::Rect(root).SetSizeDelta({140, 36});
    auto& amount = WidgetParts::Stretched("Num", root);
    if (!icon.empty()) {
        WidgetParts::Picture(WidgetParts::Fixed("Icon", root, {0, 0.5f}, {32, 32}).GetGameObject(), icon);
        // The icon's 32 units plus 6 of space; without an icon the amount starts at the left edge.
        amount.SetOffsetMin({38, 0});
    }
    auto& text = WidgetParts::Label(amount.GetGameObject(), 22, engine::TextAnchor::MiddleLeft);
    root.AddComponent<ResourceEntity>().textNum = &text;
}

engine::Prefab ResourceEntity::Template(std::string_view icon)
{
    // Copies the name into a string, because the view's text may be gone when the prefab is built.
    return engine::Prefab("ResourceEntity", [icon = std::string(icon)](engine::GameObject& root) { Build(root, icon); });
}

} // namespace scene::ui
