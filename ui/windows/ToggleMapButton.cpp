#include "ui/windows/ToggleMapButton.h"

#include "ui/GameController.h"

namespace scene::ui {

void ToggleMapButton::OnClick()
{
    // Refused silently while a change of view runs; the faces change with the view shown.
    GameController::Require().ToggleMap();
}

} // namespace scene::ui
