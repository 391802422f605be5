#pragma once

#include "engine/audio/IAudioOutput.h"

#include <vector>

namespace engine {

// Keeps every frame written to it (tests read the mix back).
class MemoryAudioOutput final : public IAudioOutput {
public:
    explicit MemoryAudioOutput(int sampleRate) : _sampleRate(sampleRate) {}

    int SampleRate() const override { return _sampleRate; }
    void Write(const float* frames, std::size_t frameCount) override { _samples.insert(_samples.end(), frames, frames + 2 * frameCount); }

    // Interleaved left and right samples.
    const std::vector<float>& Samples() const { return _samples; }
    std::size_t FrameCount() const { return _samples.size() / 2; }
    void Clear() { _samples.clear(); }

private:
    int _sampleRate;
    std::vector<float> _samples;
};

} // namespace engine
