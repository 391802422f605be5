/*
 * Assembles the shared parts of form screens from basic widgets and offers the text checks their
 * inputs need. Each builder adds its objects under the parent it is given and returns the part the
 * caller goes on working with. Captions, buttons and placeholders take a text table key; an empty
 * key leaves out the translator, so the caller can set the text itself. No state is kept between
 * calls.
 */
#include "store/FormParts.h"

#include "core/Utilities.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/Translator.h"

namespace vorlApp::store {

namespace widgets = scene::ui::widgets;
using widgets::Place;

engine::GameObject& FormParts::Screen(engine::GameObject& layer, const char* name, const char* tag, engine::Vector2 size)
{
    auto& root = widgets::Rect(name, layer, Place::Stretch());
    root.SetTag(tag);
    // The root starts hidden, and the caller gets the box inside it, so showing the window means
    // activating the box's parent and not the box.
    root.SetActive(false);
    widgets::AddImage(widgets::Rect("Dim", root, Place::Stretch()), "white", {0, 0, 0, 0.6f});
    auto& box = widgets::Rect("Box", root, Place::Center(size));
    widgets::AddImage(box, "panel");
    return box;
}

engine::Text& FormParts::Caption(std::string name, engine::GameObject& parent, const Place& place, int fontSize,
    std::string_view key, engine::TextAnchor alignment, engine::Color color)
{
    auto& object = widgets::Rect(std::move(name), parent, place);
    engine::Text& text = widgets::AddText(object, "", fontSize, alignment, color);
    text.SetResizeTextForBestFit(true);
    // The smallest size is 12 unless the font is smaller, which keeps the range in order: a
    // fontSize of 24 may shrink to 12, while one of 10 stays at 10.
    text.SetResizeTextMinSize(std::min(fontSize, 12));
    text.SetResizeTextMaxSize(fontSize);
    if (!key.empty())
        object.AddComponent<scene::ui::Translator>(std::string(key));
    return text;
}

engine::Button& FormParts::Button(std::string name, engine::GameObject& parent, const Place& place, std::string_view key,
    std::string_view sprite)
{
    engine::Button& button = widgets::TextButton(std::move(name), parent, place, "", sprite);
    // The translator goes on the button's first child, which this code relies on TextButton to
    // make the caption. A change in that child order would put the translation on the wrong
    // object.
    if (!key.empty())
        button.GetGameObject().GetChild(0).AddComponent<scene::ui::Translator>(std::string(key));
    return button;
}

engine::InputField& FormParts::Input(std::string name, engine::GameObject& parent, const Place& place,
    std::string_view placeholderKey, int fontSize)
{
    auto& box = widgets::Rect(std::move(name), parent, place);
    widgets::AddImage(box, "input_field");
    // The input component sits on the box, while the typed text and the hint are two children with
    // the same placing, so they line up. The component has to be told of both.
    auto& field = box.AddComponent<engine::InputField>();
    auto& textArea = widgets::Rect("Text", box, Place::Stretch(10));
    field.SetTextComponent(&widgets::AddText(textArea, "", fontSize, engine::TextAnchor::MiddleLeft, INK));
    auto& hint = widgets::Rect("Placeholder", box, Place::Stretch(10));
    engine::Text& placeholder = widgets::AddText(hint, "", fontSize, engine::TextAnchor::MiddleLeft, {0.36f, 0.34f, 0.31f, 1});
    if (!placeholderKey.empty())
        hint.AddComponent<scene::ui::Translator>(std::string(placeholderKey));
    field.SetPlaceholder(&placeholder);
    return field;
}

// No click handler is attached here; the caller adds its own to the returned button.
engine::Button& FormParts::Close(engine::GameObject& box)
{
    auto& close = widgets::Rect("Close", box, {{1, 1}, {1, 1}, {56, 56}, {-10, -10}});
    widgets::AddImage(close, "close").SetType(engine::Image::Type::Simple);
    return close.AddComponent<engine::Button>();
}

std::string FormParts::Trim(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\n\r\f\v";
    // For "  a b " the first kept character is at 2 and the last at 4, so 4 - 2 + 1 = 3 characters
    // remain: "a b". Empty or all-blank text finds no first character and returns early, as substr
    // would throw on npos.
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

FormParts::EmailState FormParts::CheckEmail(std::string_view text)
{
    // This test goes first, since an address that is still being typed could otherwise be reported
    // as Invalid.
    if (!core::Utilities::ShouldValidateEmail(text))
        return EmailState::NotJudged;
    return core::Utilities::IsValidEmail(text) ? EmailState::Valid : EmailState::Invalid;
}

} // namespace vorlApp::store
