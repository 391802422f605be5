#pragma once

namespace scene::sound {

// The mixer channels of the game's sound; each carries one of the player's settings as its level.
enum class SoundChannel {
    AMBIENCE = 0,
    SFX = 1,
    MUSIC = 2,
};

} // namespace scene::sound
