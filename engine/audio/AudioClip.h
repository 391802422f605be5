#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound: mono samples in [-1, 1] at a sample rate, made once and shared read-only by the
// sources that play it. They are kept in 16 bits, which is what a sound card plays, at half the
// room of floats: the engine's music loops are seconds long. A clip of known length may wait for
// its samples until they are first read: a sound that is never mixed costs no room. Main thread
// only, like the mixer that reads them.
class AudioClip {
public:
    // Makes the clip whose samples the deferred clip takes when first read.
    using Synthesis = std::function<std::shared_ptr<const AudioClip>()>;

    AudioClip(std::string name, int sampleRate, const std::vector<float>& samples);
    // synthesis must give a clip of sampleCount samples at sampleRate.
    AudioClip(std::string name, int sampleRate, std::size_t sampleCount, Synthesis synthesis);

    const std::string& Name() const { return _name; }
    int Frequency() const { return _sampleRate; }
    float Sample(std::size_t index) const
    {
        if (_synthesis) [[unlikely]]
            Synthesise();
        return static_cast<float>(_samples[index]) * (1.0f / SCALE);
    }
    // A copy, as floats: for looking at a clip, not for playing it.
    std::vector<float> Samples() const;
    std::size_t SampleCount() const { return _sampleCount; }
    // Seconds.
    float Length() const { return static_cast<float>(_sampleCount) / static_cast<float>(_sampleRate); }
    // Whether the samples exist yet.
    bool Synthesised() const { return !_synthesis; }

private:
    // A power of two, so that halves, quarters and the like are kept exactly; +1 itself is kept
    // as the largest sample below it.
    static constexpr float SCALE = 32768.0f;

    void Synthesise() const;

    std::string _name;
    int _sampleRate;
    std::size_t _sampleCount = 0;
    mutable Synthesis _synthesis;
    mutable std::vector<std::int16_t> _samples;
};

} // namespace engine
