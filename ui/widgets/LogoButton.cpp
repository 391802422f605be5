/*
 * Gives the logos' buttons their shared look and tap action. SetUp prepares the colours, and Reset
 * and Link then switch between inert and linked. Link adds its listener to those already there, so
 * a button that is reused needs Reset before each Link.
 */
#include "ui/widgets/LogoButton.h"

#include <string>

#include "base/Errors.h"
#include "core/Extensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "ui/UiController.h"
#include "ui/sound/Sound.h"

namespace scene::ui {

void LogoButton::SetUp(engine::Button* button, const engine::Component& logo, std::string_view kind)
{
    if (!button)
        throw vorlApp::InvalidOperationException("no button for " + std::string(kind) + " = "
                                                 + vorlApp::core::Extensions::GetPath(logo));
    engine::ColorBlock colors = button->Colors();
    colors.highlightedColor = UiController::HIGHLIGHTED_COLOR;
    colors.pressedColor = UiController::PRESSED_COLOR;
    button->SetColors(colors);
}

void LogoButton::Reset(engine::Button& button)
{
    // Removes every listener added in code, not only the one from Link.
    button.OnClick().RemoveAllListeners();
    button.SetInteractable(false);
    button.SetTransition(engine::Selectable::Transition::None);
}

void LogoButton::Link(engine::Button& button, engine::Graphic* tint, std::function<void()> open)
{
    // The listener owns open, so whatever open captured lives as long as the listener does.
    button.OnClick().AddListener([open = std::move(open)] {
        sound::Sound::WINDOW_OPEN.Play();
        open();
    });
    button.SetInteractable(true);
    button.SetTransition(engine::Selectable::Transition::ColorTint);
    button.SetTargetGraphic(tint);
}

} // namespace scene::ui
