/*
 * Keeps enabled listeners in the order they were enabled; when the last is disabled or destroyed,
 * the one before it takes over.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioListener::~AudioListener()
{
    Leave();
}

std::vector<AudioListener*>& AudioListener::Listeners()
{
    static std::vector<AudioListener*> listeners;
    return listeners;
}

AudioListener* AudioListener::Current()
{
    auto& listeners = Listeners();
    return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::SetVolume(float volume)
{
    // NaN would pass through clamp unchanged.
    _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioListener::OnEnable()
{
    // Avoids a duplicate entry and moves a listener enabled again to the end.
    Leave();
    Listeners().push_back(this);
}

void AudioListener::OnDisable()
{
    Leave();
}

void AudioListener::Leave()
{
    std::erase(Listeners(), this);
}

} // namespace engine
