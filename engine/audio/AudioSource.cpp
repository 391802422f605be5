/*
 * Holds the playback state of one clip and decides when the source is on AudioSystem's playing
 * list. Play and Stop add and remove it there, and AudioSystem moves the position forward as it
 * mixes. The playing flag mirrors membership of that list, so the two have to change together.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::~AudioSource()
{
    // The playing list holds raw pointers, so a source must leave it before it dies.
    if (_playing)
        AudioSystem::Remove(*this);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip)
{
    if (clip == _clip)
        return;
    Stop();
    _clip = std::move(clip);
    _position = 0;
}

void AudioSource::Play()
{
    if (!_clip)
        return;
    if (!IsActiveAndEnabled()) {
        Log::Warning(fmt::format("AudioSource.Play: {} is not active and enabled", Describe()));
        return;
    }
    // A repeated Play only rewinds, since the source is already on the list.
    _position = 0;
    if (!_playing) {
        _playing = true;
        AudioSystem::Add(*this);
    }
}

void AudioSource::Stop()
{
    if (!_playing)
        return;
    _playing = false;
    AudioSystem::Remove(*this);
}

float AudioSource::Time() const
{
    return _clip ? static_cast<float>(_position / _clip->Frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds)
{
    if (!_clip || !std::isfinite(seconds))
        return;
    // Seconds become clip samples: 0.5 s at 48000 Hz is position 24000. The upper bound is the
    // clip's end itself.
    _position = std::clamp(static_cast<double>(seconds) * _clip->Frequency(), 0.0, static_cast<double>(_clip->SampleCount()));
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetSpatialBlend(float blend)
{
    _spatialBlend = std::isnan(blend) ? 0.0f : std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::SetMinDistance(float distance)
{
    if (distance > 0)
        _minDistance = distance;
}

void AudioSource::SetMaxDistance(float distance)
{
    if (distance > 0)
        _maxDistance = distance;
}

void AudioSource::OnEnable()
{
    if (_playOnAwake)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

} // namespace engine
