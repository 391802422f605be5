#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {

// Where sounds are heard from: spatial sources fade and pan relative to the listener's object (put
// it on the camera, or on an object that follows the camera). The listener enabled last is the one
// in use. The volume and pause are the whole output's.
class AudioListener : public Component {
public:
    ~AudioListener() override;

    // The listener in use, or none.
    static AudioListener* Current();
    // In [0, 1]; 1 at start.
    static float Volume() { return _volume; }
    static void SetVolume(float volume);
    // A paused output is silent and its sources hold their places.
    static bool Paused() { return _paused; }
    static void SetPaused(bool paused) { _paused = paused; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<AudioListener*>& Listeners();
    void Leave();

    static inline float _volume = 1;
    static inline bool _paused = false;
};

} // namespace engine
