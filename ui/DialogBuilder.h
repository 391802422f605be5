#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {

class Dialog;

// The message dialog, hidden, under the overlay: "Background" (the dimmed screen, a tap slides the
// dialog out) and "Box" with "Title", "Message", the coin display "Coins" (its "Text" is the
// amount) and the buttons "Button1" and "Button2", each with its "Text". The background fades and
// the box slides on their animators ("DialogFadeIn", "DialogFadeOut", "DialogSlideIn",
// "DialogSlideOut"); the end of each fade calls MaybeHide.
Dialog& BuildDialog(engine::GameObject& overlay);

} // namespace scene::ui
