#include "ui/sound/MusicTrack.h"

#include "ui/sound/SoundController.h"

namespace scene::sound {

const MusicTrack MusicTrack::DEFAULT{"default"};
const MusicTrack MusicTrack::BATTLE{"battle"};

void MusicTrack::Play() const
{
    SoundController::PlayMusic(*this);
}

} // namespace scene::sound
