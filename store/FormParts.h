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

namespace vorlApp::store {

// The pieces the account, settings and support screens are built of: boxes on the dimmed screen,
// labelled inputs, captions from the text table, and the trimming and e-mail checks their forms
// share.
class FormParts {
public:
    // Texts on the light paper of the boxes and pages.
    static constexpr engine::Color INK{46 / 255.0f, 42 / 255.0f, 36 / 255.0f, 1};
    // The red of refusals on the paper (the taken name, a wrong address).
    static constexpr engine::Color WARNING{0.62f, 0.12f, 0.12f, 1};

    // A fullscreen window's root: stretched over the layer, tagged, inactive, the screen dimmed
    // behind a box of `size` in its middle. Returns the box.
    static engine::GameObject& Screen(engine::GameObject& layer, const char* name, const char* tag, engine::Vector2 size);
    // A text of the paper's ink in its own rectangle, shrinking to fit; with a key, filled from
    // the text table.
    static engine::Text& Caption(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place,
        int fontSize, std::string_view key = {}, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
        engine::Color color = INK);
    // A button with a caption from the text table.
    static engine::Button& Button(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place,
        std::string_view key, std::string_view sprite = "button");
    // A one-line input on its field picture; the placeholder shows the key's text while it is empty.
    static engine::InputField& Input(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place,
        std::string_view placeholderKey, int fontSize = 24);
    // The close cross at the upper right corner of a box.
    static engine::Button& Close(engine::GameObject& box);

    // The text without the white space at both ends.
    static std::string Trim(std::string_view text);
    // How an address being typed stands: too short or without "@" to judge yet, or judged valid or
    // not (the game's e-mail rules).
    enum class EmailState { NotJudged, Invalid, Valid };
    static EmailState CheckEmail(std::string_view text);
};

} // namespace vorlApp::store
