#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Color.h"
#include "engine/text/TextRenderer.h"
#include "ui/widgets/Widgets.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
} // namespace engine

namespace vorlApp::social {

// The pieces the chat, mail, friends and news pages are built from, beside the shared widgets.
class SocialParts {
public:
    // The dark ink of texts on light fields.
    static constexpr engine::Color INK{0.12f, 0.12f, 0.12f, 1};

    // A scroll view at `place` whose content (returned) stacks its children from the top, each at
    // its preferred height, and grows with them.
    static engine::GameObject& ScrollColumn(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place,
                                            float spacing);
    // A text of its own object at `place`.
    static engine::Text& TextAt(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place, int fontSize,
                                engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft, engine::Color color = engine::Color::WHITE);
    // The same for a text that wraps at its width and keeps its size (no best fit).
    static engine::Text& WrappedText(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place,
                                     int fontSize, engine::TextAnchor alignment = engine::TextAnchor::UpperLeft,
                                     engine::Color color = engine::Color::WHITE);
    // A one-line entry with its placeholder from the text table.
    static engine::InputField& Input(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place,
                                     std::string_view placeholderKey, int characterLimit);
    // A button with its caption from the text table.
    static engine::Button& Button(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place,
                                  std::string_view captionKey, std::string_view sprite = "button");
    // A picture that is its own button.
    static engine::Button& IconButton(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place,
                                      std::string_view sprite);
    // A hint centred over its parent, its text from the text table.
    static engine::GameObject& Hint(std::string name, engine::GameObject& parent, std::string_view key);

    // The text without the blanks, tabs and line breaks at its ends.
    static std::string Trim(std::string_view text);
};

} // namespace vorlApp::social
