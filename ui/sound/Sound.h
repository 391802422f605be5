#pragma once

#include <string>

namespace scene::sound {

// A named sound effect: the sound controller plays the effect source whose object has this name.
class Sound {
public:
    static const Sound BUTTON;
    static const Sound WINDOW_OPEN;
    static const Sound WINDOW_CLOSE;
    static const Sound TRANSFER_WARES;
    static const Sound COINS_SPENT;
    static const Sound NEW_MESSAGE;
    static const Sound FEEDBACK;
    static const Sound VICTORY;
    static const Sound DEFEAT;
    static const Sound EXPLOSION;

    explicit Sound(std::string soundName) : name(std::move(soundName)) {}

    // SoundController::PlaySound(*this): nothing without a controller or with "sound" off.
    void Play() const;

    const std::string name;
};

} // namespace scene::sound
