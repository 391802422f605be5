#pragma once

#include <string>

namespace scene::sound {

// A named ambience loop; one plays at a time.
class AmbientSound {
public:
    static const AmbientSound DEFAULT;

    explicit AmbientSound(std::string soundName) : name(std::move(soundName)) {}

    // SoundController::PlayAmbient(*this): nothing without a controller or with "sound" off.
    void Play() const;

    const std::string name;
};

} // namespace scene::sound
