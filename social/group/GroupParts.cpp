/*
 * Builds the small widgets the group pages are put together from, and holds the helpers that
 * change them later. The builders create a rectangle under the parent, add their components to it
 * and return the part a caller goes on to configure. Caption builds on Line, and IconButton on
 * Picture. The SetActive and SetText helpers compare before they write, so a page can call them on
 * every redraw without touching what hasn't changed.
 */
#include "social/group/GroupParts.h"

#include "core/Extensions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/Translator.h"
#include "ui/UiController.h"
#include "ui/hud/ABuildingMenu.h"
#include "ui/widgets/GroupLogo.h"
#include "ui/widgets/Logo.h"

namespace vorlApp::social {

namespace widgets = scene::ui::widgets;
using widgets::Place;

engine::Text& GroupParts::Line(std::string name, engine::GameObject& parent, const Place& place, int fontSize,
    engine::TextAnchor alignment, engine::Color color)
{
    auto& object = widgets::Rect(std::move(name), parent, place);
    auto& text = widgets::AddText(object, "", fontSize, alignment, color);
    // The floor of the shrinking: a long text goes down from fontSize to 12 and no further.
    text.SetResizeTextMinSize(12);
    return text;
}

engine::Text& GroupParts::Caption(std::string name, engine::GameObject& parent, const Place& place, std::string key, int fontSize,
    engine::TextAnchor alignment, engine::Color color)
{
    engine::Text& text = Line(std::move(name), parent, place, fontSize, alignment, color);
    // The text starts out empty; the translator on the same object carries the key its words come
    // from.
    text.GetGameObject().AddComponent<scene::ui::Translator>(std::move(key));
    return text;
}

engine::Button& GroupParts::CaptionButton(std::string name, engine::GameObject& parent, const Place& place, std::string key,
    std::string_view sprite)
{
    auto& button = widgets::TextButton(std::move(name), parent, place, "", sprite);
    // Counts on TextButton placing the label as the button's first child.
    auto& label = button.GetGameObject().GetChild(0);
    label.AddComponent<scene::ui::Translator>(std::move(key));
    // The font follows the height given in the place: 60 gets size 24, 50 gets size 20.
    if (auto* text = label.GetComponent<engine::Text>())
        text->SetFontSize(place.size.y >= 56 ? 24 : 20);
    return button;
}

engine::Button& GroupParts::IconButton(std::string name, engine::GameObject& parent, const Place& place, std::string_view icon,
    std::string_view sprite)
{
    auto& object = widgets::Rect(std::move(name), parent, place);
    auto& back = widgets::AddImage(object, sprite);
    // The margin is a sixth of the height, about 7.7 for a button 46 high. It ignores the width,
    // so the icon sits evenly only in a square place. The icon takes no pointer hits, which leaves
    // them to the picture behind it. It must stay the first child, because the member row fetches
    // it by that index.
    Picture("Icon", object, Place::Stretch(place.size.y / 6), icon).SetRaycastTarget(false);
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&back);
    return button;
}

engine::Image& GroupParts::Picture(std::string name, engine::GameObject& parent, const Place& place, std::string_view sprite)
{
    auto& object = widgets::Rect(std::move(name), parent, place);
    auto& image = widgets::AddImage(object, sprite);
    // The picture is drawn whole and in its own proportions, so it may leave part of its rectangle
    // empty.
    image.SetType(engine::Image::Type::Simple);
    image.SetPreserveAspect(true);
    return image;
}

engine::InputField& GroupParts::Input(std::string name, engine::GameObject& parent, const Place& place, int characterLimit, int fontSize)
{
    auto& box = widgets::Rect(std::move(name), parent, place);
    widgets::AddImage(box, "input_field");
    auto& field = box.AddComponent<engine::InputField>();
    auto& text = widgets::AddText(widgets::Rect("Text", box, Place::Stretch(10)), "", fontSize, engine::TextAnchor::MiddleLeft,
        engine::Color{0.1f, 0.1f, 0.1f, 1});
    // What a player types is shown as it is, never read as tags.
    text.SetSupportRichText(false);
    // Keeps the letters at one size while the player types, instead of shrinking them as the text
    // gets longer.
    text.SetResizeTextForBestFit(false);
    field.SetTextComponent(&text);
    field.SetCharacterLimit(characterLimit);
    return field;
}

engine::GameObject& GroupParts::ScrollColumn(std::string name, engine::GameObject& parent, const Place& place, float spacing)
{
    auto& view = widgets::Rect(std::move(name), parent, place);
    // Drags on the gaps between rows reach the scroll view too.
    view.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    // Clips the rows that are scrolled beyond the view's edges.
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    // Anchored along the top edge with its pivot there too, so added rows extend the content
    // downwards and the first row stays in place.
    auto& content = widgets::Rect("Content", view, {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
    scroll.SetContent(content.GetComponent<engine::RectTransform>());
    auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(spacing);
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The column sets each row's width but not its height, so rows must bring a height of their
    // own, as the member row does with MEMBER_ROW_HEIGHT.
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(true);
    layout.SetChildForceExpandHeight(false);
    // The content's height follows the sum of its rows: three rows of 60 with a spacing of 8 make
    // 196. The scroll range depends on it.
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    return content;
}

scene::ui::Logo& GroupParts::LogoAt(std::string name, engine::GameObject& parent, const Place& place)
{
    auto& object = widgets::Rect(std::move(name), parent, place);
    // Build has to leave a Logo on the object, since the component is dereferenced right after.
    scene::ui::Logo::Build(object, place.size);
    return *object.GetComponent<scene::ui::Logo>();
}

scene::ui::GroupLogo& GroupParts::GroupLogoAt(std::string name, engine::GameObject& parent, const Place& place)
{
    auto& object = widgets::Rect(std::move(name), parent, place);
    scene::ui::GroupLogo::Build(object, place.size);
    return *object.GetComponent<scene::ui::GroupLogo>();
}

void GroupParts::SetActive(engine::GameObject* object, bool active)
{
    // Compares the object's own switch, not its visibility, so a page below a hidden parent still
    // gets the right state for when the parent returns.
    if (object && object->ActiveSelf() != active)
        object->SetActive(active);
}

void GroupParts::SetActive(engine::Component* component, bool active)
{
    if (component)
        SetActive(&component->GetGameObject(), active);
}

void GroupParts::SetText(engine::Text* text, const std::string& value)
{
    if (text && text->GetText() != value)
        text->SetText(value);
}

void GroupParts::RepositionBuildingMenu()
{
    scene::ui::HeadUpDisplayController* hud = scene::ui::UiController::headUpDisplay();
    engine::GameObject* place = hud ? hud->buildingMenu.Get() : nullptr;
    // The search includes inactive children, hence the check below that the menu is really showing
    // before it is moved.
    auto* menu = place ? place->GetComponentInChildren<scene::ui::ABuildingMenu>(true) : nullptr;
    if (menu && menu->GetGameObject().ActiveInHierarchy())
        menu->DoPositioning();
}

} // namespace vorlApp::social
