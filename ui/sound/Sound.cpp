#include "ui/sound/Sound.h"

#include "ui/sound/SoundController.h"

namespace scene::sound {

const Sound Sound::BUTTON{"buttonClick"};
const Sound Sound::WINDOW_OPEN{"windowOpen"};
const Sound Sound::WINDOW_CLOSE{"windowClose"};
const Sound Sound::TRANSFER_WARES{"transferWares"};
const Sound Sound::COINS_SPENT{"coinsSpent"};
const Sound Sound::NEW_MESSAGE{"newMessage"};
const Sound Sound::FEEDBACK{"feedback"};
const Sound Sound::VICTORY{"victory"};
const Sound Sound::DEFEAT{"defeat"};
const Sound Sound::EXPLOSION{"explosion"};

void Sound::Play() const
{
    SoundController::PlaySound(*this);
}

} // namespace scene::sound
