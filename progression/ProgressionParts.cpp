/*
 * Builds the recurring pieces of the progression windows on top of the shared widgets and the town
 * pages' parts. Each function creates its object under the given parent and, apart from Frame,
 * returns the new component for further setup. The larger pieces use the smaller ones: Frame is
 * made of a Caption and an IconButton, Caption extends Line, and IconButton extends Picture. Fixed
 * texts are given as keys to a Translator component, not as finished strings.
 */
#include "progression/ProgressionParts.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "town/PageParts.h"
#include "ui/Translator.h"

namespace vorlApp::progression {

namespace widgets = scene::ui::widgets;

void ProgressionParts::Frame(engine::GameObject& root, const std::string& titleKey, std::function<void()> onClose)
{
    widgets::AddImage(root, "window_frame");
    // The offset of 36 is half the height of 72; change the two together.
    auto& bar = widgets::Rect("TitleBar", root, {{0, 1}, {1, 1}, {0, 72}, {0, -36}});
    widgets::AddImage(bar, "title_bar");
    Caption("Title", bar, Place::Stretch(), titleKey, 34, engine::TextAnchor::MiddleCenter, engine::Color::WHITE);
    // The button is a child of the root and not of the bar, so its place is relative to the whole
    // window.
    IconButton("Close", root, {{1, 1}, {1, 1}, {56, 56}, {-44, -40}}, "close", std::move(onClose));
}

engine::Text& ProgressionParts::Line(std::string name, engine::GameObject& parent, const Place& place, int fontSize,
    engine::TextAnchor alignment, engine::Color color)
{
    // Uses the town pages' text, so a change there shows in these windows as well.
    return town::PageParts::Line(std::move(name), parent, place, fontSize, alignment, color);
}

engine::Text& ProgressionParts::Caption(std::string name, engine::GameObject& parent, const Place& place, const std::string& key,
    int fontSize, engine::TextAnchor alignment, engine::Color color)
{
    auto& text = Line(std::move(name), parent, place, fontSize, alignment, color);
    // The Translator sits on the text's own object and gets only the key; no string is set here.
    text.GetGameObject().AddComponent<scene::ui::Translator>(key);
    return text;
}

engine::Image& ProgressionParts::Picture(std::string name, engine::GameObject& parent, const Place& place, const std::string& sprite)
{
    auto& object = widgets::Rect(std::move(name), parent, place);
    auto& image = widgets::AddImage(object, sprite);
    // With the aspect preserved, a sprite whose shape differs from its place is fitted into it
    // undistorted, leaving part of the place empty.
    image.SetType(engine::Image::Type::Simple);
    image.SetPreserveAspect(true);
    return image;
}

engine::Button& ProgressionParts::Button(std::string name, engine::GameObject& parent, const Place& place, const std::string& key,
    std::function<void()> onClick, const std::string& sprite)
{
    // The label is created empty because the Translator added below supplies its text.
    auto& button = widgets::TextButton(std::move(name), parent, place, "", sprite);
    // Relies on TextButton making the label the button's first child; if another child came first,
    // the Translator would land on the wrong object.
    button.GetGameObject().GetChild(0).AddComponent<scene::ui::Translator>(key);
    button.OnClick().AddListener(std::move(onClick));
    return button;
}

engine::Button& ProgressionParts::IconButton(std::string name, engine::GameObject& parent, const Place& place,
    const std::string& sprite, std::function<void()> onClick)
{
    auto& image = Picture(std::move(name), parent, place, sprite);
    // Picture and button share one object, so the image's rectangle is also the button's.
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    // The button is added to a finished picture and has to be told which graphic shows its states.
    button.SetTargetGraphic(&image);
    button.OnClick().AddListener(std::move(onClick));
    return button;
}

engine::Slider& ProgressionParts::Bar(std::string name, engine::GameObject& parent, const Place& place, engine::Color fill)
{
    return town::PageParts::Bar(std::move(name), parent, place, fill);
}

} // namespace vorlApp::progression
