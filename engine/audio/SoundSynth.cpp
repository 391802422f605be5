/*
 * Mixes voices sample by sample into one float buffer, whose length the constructor fixes. Tone
 * and Noise walk through a note's duration, ask Index where each sample lands, scale it by
 * Amplitude and add it to what is there. Both return early for an empty buffer, and Index relies
 * on that in Wrap mode, where it divides by the size. Swell multiplies, so it acts only on voices
 * added before it. Build works on a copy, so more voices can be added afterwards.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double TWO_PI = 6.283185307179586;

} // namespace

SoundSynth::SoundSynth(float seconds, Seam seam, int sampleRate)
    : _sampleRate(std::max(1, sampleRate)), _seam(seam), _samples(SampleCount(seconds, _sampleRate), 0.0f)
{
}

std::size_t SoundSynth::SampleCount(float seconds, int sampleRate)
{
    return static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(std::max(1, sampleRate)));
}

float SoundSynth::Note(int midiNote)
{
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

std::size_t SoundSynth::Index(std::int64_t sample) const
{
    // Signed arithmetic lets a position lie before the start. With 100 samples, Wrap turns -1 into
    // 99 and 105 into 5; Cut returns the buffer's size for a position outside, which callers must
    // test before writing.
    const auto size = static_cast<std::int64_t>(_samples.size());
    if (_seam == Seam::Wrap)
        return static_cast<std::size_t>(((sample % size) + size) % size);
    return sample >= 0 && sample < size ? static_cast<std::size_t>(sample) : _samples.size();
}

float SoundSynth::Shape(Waveform waveform, double phase)
{
    // Phase counts cycles, not radians, so only its fraction matters; floor turns -0.25 into 0.75.
    const double cycle = phase - std::floor(phase);
    switch (waveform) {
    case Waveform::Sine: return static_cast<float>(std::sin(TWO_PI * cycle));
    case Waveform::Square: return cycle < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle: return static_cast<float>(cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle);
    case Waveform::Saw: return static_cast<float>(2 * cycle - 1);
    }
    return 0.0f;
}

float SoundSynth::Amplitude(const Envelope& envelope, float t, float duration)
{
    float level;
    if (t < envelope.attack)
        level = envelope.attack > 0 ? t / envelope.attack : 1.0f;
    else if (t < envelope.attack + envelope.decay)
        level = 1.0f - (1.0f - envelope.sustain) * (t - envelope.attack) / envelope.decay;
    else
        level = envelope.sustain;
    // The release scales the level reached so far, so it may overlap the attack or decay of a
    // short note. With the default envelope and a 0.1 s note it starts at 0.05 s, and at 0.075 s
    // gives 0.6 x 0.5 = 0.3.
    const float releaseStart = duration - envelope.release;
    if (t > releaseStart && envelope.release > 0)
        level *= std::max(0.0f, (duration - t) / envelope.release);
    return std::clamp(level, 0.0f, 1.0f);
}

SoundSynth& SoundSynth::Tone(float start, float duration, float frequency, float endFrequency, Waveform waveform,
                             float level, Envelope envelope)
{
    if (_samples.empty() || !(duration > 0))
        return *this;
    const auto first = static_cast<std::int64_t>(std::lround(start * static_cast<float>(_sampleRate)));
    const auto count = static_cast<std::int64_t>(duration * static_cast<float>(_sampleRate));
    // Summing the phase step by step keeps the wave continuous while the frequency glides. At
    // 48000 samples per second, 480 Hz adds 0.01 cycle per sample.
    double phase = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::size_t index = Index(first + i);
        // Not a break: a note starting before 0 can still reach the buffer later.
        if (index >= _samples.size())
            continue;
        const float t = static_cast<float>(i) / static_cast<float>(_sampleRate);
        const float frequencyNow = frequency + (endFrequency - frequency) * (t / duration);
        _samples[index] += level * Amplitude(envelope, t, duration) * Shape(waveform, phase);
        phase += frequencyNow / static_cast<double>(_sampleRate);
    }
    return *this;
}

SoundSynth& SoundSynth::Noise(float start, float duration, float cutoff, float endCutoff, float level, Envelope envelope)
{
    if (_samples.empty() || !(duration > 0))
        return *this;
    const auto first = static_cast<std::int64_t>(std::lround(start * static_cast<float>(_sampleRate)));
    const auto count = static_cast<std::int64_t>(duration * static_cast<float>(_sampleRate));
    float filtered = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        // xorshift32: a fixed sequence, so the same call makes the same noise.
        _noiseState ^= _noiseState << 13;
        _noiseState ^= _noiseState >> 17;
        _noiseState ^= _noiseState << 5;
        // Maps the 32-bit state to -1..1. The state carries over between calls, so adding or
        // reordering Noise calls changes the later ones.
        const float white = static_cast<float>(_noiseState) / 2147483648.0f - 1.0f;
        const float t = static_cast<float>(i) / static_cast<float>(_sampleRate);
        const float cut = cutoff + (endCutoff - cutoff) * (t / duration);
        // One-pole low-pass coefficient: a cut-off of 0 gives 0 and lets nothing through, higher
        // ones approach 1 and follow the noise more closely.
        const float alpha = 1.0f - std::exp(-static_cast<float>(TWO_PI) * cut / static_cast<float>(_sampleRate));
        filtered += alpha * (white - filtered);
        const std::size_t index = Index(first + i);
        if (index < _samples.size())
            _samples[index] += level * Amplitude(envelope, t, duration) * filtered;
    }
    return *this;
}

SoundSynth& SoundSynth::Swell(int cycles, float depth)
{
    const double size = static_cast<double>(_samples.size());
    for (std::size_t i = 0; i < _samples.size(); ++i)
        _samples[i] *= 1.0f + depth * static_cast<float>(std::sin(TWO_PI * cycles * static_cast<double>(i) / size));
    return *this;
}

std::shared_ptr<const AudioClip> SoundSynth::Build(std::string name) const
{
    std::vector<float> samples = _samples;
    for (float& sample : samples)
        sample = std::tanh(sample);
    return std::make_shared<const AudioClip>(std::move(name), _sampleRate, samples);
}

} // namespace engine
