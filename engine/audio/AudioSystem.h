#pragma once

#include "engine/audio/IAudioOutput.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource;

enum class AudioDriver {
    // The system's sound (SDL picks the driver, or SDL_AUDIODRIVER names one).
    System,
    // SDL's dummy driver: takes the sound at real time and plays nothing (headless runs, tests).
    Dummy,
};

// The mix of the process (main thread only). Once per frame the runtime calls Render with the
// unscaled frame time: the playing sources advance by that time and their mix goes to the output.
// Without an output the sources still advance, so playing and ending do not depend on a sound card.
class AudioSystem {
public:
    // The rate of the mix and of the clips the engine makes.
    static constexpr int SAMPLE_RATE = 48000;

    // Replaces the output and returns the previous one; null leaves none.
    static std::unique_ptr<IAudioOutput> SetOutput(std::unique_ptr<IAudioOutput> output);
    static IAudioOutput* Output();
    // Opens SDL's audio with that driver as the output. A failure is logged and leaves no output;
    // the game goes on without sound.
    static bool OpenSdlOutput(AudioDriver driver);

    static void Render(double seconds);
    static std::size_t PlayingCount() { return State().playing.size(); }

private:
    friend class AudioSource;

    struct Data {
        std::unique_ptr<IAudioOutput> output;
        std::vector<AudioSource*> playing;
        std::vector<float> mix;
        double carry = 0;
    };
    static Data& State();
    static void Add(AudioSource& source);
    static void Remove(AudioSource& source);
    // Mixes one source into the first frameCount frames (a null mix: only advances it); false when a
    // play that does not loop ended.
    static bool MixSource(AudioSource& source, std::size_t frameCount, int outputRate, float* mix);
};

} // namespace engine
