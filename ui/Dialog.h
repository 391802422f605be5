#pragma once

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

    // One "ok" button that slides the dialog out. A second Show while one is visible replaces it.
    static void Show(std::string title, std::string message);
    // Slides the visible dialog out; nothing when none is visible.
    static void SlideOut();

    // What is on screen now, if anything.
    static const std::optional<Content>& Visible();
    // Every Show so far, oldest first.
    static const std::vector<Content>& History();
    static void ResetForTests();
};

} // namespace scene::ui
