#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw };

// Attack, decay to the sustain level, hold, release: seconds, and the sustain level in [0, 1].
// The release is taken from the end of the note's duration.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.6f;
    float release = 0.05f;
};

// Sounds made in code: tones and filtered noise with envelopes, added into a buffer of a given
// length. For a loop (Seam::Wrap) whatever rings past the end continues from the start, so the
// loop has no seam. The same calls give the same samples in every run.
class SoundSynth {
public:
    enum class Seam { Cut, Wrap };

    explicit SoundSynth(float seconds, Seam seam = Seam::Cut, int sampleRate = AudioSystem::SAMPLE_RATE);

    // A tone from start for duration seconds, its frequency gliding from frequency to endFrequency.
    SoundSynth& Tone(float start, float duration, float frequency, float endFrequency, Waveform waveform, float level,
                     Envelope envelope = {});
    SoundSynth& Tone(float start, float duration, float frequency, Waveform waveform, float level, Envelope envelope = {})
    {
        return Tone(start, duration, frequency, frequency, waveform, level, envelope);
    }
    // White noise through a low-pass filter whose cut-off glides from cutoff to endCutoff (Hz).
    SoundSynth& Noise(float start, float duration, float cutoff, float endCutoff, float level, Envelope envelope = {});
    // A slow swell of the whole buffer: level x (1 + depth x sin), a whole number of cycles long
    // so that loops stay seamless.
    SoundSynth& Swell(int cycles, float depth);

    // How many samples a sound of that length has.
    static std::size_t SampleCount(float seconds, int sampleRate = AudioSystem::SAMPLE_RATE);
    // The frequency of a MIDI note number (69 is A4, 440 Hz).
    static float Note(int midiNote);

    // The samples, gently limited so that overlapping voices do not clip.
    std::shared_ptr<const AudioClip> Build(std::string name) const;
    const std::vector<float>& Samples() const { return _samples; }

private:
    std::size_t Index(std::int64_t sample) const;
    static float Shape(Waveform waveform, double phase);
    static float Amplitude(const Envelope& envelope, float t, float duration);

    int _sampleRate;
    Seam _seam;
    std::vector<float> _samples;
    std::uint32_t _noiseState = 0x9E3779B9u;
};

} // namespace engine
