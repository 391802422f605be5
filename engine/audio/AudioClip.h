#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound: mono samples in [-1, 1] at a sample rate, made once and shared read-only by the
// sources that play it. They are kept in 16 bits, which is what a sound card plays, at half the
// room of floats: the engine's music loops are seconds long.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, const std::vector<float>& samples);

    const std::string& Name() const { return _name; }
    int Frequency() const { return _sampleRate; }
    float Sample(std::size_t index) const { return static_cast<float>(_samples[index]) * (1.0f / SCALE); }
    // A copy, as floats: for looking at a clip, not for playing it.
    std::vector<float> Samples() const;
    std::size_t SampleCount() const { return _samples.size(); }
    // Seconds.
    float Length() const { return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate); }

private:
    // A power of two, so that halves, quarters and the like are kept exactly; +1 itself is kept
    // as the largest sample below it.
    static constexpr float SCALE = 32768.0f;

    std::string _name;
    int _sampleRate;
    std::vector<std::int16_t> _samples;
};

} // namespace engine
