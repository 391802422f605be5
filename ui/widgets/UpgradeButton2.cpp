/*
 * Drives a button, its picture and its caption through weak references, and builds the object that
 * holds all three. Build creates the parts first and then wires them into the widget; the setters
 * look the references up on each call and skip a part that is gone. A freshly built button already
 * has the DEFAULT look, so SetStyle is needed only to change it.
 */
#include "ui/widgets/UpgradeButton2.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {

bool UpgradeButton2::Interactable() const
{
    const engine::Button* target = button.Get();
    return target && target->Interactable();
}

void UpgradeButton2::SetInteractable(bool interactable)
{
    if (engine::Button* target = button.Get())
        target->SetInteractable(interactable);
}

// Picture and caption are compared and written separately, so one missing part does not keep the
// other from its colour.
void UpgradeButton2::SetStyle(Style style)
{
    const engine::Color color = style == Style::COINS ? COIN_COLOR : DEFAULT_COLOR;
    engine::Image* target = image.Get();
    if (target && target->GetColor() != color)
        target->SetColor(color);
    // White does not read on the orange.
    const engine::Color caption = style == Style::COINS ? COIN_LABEL_COLOR : engine::Color::WHITE;
    engine::Text* text = label.Get();
    if (text && text->GetColor() != caption)
        text->SetColor(caption);
}

void UpgradeButton2::SetLabel(std::string_view labelText)
{
    engine::Text* target = label.Get();
    // An equal text is not set again, so a redraw with the same caption leaves the text component
    // untouched.
    if (target && target->GetText() != labelText)
        target->SetText(labelText);
}

void UpgradeButton2::Build(engine::GameObject& root)
{
    WidgetParts::Rect(root).SetSizeDelta({220, 64});
    auto& picture = WidgetParts::Picture(root, "button_tint");
    // Together with the white that WidgetParts::Label gives the caption, this is the same state
    // that SetStyle(Style::DEFAULT) produces.
    picture.SetColor(DEFAULT_COLOR);
    auto& press = root.AddComponent<engine::Button>();
    press.SetTargetGraphic(&picture);
    auto& text = WidgetParts::Label(WidgetParts::Stretched("Label", root).GetGameObject(), 24);
    text.SetFontStyle(engine::FontStyle::Bold);
    // The widget sits on the root beside the Button and the Image; only the caption is on a child,
    // which fills the root.
    auto& widget = root.AddComponent<UpgradeButton2>();
    widget.button = &press;
    widget.image = &picture;
    widget.label = &text;
}

engine::Prefab UpgradeButton2::Template()
{
    return engine::Prefab("UpgradeButton2", &UpgradeButton2::Build);
}

} // namespace scene::ui
