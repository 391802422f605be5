#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound: mono float samples in [-1, 1] at a sample rate, made once and shared read-only by the
// sources that play it.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& Name() const { return _name; }
    int Frequency() const { return _sampleRate; }
    const std::vector<float>& Samples() const { return _samples; }
    std::size_t SampleCount() const { return _samples.size(); }
    // Seconds.
    float Length() const { return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate); }

private:
    std::string _name;
    int _sampleRate;
    std::vector<float> _samples;
};

} // namespace engine
