#pragma once

#include <memory>
#include <string>

namespace engine {

// A channel of an AudioMixer: sources routed to it are scaled by its volume and by the volumes of
// the groups above it.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent);

    const std::string& Name() const { return _name; }
    const std::shared_ptr<AudioMixerGroup>& Parent() const { return _parent; }
    // In dB, within [AudioMixer::SILENT_DB, AudioMixer::MAX_DB]; NaN counts as silent.
    float VolumeDb() const { return _volumeDb; }
    void SetVolumeDb(float volumeDb);
    // The linear factor of this group and its ancestors.
    float Gain() const;

private:
    std::string _name;
    std::shared_ptr<AudioMixerGroup> _parent;
    float _volumeDb = 0;
};

} // namespace engine
