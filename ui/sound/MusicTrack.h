#pragma once

#include <string>

namespace scene::sound {

// A named music track; one plays at a time.
class MusicTrack {
public:
    static const MusicTrack DEFAULT;
    static const MusicTrack BATTLE;

    explicit MusicTrack(std::string trackName) : name(std::move(trackName)) {}

    // SoundController::PlayMusic(*this): nothing without a controller or with "music" off.
    void Play() const;

    const std::string name;
};

} // namespace scene::sound
