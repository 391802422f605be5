#include "ui/sound/ButtonClickSound.h"

#include "base/Debug.h"
#include "engine/ui/Button.h"
#include "ui/sound/Sound.h"

namespace scene::sound {

void ButtonClickSound::Start()
{
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        vorlApp::core::Debug::LogWarning("ButtonClickSound without a button", GetGameObject().Path());
        return;
    }
    button->OnClick().AddListener([] { Sound::BUTTON.Play(); });
}

} // namespace scene::sound
