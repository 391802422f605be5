#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/event/Event.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

// Plays a clip on its object. Playing advances with the frame clock (unscaled): AudioSystem mixes
// every playing source once per frame, so IsPlaying and Ended follow the frames, whatever the sound
// card does. Disabling the source or its object stops it; with PlayOnAwake it starts again when
// enabled.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // A new clip stops the old one.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    // From the start, also when it is already playing. Without a clip nothing happens; a source that
    // is not active and enabled logs a warning and stays silent.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);

    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    // In [0, 1].
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    // The mixer group the source plays through; none plays straight to the output.
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return _group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { _group = std::move(group); }

    // 0: heard the same everywhere; 1: fades with the distance from the listener and pans to its side.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    // Full volume up to MinDistance, then falling as MinDistance / distance up to MaxDistance.
    float MinDistance() const { return _minDistance; }
    void SetMinDistance(float distance);
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance);

    // Raised when a play that does not loop reaches the clip's end (not by Stop). A handler that
    // throws is logged and the others still run.
    Event<AudioSource&>& Ended() { return _ended; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    std::shared_ptr<const AudioClip> _clip;
    std::shared_ptr<AudioMixerGroup> _group;
    Event<AudioSource&> _ended{"AudioSource ended"};
    // In the clip's samples; fractional when the clip's rate differs from the output's.
    double _position = 0;
    float _volume = 1;
    float _spatialBlend = 0;
    float _minDistance = 1;
    float _maxDistance = 500;
    bool _playing = false;
    bool _loop = false;
    bool _playOnAwake = false;
    bool _mute = false;
};

} // namespace engine
