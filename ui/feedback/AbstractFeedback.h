#pragma once

#include "core/serverEvent/IServerEvent.h"
#include "engine/scene/Component.h"

namespace scene::sound {
class Sound;
}

namespace scene::ui {

// A popup of the feedback queue that shows one server event. The queue builds a fresh copy for
// every event under its hidden holder, so a popup is filled exactly once; its sound plays when it
// comes on screen (when it is enabled), not when it is filled.
class AbstractFeedback : public engine::Component {
public:
    // Fills the popup from its event and returns the popup. An event of another type is a
    // caller's error (std::invalid_argument). Server data that cannot be shown (an unknown unit,
    // skin or item) is logged and its picture left off; the popup still shows.
    virtual AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) = 0;

protected:
    // Null for the popups that come on screen silently.
    explicit AbstractFeedback(const sound::Sound* sound) : _sound(sound) {}

    void OnEnable() override;

    // The event as its own type, or std::invalid_argument naming the popup.
    template<class E>
    static const E& As(const vorlApp::core::serverEvent::IServerEvent& e, const char* popup)
    {
        if (const auto* typed = dynamic_cast<const E*>(&e))
            return *typed;
        WrongEvent(popup, E::TYPE_NAME);
    }

private:
    [[noreturn]] static void WrongEvent(const char* popup, const char* expected);

    const sound::Sound* _sound;
};

} // namespace scene::ui
