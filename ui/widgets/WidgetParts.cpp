/*
 * Creates rectangles, pictures and texts with the settings the widget builders share. Stretched
 * and Fixed make a new child and return its rectangle, while Picture and Label add a component to
 * an object that already exists. A builder usually chains them, making a rectangle and then
 * putting a picture or text on its object.
 */
#include "ui/widgets/WidgetParts.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace scene::ui {

engine::RectTransform& WidgetParts::Rect(engine::GameObject& object)
{
    return object.AddComponent<engine::RectTransform>();
}

engine::RectTransform& WidgetParts::Stretched(std::string name, engine::GameObject& parent)
{
    auto& rect = Rect(engine::GameObject::Create(std::move(name), &parent));
    // With the anchors on the parent's opposite corners the size is relative to the parent, so a
    // size delta of 0 means exactly as large, and the child follows when the parent is resized.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

engine::RectTransform& WidgetParts::Fixed(std::string name, engine::GameObject& parent, engine::Vector2 pivot,
                                          engine::Vector2 size, engine::Vector2 position)
{
    auto& rect = Rect(engine::GameObject::Create(std::move(name), &parent));
    // Both anchors on one point make the size absolute. A pivot of {0, 0.5} holds the middle of
    // the child's left edge at the middle of the parent's left edge, moved by the position.
    rect.SetAnchors(pivot, pivot);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Image& WidgetParts::Picture(engine::GameObject& object, std::string_view sprite)
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteLibrary::Get(sprite));
    // Slicing keeps the borders' size when the picture is stretched. A name that yields no sprite
    // leaves the image's type as it is.
    if (image.GetSprite() && image.GetSprite()->HasBorder())
        image.SetType(engine::Image::Type::Sliced);
    return image;
}

engine::Text& WidgetParts::Label(engine::GameObject& object, int fontSize, engine::TextAnchor alignment)
{
    auto& text = object.AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    // White is only the start value; a builder that needs another colour sets it afterwards, as
    // UpgradeResource::Build does.
    text.SetColor(engine::Color::WHITE);
    return text;
}

} // namespace scene::ui
