#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, const std::vector<float>& samples)
    : _name(std::move(name)), _sampleRate(std::max(1, sampleRate))
{
    _samples.reserve(samples.size());
    for (float sample : samples) {
        const float clean = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
        _samples.push_back(static_cast<std::int16_t>(std::clamp(std::lround(clean * SCALE), -32768L, 32767L)));
    }
}

std::vector<float> AudioClip::Samples() const
{
    std::vector<float> samples;
    samples.reserve(_samples.size());
    for (std::size_t i = 0; i < _samples.size(); ++i)
        samples.push_back(Sample(i));
    return samples;
}

} // namespace engine
