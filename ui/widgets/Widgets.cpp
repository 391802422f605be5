/*
 * Builds the object trees of pages and windows from a few nested helpers. ScreenCanvas makes the
 * inactive root, Rect places children below it by a Place, and AddImage and AddText put graphics
 * on them. Label and TextButton combine these. The functions keep no state, and the objects belong
 * to the scene, so callers get references.
 */
#include "ui/widgets/Widgets.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace scene::ui::widgets {

engine::GameObject& ScreenCanvas(std::string name)
{
    auto& canvas = engine::GameObject::Create(std::move(name));
    // Must come before the components and children are added; the builder activates the canvas
    // itself when all is wired.
    canvas.SetActive(false);
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1280, 720});
    return canvas;
}

engine::GameObject& Rect(std::string name, engine::GameObject& parent, const Place& place)
{
    auto& object = engine::GameObject::Create(std::move(name), &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetPivot(place.pivot);
    // Read against the anchors: with both on one point this is the size itself, with stretched
    // anchors it is the difference from the parent's size.
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.position);
    return object;
}

engine::Image& AddImage(engine::GameObject& object, std::string_view sprite, engine::Color color)
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteLibrary::Get(sprite));
    // Set for every sprite, unlike WidgetParts::Picture, which slices only a sprite with borders.
    image.SetType(engine::Image::Type::Sliced);
    image.SetColor(color);
    return image;
}

engine::Text& AddText(engine::GameObject& object, std::string_view text, int fontSize, engine::TextAnchor alignment,
    engine::Color color)
{
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(color);
    // Best fit lets a long text shrink instead of overflowing: a fontSize of 26 may go down to 10
    // but never above 26. The fontSize should therefore not be below the minimum of 10.
    label.SetResizeTextForBestFit(true);
    label.SetResizeTextMinSize(10);
    label.SetResizeTextMaxSize(fontSize);
    return label;
}

engine::Text& Label(engine::GameObject& parent, std::string_view text, int fontSize, engine::TextAnchor alignment,
    engine::Color color)
{
    // An inset of 6 on each side gives a size delta of -12, so in a parent 220 wide the text has
    // 208.
    return AddText(Rect("Text", parent, Place::Stretch(6)), text, fontSize, alignment, color);
}

engine::Button& TextButton(std::string name, engine::GameObject& parent, const Place& place, std::string_view caption,
    std::string_view sprite)
{
    auto& object = Rect(std::move(name), parent, place);
    // The image goes on the button's own object and the caption on a child, so the caption is
    // drawn over the picture.
    AddImage(object, sprite);
    auto& button = object.AddComponent<engine::Button>();
    Label(object, caption, 26);
    return button;
}

} // namespace scene::ui::widgets
