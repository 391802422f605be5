#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace scene::ui {

// The game's one message box, reached through static operations.
// FIXME: the dialog's window (buttons, coin amount, slide animations) comes with the UI work; until
// then Show logs what it would show and keeps it as the dialog's content.
class Dialog {
public:
    struct Content {
        std::string title;
        std::string message;
        bool operator==(const Content&) const = default;
    };

    using Callback = std::function<void()>;

    // One "ok" button that slides the dialog out. A second Show while one is visible replaces it.
    static void Show(std::string title, std::string message);
    // Two buttons, captions already localized; the second slides the dialog out. A callback decides
    // itself whether the dialog closes.
    static void Show(std::string title, std::string message, std::string btn1caption, Callback btn1callback,
        std::string btn2caption);
    // Slides the visible dialog out; nothing when none is visible.
    static void SlideOut();

    // What is on screen now, if anything.
    static const std::optional<Content>& Visible();
    // The captions of the buttons on screen, in order; empty when no dialog is visible.
    static std::vector<std::string> ButtonCaptions();
    // A tap on the button at that index: it turns non-interactable, then runs its callback, so that
    // it reacts once until the dialog is shown again. A button that is not there does nothing.
    static void Click(std::size_t button);
    // Every Show so far, oldest first.
    static const std::vector<Content>& History();
    // Tests only (the test support's reset of the statics): nothing visible, no history.
    static void ResetForTests();
};

} // namespace scene::ui
