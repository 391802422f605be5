#pragma once

#include <cstddef>

namespace engine {

// Where the mixed sound goes: interleaved stereo float frames at the output's sample rate.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    virtual int SampleRate() const = 0;
    virtual void Write(const float* frames, std::size_t frameCount) = 0;
};

} // namespace engine
