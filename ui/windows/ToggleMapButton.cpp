#include "ui/windows/ToggleMapButton.h"

#include "engine/scene/GameObject.h"
#include "ui/GameController.h"
#include "ui/sound/Sound.h"

namespace scene::ui {

void ToggleMapButton::OnClick()
{
    sound::Sound::BUTTON.Play();
    if (!GameController::Require().ToggleMap())
        return;
    GetGameObject().SetActive(false);
    if (ToggleMapButton* partner = buttonAfterToggle.Get())
        partner->GetGameObject().SetActive(true);
}

} // namespace scene::ui
