/*
 * Assembles small interface pieces out of the shared widgets: scroll columns, texts, input fields,
 * buttons and hints. The builders create an object under the given parent, add the components in
 * place and return the part a caller goes on configuring. Captions, placeholders and hints are
 * created with empty text and a Translator that carries their text key. Trim stands apart as a
 * plain string helper.
 */
#include "social/parts/SocialParts.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/Translator.h"

namespace vorlApp::social {

namespace widgets = scene::ui::widgets;
using widgets::Place;

// Two nested objects: the outer view clips and takes drags, the inner content holds the rows. The
// inner one is returned, so callers add children to it directly and can adjust its layout group.
engine::GameObject& SocialParts::ScrollColumn(std::string name, engine::GameObject& parent, const Place& place, float spacing)
{
    auto& view = widgets::Rect(std::move(name), parent, place);
    // Drags on the gaps between rows reach the scroll view too.
    view.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    // Cuts off rows that are scrolled beyond the view, since the content may be taller than it.
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Elastic);
    // Anchored to the view's top edge over its full width with the pivot at the top, so added
    // height extends downwards and the first row stays in place.
    auto& content = widgets::Rect("Content", view, {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(spacing);
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(true);
    // Without this, spare height would be shared out among the rows instead of leaving them at
    // their preferred height.
    column.SetChildForceExpandHeight(false);
    // Makes the content as tall as its rows and the spacing between them; its own starting height
    // is 0, which would leave nothing to scroll.
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(content.GetComponent<engine::RectTransform>());
    return content;
}

engine::Text& SocialParts::TextAt(std::string name, engine::GameObject& parent, const Place& place, int fontSize,
                                  engine::TextAnchor alignment, engine::Color color)
{
    return widgets::AddText(widgets::Rect(std::move(name), parent, place), "", fontSize, alignment, color);
}

engine::Text& SocialParts::WrappedText(std::string name, engine::GameObject& parent, const Place& place, int fontSize,
                                       engine::TextAnchor alignment, engine::Color color)
{
    // Builds on TextAt and then changes the overflow: lines break at the width, and text taller
    // than the place runs on below it instead of being cut.
    engine::Text& text = TextAt(std::move(name), parent, place, fontSize, alignment, color);
    text.SetResizeTextForBestFit(false);
    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    text.SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    return text;
}

// The typed text and the placeholder are two children over the same area, both inset by 10, so
// they line up. The field needs references to both, which is why they are created before being
// handed over.
engine::InputField& SocialParts::Input(std::string name, engine::GameObject& parent, const Place& place,
                                       std::string_view placeholderKey, int characterLimit)
{
    auto& box = widgets::Rect(std::move(name), parent, place);
    widgets::AddImage(box, "input_field");
    auto& field = box.AddComponent<engine::InputField>();
    field.SetCharacterLimit(characterLimit);
    auto& text = widgets::AddText(widgets::Rect("Text", box, Place::Stretch(10)), "", 22, engine::TextAnchor::MiddleLeft, INK);
    text.SetResizeTextForBestFit(false);
    field.SetTextComponent(&text);
    auto& placeholder = widgets::AddText(widgets::Rect("Placeholder", box, Place::Stretch(10)), "", 22,
                                         engine::TextAnchor::MiddleLeft, {0.45f, 0.45f, 0.45f, 1});
    // The key is turned into a string of its own, as the view passed in may not outlive this call.
    placeholder.GetGameObject().AddComponent<scene::ui::Translator>(std::string(placeholderKey));
    field.SetPlaceholder(&placeholder);
    return field;
}

engine::Button& SocialParts::Button(std::string name, engine::GameObject& parent, const Place& place, std::string_view captionKey,
                                    std::string_view sprite)
{
    engine::Button& button = widgets::TextButton(std::move(name), parent, place, "", sprite);
    // TextButton has made the caption as a child object. The argument true includes inactive
    // children in the search, and the result is used without a null check, so the button must
    // contain a text.
    engine::Text* caption = button.GetGameObject().GetComponentInChildren<engine::Text>(true);
    // Large text: white reads on every button colour at that size.
    caption->SetFontSize(24);
    // Equal upper and lower limits pin the size: best fit could otherwise shrink a long caption
    // below 24.
    caption->SetResizeTextMaxSize(24);
    caption->SetResizeTextMinSize(24);
    caption->GetGameObject().AddComponent<scene::ui::Translator>(std::string(captionKey));
    return button;
}

// The image sits on the button's own object, so there is no caption child as in Button.
engine::Button& SocialParts::IconButton(std::string name, engine::GameObject& parent, const Place& place, std::string_view sprite)
{
    auto& object = widgets::Rect(std::move(name), parent, place);
    widgets::AddImage(object, sprite).SetType(engine::Image::Type::Simple);
    return object.AddComponent<engine::Button>();
}

// Returns the hint's outer object rather than its text, so a caller can show or hide the whole
// hint with SetActive.
engine::GameObject& SocialParts::Hint(std::string name, engine::GameObject& parent, std::string_view key)
{
    auto& hint = widgets::Rect(std::move(name), parent, Place::Center({560, 60}));
    widgets::Label(hint, "", 24, engine::TextAnchor::MiddleCenter, INK).GetGameObject().AddComponent<scene::ui::Translator>(std::string(key));
    return hint;
}

std::string SocialParts::Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    // Empty text or text of blanks alone ends here; going on would call substr with npos, which
    // throws.
    if (first == std::string_view::npos)
        return {};
    // The + 1 turns two inclusive positions into a length: for "  ab " first is 2 and last is 3,
    // so 3 - 2 + 1 = 2 characters, "ab". Blanks inside the text stay.
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

} // namespace vorlApp::social
