/*
 * Mixes the playing sources into one stereo block per Render call and hands it to the output.
 * Render turns elapsed time into a whole number of frames, MixSource advances each source by that
 * many frames and adds its samples, and the sum is clipped and written. Sources that reached their
 * end leave the list first and raise their events last, after the output has its block. The list,
 * the output, the mix buffer and the fractional carry live in one static state.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/scene/Transform.h"
#include "engine/scene/WeakRef.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A frame longer than this (a stall, a debugger) is not made up for: the sound skips ahead.
constexpr double MAX_RENDER_SECONDS = 0.5;

// Linear factors for the two output channels; the defaults leave a flat sound unchanged.
struct Pan {
    float left = 1;
    float right = 1;
};

// Distance fading and panning of a spatial source, blended with the flat sound by its spatial blend.
Pan Spatialise(const AudioSource& source, const AudioListener* listener)
{
    const float blend = source.SpatialBlend();
    if (blend <= 0 || !listener)
        return {};
    const Transform& ear = listener->GetTransform();
    const Vector3 offset = source.GetTransform().Position() - ear.Position();
    const float distance = offset.Magnitude();
    // The inner max keeps the clamp's bounds in order when the minimum exceeds the maximum. Past
    // the maximum distance the fade stops falling: with 1 and 500 it stays at 1/500.
    const float clamped = std::clamp(distance, source.MinDistance(), std::max(source.MinDistance(), source.MaxDistance()));
    const float fade = (1 - blend) + blend * (source.MinDistance() / clamped);
    float pan = 0;
    // At almost no distance there is no direction to pan towards, and the division would be
    // unstable, so the sound stays centred.
    if (distance > 1e-4f)
        pan = blend * std::clamp(ear.InverseTransformDirection(offset).x / distance, -1.0f, 1.0f);
    // Panning only lowers the far side. A fully spatial source 10 units to the right with a
    // minimum distance of 1 fades to 0.1, so left is 0 and right 0.1.
    return {fade * std::min(1.0f, 1 - pan), fade * std::min(1.0f, 1 + pan)};
}

} // namespace

AudioSystem::Data& AudioSystem::State()
{
    static Data data;
    return data;
}

std::unique_ptr<IAudioOutput> AudioSystem::SetOutput(std::unique_ptr<IAudioOutput> output)
{
    auto& state = State();
    auto previous = std::move(state.output);
    state.output = std::move(output);
    // The carry is a fraction of a frame at the old output's rate, so it means nothing to the new
    // one.
    state.carry = 0;
    return previous;
}

IAudioOutput* AudioSystem::Output()
{
    return State().output.get();
}

bool AudioSystem::OpenSdlOutput(AudioDriver driver)
{
    auto output = SdlAudioOutput::Open(driver);
    if (!output)
        return false;
    SetOutput(std::move(output));
    return true;
}

void AudioSystem::Add(AudioSource& source)
{
    auto& playing = State().playing;
    if (std::find(playing.begin(), playing.end(), &source) == playing.end())
        playing.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source)
{
    std::erase(State().playing, &source);
}

bool AudioSystem::MixSource(AudioSource& source, std::size_t frameCount, int outputRate, float* mix)
{
    const AudioClip* clip = source._clip.get();
    if (!clip || clip->SampleCount() == 0)
        return false;
    const std::size_t count = clip->SampleCount();
    const double length = static_cast<double>(count);
    // Clip samples per output frame: a 24000 Hz clip on a 48000 Hz output moves by 0.5.
    const double step = static_cast<double>(clip->Frequency()) / outputRate;
    double position = source._position;

    const float gain = !mix || source._mute
        ? 0.0f
        : source._volume * (source._group ? source._group->Gain() : 1.0f) * AudioListener::Volume();
    // An inaudible source skips the sample loop but still moves on, so muting does not delay its
    // end. This branch also covers a null mix, which the loop below would write through.
    if (gain <= 0) {
        position += step * static_cast<double>(frameCount);
        if (source._loop) {
            position = std::fmod(position, length);
        } else if (position >= length) {
            source._position = length;
            return false;
        }
        source._position = position;
        return true;
    }

    const Pan pan = Spatialise(source, AudioListener::Current());
    const float left = gain * pan.left;
    const float right = gain * pan.right;
    for (std::size_t i = 0; i < frameCount; ++i) {
        if (position >= length) {
            if (!source._loop)
                break;
            position = std::fmod(position, length);
        }
        const auto index = static_cast<std::size_t>(position);
        float sample = clip->Sample(index);
        if (const double fraction = position - static_cast<double>(index); fraction > 0) {
            const std::size_t next = index + 1;
            // The last sample blends into the first one when looping, which avoids a jump at the
            // seam, and into silence otherwise.
            const float after = next < count ? clip->Sample(next) : (source._loop ? clip->Sample(0) : 0.0f);
            sample += static_cast<float>((after - sample) * fraction);
        }
        mix[2 * i] += sample * left;
        mix[2 * i + 1] += sample * right;
        position += step;
    }
    if (!source._loop && position >= length) {
        source._position = length;
        return false;
    }
    source._position = source._loop ? std::fmod(position, length) : position;
    return true;
}

void AudioSystem::Render(double seconds)
{
    auto& state = State();
    const int rate = state.output ? std::max(1, state.output->SampleRate()) : SAMPLE_RATE;
    // The fraction left over is kept for the next call. At 44100 Hz a frame of 1/144 s is 306.25
    // samples, so 306 are mixed and 0.25 carried, and every fourth call mixes 307. Negative and
    // non-finite times count as zero.
    const double exact = state.carry + std::max(0.0, std::isfinite(seconds) ? seconds : 0.0) * rate;
    auto frames = static_cast<std::size_t>(exact);
    state.carry = exact - static_cast<double>(frames);
    const auto limit = static_cast<std::size_t>(MAX_RENDER_SECONDS * rate);
    if (frames > limit) {
        frames = limit;
        state.carry = 0;
    }
    if (frames == 0 || (!state.output && state.playing.empty()))
        return;
    // Without an output nobody hears the mix: the sources only advance.
    float* mix = nullptr;
    if (state.output) {
        state.mix.assign(2 * frames, 0.0f);
        mix = state.mix.data();
    }

    // Weak references, because a handler of one ended source may destroy another that is still
    // waiting for its event.
    std::vector<WeakRef<AudioSource>> ended;
    if (!AudioListener::Paused()) {
        // Mixing runs no game code, so the list holds still; the ended sources leave it afterwards.
        for (AudioSource* source : state.playing)
            if (!MixSource(*source, frames, rate, mix))
                ended.emplace_back(source);
        for (auto& source : ended) {
            // The flag is cleared before the events go out, so a handler that calls Play puts its
            // source back on the list.
            source->_playing = false;
            Remove(*source.Get());
        }
    }
    // While the listener is paused the block is still written, as silence.
    if (state.output) {
        for (float& sample : state.mix)
            sample = std::clamp(sample, -1.0f, 1.0f);
        state.output->Write(state.mix.data(), frames);
    }
    for (auto& source : ended)
        if (AudioSource* alive = source.Get())
            alive->_ended.Emit(*alive);
}

} // namespace engine
