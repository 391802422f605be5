#include "ui/sound/AmbientSound.h"

#include "ui/sound/SoundController.h"

namespace scene::sound {

const AmbientSound AmbientSound::DEFAULT{"default"};

void AmbientSound::Play() const
{
    SoundController::PlayAmbient(*this);
}

} // namespace scene::sound
