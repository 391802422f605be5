#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/audio/IAudioOutput.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// SDL's audio device fed through its queue. Each write tops the queue up; the first one (and the
// first after the device ran dry) is preceded by a short silence that absorbs the jitter of frame
// times. When the frames run ahead of real time (a fast headless run) writes that would pile up more
// than a quarter of a second are dropped, so that sound never lags far behind the picture.
class SdlAudioOutput final : public IAudioOutput {
public:
    // Null, with a warning logged, when SDL cannot open a device.
    static std::unique_ptr<SdlAudioOutput> Open(AudioDriver driver);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    int SampleRate() const override { return _sampleRate; }
    void Write(const float* frames, std::size_t frameCount) override;
    const std::string& DriverName() const { return _driverName; }
    // Frames waiting in SDL's queue.
    std::size_t QueuedFrames() const;

private:
    enum class Init { Borrowed, Subsystem, Driver };
    SdlAudioOutput(std::uint32_t device, int sampleRate, Init init, std::string driverName);

    std::uint32_t _device;
    int _sampleRate;
    Init _init;
    std::string _driverName;
    bool _warnedDrop = false;
};

} // namespace engine
