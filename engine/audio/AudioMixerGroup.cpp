/*
 * Stores one group's level and multiplies it with the levels of its ancestors when the gain is
 * asked for, so a change to a parent takes effect at the next call.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
    : _name(std::move(name)), _parent(std::move(parent))
{
}

void AudioMixerGroup::SetVolumeDb(float volumeDb)
{
    // NaN needs its own case because std::clamp would let it through.
    _volumeDb = std::isnan(volumeDb) ? AudioMixer::SILENT_DB : std::clamp(volumeDb, AudioMixer::SILENT_DB, AudioMixer::MAX_DB);
}

float AudioMixerGroup::Gain() const
{
    float gain = AudioMixer::DbToGain(_volumeDb);
    for (const AudioMixerGroup* group = _parent.get(); group && gain > 0; group = group->_parent.get())
        gain *= AudioMixer::DbToGain(group->_volumeDb);
    return gain;
}

} // namespace engine
