/*
 * Stores a clip's samples as 16-bit integers, either converted from floats at construction or
 * taken from a recipe on the first read. The length is fixed from the start, so it can be asked
 * for without running the recipe.
 */
#include "engine/audio/AudioClip.h"

#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, const std::vector<float>& samples)
    : _name(std::move(name)), _sampleRate(std::max(1, sampleRate))
{
    _samples.reserve(samples.size());
    for (float sample : samples) {
        // NaN and infinities become silence.
        const float clean = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
        // 0.5 is stored as 16384 and reads back exactly; 1.0 gives 32768, which is cut to 32767.
        _samples.push_back(static_cast<std::int16_t>(std::clamp(std::lround(clean * SCALE), -32768L, 32767L)));
    }
    _sampleCount = _samples.size();
}

AudioClip::AudioClip(std::string name, int sampleRate, std::size_t sampleCount, Synthesis synthesis)
    : _name(std::move(name)), _sampleRate(std::max(1, sampleRate)), _sampleCount(sampleCount), _synthesis(std::move(synthesis))
{
    if (!_synthesis)
        _samples.assign(_sampleCount, 0);
}

void AudioClip::Synthesise() const
{
    const std::shared_ptr<const AudioClip> made = _synthesis();
    // An empty recipe marks the samples as present, so later reads skip this call.
    _synthesis = nullptr;
    // A null result is padded to full-length silence below.
    _samples = made ? made->_samples : std::vector<std::int16_t>{};
    // A recipe that disagrees with the length it promised is cut or padded with silence: sources
    // have already played by that length.
    if (_samples.size() != _sampleCount) {
        Log::Error(fmt::format("sound \"{}\" was made {} samples long instead of {}", _name, _samples.size(), _sampleCount));
        _samples.resize(_sampleCount, 0);
    }
}

std::vector<float> AudioClip::Samples() const
{
    std::vector<float> samples;
    samples.reserve(_sampleCount);
    for (std::size_t i = 0; i < _sampleCount; ++i)
        samples.push_back(Sample(i));
    return samples;
}

} // namespace engine
