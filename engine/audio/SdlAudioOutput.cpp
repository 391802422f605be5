/*
 * Opens an SDL audio device and feeds it by queueing blocks of float frames. Open starts SDL's
 * audio only if no driver is running yet and records how it did so, and the destructor undoes
 * exactly that after closing the device. Write looks at the queue length first: it drops the block
 * when too much is waiting, adds a lead of silence when nothing is, and then queues the block.
 */
#include "engine/audio/SdlAudioOutput.h"

#include "engine/audio/AlsaErrorLog.h"

#include "engine/platform/LoadedLibraries.h"
#include "engine/platform/Log.h"

#include <SDL.h>
#include <fmt/format.h>

#include <optional>
#include <vector>

namespace engine {
namespace {

// At 48000 Hz this is 2400 frames of silence, and the limit below is 12000 queued frames.
constexpr double LEAD_SECONDS = 0.05;
constexpr double MAX_QUEUED_SECONDS = 0.25;
constexpr int CHANNELS = 2;
constexpr std::size_t FRAME_BYTES = CHANNELS * sizeof(float);

} // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(AudioDriver driver)
{
    // Borrowed means that SDL's audio was already running, so neither a failed Open nor the
    // destructor may shut it down for its other users.
    Init init = Init::Borrowed;
    int failed = 0;
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec wanted{};
    wanted.freq = AudioSystem::SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = CHANNELS;
    wanted.samples = 1024;
    {
        // A system without a sound card makes ALSA complain on stderr while SDL tries it; its
        // lines are said once the device is open or refused, before what SDL says.
        std::optional<AlsaErrorLog> alsa;
        if (driver != AudioDriver::Dummy)
            alsa.emplace();
        if (!engine::Loaded().SDL_GetCurrentAudioDriver()) {
            // The dummy driver is chosen by name here rather than through the environment, which
            // other threads of the process may be reading.
            failed = driver == AudioDriver::Dummy ? engine::Loaded().SDL_AudioInit("dummy")
                                                  : engine::Loaded().SDL_InitSubSystem(SDL_INIT_AUDIO);
            if (failed == 0)
                init = driver == AudioDriver::Dummy ? Init::Driver : Init::Subsystem;
        }
        // With no changes allowed the device takes the wanted format, which is why the wanted rate
        // is passed on below as the output's rate.
        SDL_AudioSpec obtained{};
        // No changes allowed: SDL converts the rate and format for the device if it must.
        if (failed == 0)
            device = engine::Loaded().SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    }
    if (failed != 0) {
        Log::Warning(fmt::format("no sound: SDL audio did not start: {}", engine::Loaded().SDL_GetError()));
        return nullptr;
    }
    const char* name = engine::Loaded().SDL_GetCurrentAudioDriver();
    // The name is copied into a string of our own, which does not depend on SDL's audio staying
    // up.
    const std::string driverName = name ? name : "";
    if (device == 0) {
        // The error is read before the shutdown calls, which could replace it.
        Log::Warning(fmt::format("no sound: SDL could not open an audio device ({}): {}", driverName, engine::Loaded().SDL_GetError()));
        if (init == Init::Driver)
            engine::Loaded().SDL_AudioQuit();
        else if (init == Init::Subsystem)
            engine::Loaded().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; without this the queue would fill and not play.
    engine::Loaded().SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(device, wanted.freq, init, driverName));
}

SdlAudioOutput::SdlAudioOutput(std::uint32_t device, int sampleRate, Init init, std::string driverName)
    : _device(device), _sampleRate(sampleRate), _init(init), _driverName(std::move(driverName))
{
}

SdlAudioOutput::~SdlAudioOutput()
{
    // The device has to be closed before the audio system it belongs to is shut down.
    engine::Loaded().SDL_CloseAudioDevice(_device);
    if (_init == Init::Driver)
        engine::Loaded().SDL_AudioQuit();
    else if (_init == Init::Subsystem)
        engine::Loaded().SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::size_t SdlAudioOutput::QueuedFrames() const
{
    return engine::Loaded().SDL_GetQueuedAudioSize(_device) / FRAME_BYTES;
}

void SdlAudioOutput::Write(const float* frames, std::size_t frameCount)
{
    const std::size_t queued = QueuedFrames();
    // The check looks at what is already waiting, not at the new block, so the queue can pass the
    // limit by one block.
    if (queued > static_cast<std::size_t>(MAX_QUEUED_SECONDS * _sampleRate))
        return;
    if (queued == 0) {
        const std::vector<float> silence(static_cast<std::size_t>(LEAD_SECONDS * _sampleRate) * CHANNELS, 0.0f);
        engine::Loaded().SDL_QueueAudio(_device, silence.data(), static_cast<Uint32>(silence.size() * sizeof(float)));
    }
    if (engine::Loaded().SDL_QueueAudio(_device, frames, static_cast<Uint32>(frameCount * FRAME_BYTES)) != 0) {
        // Only the first failure is logged, since a broken device would otherwise warn on every
        // frame.
        if (!_warnedDrop) {
            _warnedDrop = true;
            Log::Warning(fmt::format("sound dropped: {}", engine::Loaded().SDL_GetError()));
        }
    }
}

} // namespace engine
