#pragma once

#include <string>

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"

namespace scene::ui {

// Escape, as a desktop player expects it: it closes what is on top the way its own close does
// (the dialog, the popup on screen, the construction overlay, a fullscreen window with a close
// button, the window's page, the rating prompt, the building menu), or leaves the town's defense
// by its way back; with nothing open it does nothing. A fullscreen window without a close button
// (a blocked account) keeps Escape from reaching what lies under it. It sits on the UI root.
class EscapeKey final : public engine::Component {
public:
    // Closes what is on top; returns what it closed, in the words of its log line ("" for nothing).
    static std::string CloseTop();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription _input;
};

} // namespace scene::ui
