#pragma once

#include <string>

namespace scene::sound {

// A named sound effect.
// FIXME: stand-in until the sound controller lands; Play does nothing.
class Sound {
public:
    static const Sound BUTTON;

    explicit Sound(std::string soundName) : name(std::move(soundName)) {}

    void Play() const {}

    const std::string name;
};

inline const Sound Sound::BUTTON{"buttonClick"};

} // namespace scene::sound
