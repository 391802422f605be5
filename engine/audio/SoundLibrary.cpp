/*
 * Makes the game's sounds from code and hands them out by name. Each recipe layers tones and noise
 * on a SoundSynth of a given length, and one table ties a name to that length and recipe. Get
 * looks in its cache first, then in the table, and either synthesises the clip at once or returns
 * one that does so when its samples are needed. Later calls for the same name share the same clip.
 * A new sound needs a recipe and a table entry, whose length must cover the recipe's notes.
 */
#include "engine/audio/SoundLibrary.h"

#include "engine/audio/SoundSynth.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace engine {
namespace {

using Wave = Waveform;

std::shared_ptr<const AudioClip> Click(float seconds)
{
    return SoundSynth(seconds)
        .Tone(0, 0.04f, 1800, 1200, Wave::Square, 0.25f, {0.001f, 0.02f, 0.1f, 0.015f})
        .Noise(0, 0.02f, 6000, 2000, 0.3f, {0.0005f, 0.01f, 0.2f, 0.008f})
        .Build("click");
}

// The second tone runs an octave above the first because both ends of its sweep are doubled.
// Opening and closing a window share this recipe with the two pitches swapped: 420 to 880 rises,
// 880 to 420 falls.
std::shared_ptr<const AudioClip> WindowSweep(float seconds, const char* name, float from, float to)
{
    return SoundSynth(seconds)
        .Tone(0, 0.2f, from, to, Wave::Sine, 0.45f, {0.01f, 0.05f, 0.7f, 0.08f})
        .Tone(0, 0.2f, from * 2, to * 2, Wave::Triangle, 0.12f, {0.01f, 0.05f, 0.5f, 0.08f})
        .Noise(0, 0.18f, 1500, 4000, 0.12f, {0.03f, 0.05f, 0.5f, 0.08f})
        .Build(name);
}

// Two quick notes, the second a fourth higher and doubled an octave above. It starts at 0.08 s
// while the first still sounds until 0.12 s, so they overlap, and it ends at 0.48 s of the 0.5 s
// clip.
std::shared_ptr<const AudioClip> Coins(float seconds)
{
    const Envelope ring{0.002f, 0.08f, 0.35f, 0.15f};
    return SoundSynth(seconds)
        .Tone(0, 0.12f, SoundSynth::Note(83), Wave::Square, 0.18f, ring)
        .Tone(0.08f, 0.4f, SoundSynth::Note(88), Wave::Square, 0.18f, ring)
        .Tone(0.08f, 0.4f, SoundSynth::Note(100), Wave::Sine, 0.1f, ring)
        .Build("coins");
}

// A root, the fifth above it and then the octave. The octave enters 0.1 s late but is shorter by
// as much, so the three end together at 0.75 s.
std::shared_ptr<const AudioClip> Feedback(float seconds)
{
    const Envelope bell{0.002f, 0.2f, 0.25f, 0.35f};
    return SoundSynth(seconds)
        .Tone(0, 0.75f, SoundSynth::Note(81), Wave::Sine, 0.4f, bell)
        .Tone(0, 0.75f, SoundSynth::Note(88), Wave::Sine, 0.18f, bell)
        .Tone(0.1f, 0.65f, SoundSynth::Note(93), Wave::Sine, 0.12f, bell)
        .Build("feedback");
}

// Notes one after the other: {start beat, beats, MIDI note}.
struct Step {
    // Counted from the start of the piece, not from the previous note, so rests and overlaps need
    // no entries of their own.
    float beat;
    float beats;
    int note;
};

// Beats are turned into seconds here, so one list of steps can serve several layers and tempos.
// With a beat of 0.14 s, the step {3, 6, 84} starts at 0.42 s and lasts 0.84 s.
void Play(SoundSynth& synth, float beatSeconds, const std::vector<Step>& steps, Wave wave, float level, Envelope envelope, float offsetBeats = 0)
{
    for (const Step& step : steps)
        synth.Tone((step.beat + offsetBeats) * beatSeconds, step.beats * beatSeconds, SoundSynth::Note(step.note), wave, level, envelope);
}

std::shared_ptr<const AudioClip> Victory(float seconds)
{
    SoundSynth synth(seconds);
    const float beat = 0.14f;
    // A rising C major chord whose top note is held. It ends after 9 beats, at 1.26 s, which
    // leaves the rest of the 1.8 s clip for the sound to die away.
    const std::vector<Step> fanfare{{0, 1, 72}, {1, 1, 76}, {2, 1, 79}, {3, 6, 84}};
    Play(synth, beat, fanfare, Wave::Square, 0.16f, {0.005f, 0.05f, 0.6f, 0.2f});
    // The same notes again in a softer wave, layered over the square one for body.
    Play(synth, beat, fanfare, Wave::Triangle, 0.25f, {0.005f, 0.05f, 0.7f, 0.25f});
    // The low note enters together with the held one and lasts as long.
    synth.Tone(3 * beat, 6 * beat, SoundSynth::Note(60), Wave::Triangle, 0.3f, {0.01f, 0.1f, 0.6f, 0.3f});
    return synth.Build("victory");
}

std::shared_ptr<const AudioClip> Defeat(float seconds)
{
    SoundSynth synth(seconds);
    const float beat = 0.3f;
    // Four notes falling by a semitone each, the last held for three beats. They end at 6 * 0.3 =
    // 1.8 s, just inside the 1.9 s clip.
    const std::vector<Step> fall{{0, 1, 67}, {1, 1, 66}, {2, 1, 65}, {3, 3, 64}};
    Play(synth, beat, fall, Wave::Triangle, 0.35f, {0.01f, 0.1f, 0.6f, 0.2f});
    Play(synth, beat, fall, Wave::Saw, 0.06f, {0.01f, 0.1f, 0.5f, 0.2f});
    // Two octaves below the last note of the fall, and starting with it.
    synth.Tone(3 * beat, 3 * beat, SoundSynth::Note(40), Wave::Triangle, 0.3f, {0.02f, 0.2f, 0.6f, 0.4f});
    return synth.Build("defeat");
}

// A long burst of noise sweeping down from 3000 to 150 carries the blast, while a shorter tone
// falling from 90 to 35 Hz gives the thump at its start.
std::shared_ptr<const AudioClip> Explosion(float seconds)
{
    return SoundSynth(seconds)
        .Noise(0, 1.3f, 3000, 150, 0.9f, {0.002f, 0.25f, 0.35f, 0.8f})
        .Tone(0, 0.6f, 90, 35, Wave::Sine, 0.7f, {0.002f, 0.15f, 0.4f, 0.35f})
        .Build("explosion");
}

// The battle's sounds: a rifle's crack, boots on the ground (a loop) and a body falling.
std::shared_ptr<const AudioClip> Shot(float seconds)
{
    return SoundSynth(seconds)
        .Noise(0, 0.18f, 5000, 800, 0.8f, {0.0005f, 0.03f, 0.25f, 0.12f})
        .Tone(0, 0.08f, 220, 60, Wave::Square, 0.3f, {0.0005f, 0.02f, 0.3f, 0.05f})
        .Build("shot");
}

std::shared_ptr<const AudioClip> Footsteps(float seconds)
{
    SoundSynth synth(seconds, SoundSynth::Seam::Wrap);
    // Steps fall at 0, 0.15, 0.3 and 0.45 s. The clip is 0.6 s long, so the gap across the loop's
    // seam is also 0.15 s and the rhythm stays even; a change to the spacing or the count needs a
    // matching length.
    for (int step = 0; step < 4; ++step)
        synth.Noise(0.15f * float(step), 0.06f, 900, 300, 0.35f, {0.001f, 0.02f, 0.2f, 0.03f});
    return synth.Build("footsteps");
}

std::shared_ptr<const AudioClip> Fall(float seconds)
{
    return SoundSynth(seconds)
        .Noise(0, 0.35f, 600, 120, 0.6f, {0.002f, 0.08f, 0.3f, 0.2f})
        .Tone(0, 0.25f, 110, 50, Wave::Sine, 0.5f, {0.002f, 0.05f, 0.3f, 0.15f})
        .Build("fall");
}

std::shared_ptr<const AudioClip> Ambience(float seconds)
{
    SoundSynth synth(seconds, SoundSynth::Seam::Wrap);
    // The noise bed fills the whole clip, so it has no gap where the loop starts over.
    synth.Noise(0, seconds, 350, 350, 0.35f, {0, 0, 1, 0}).Swell(3, 0.35f);
    // Birds: quick upward chirps here and there; the wrap carries late ones round to the start.
    const std::array<float, 7> chirps{0.8f, 1.0f, 3.9f, 6.2f, 6.35f, 9.1f, 11.9f};
    for (std::size_t i = 0; i < chirps.size(); ++i) {
        // The pitch cycles through 2600, 3000 and 3400 Hz so that neighbouring chirps differ, and
        // each rises by 35 percent, from 2600 to 3510 for example.
        const float pitch = 2600.0f + 400.0f * static_cast<float>(i % 3);
        synth.Tone(chirps[i], 0.09f, pitch, pitch * 1.35f, Wave::Sine, 0.08f, {0.01f, 0.03f, 0.6f, 0.04f});
    }
    return synth.Build("ambience");
}

// Eight bars at 112 beats a minute in C major: C, A minor, F, G, twice, with a bass on every beat,
// broken chords in eighths and a tune on top.
constexpr float MUSIC_BEAT = 60.0f / 112.0f;
// Used both for the notes and for the clip's length in the table, so the two agree: 32 beats of
// 60/112 s are about 17.14 s.
constexpr int MUSIC_BARS = 8;

std::shared_ptr<const AudioClip> Music(float seconds)
{
    const float beat = MUSIC_BEAT;
    const int bars = MUSIC_BARS;
    SoundSynth synth(seconds, SoundSynth::Seam::Wrap);
    // Chords and roots are indexed by the same bar number modulo 4, so their entries must stay in
    // the same order.
    const std::array<std::array<int, 3>, 4> chords{{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    const std::array<int, 4> roots{36, 33, 41, 43};
    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = chords[static_cast<std::size_t>(bar % 4)];
        for (int b = 0; b < 4; ++b)
            synth.Tone((bar * 4 + b) * beat, beat * 0.9f, SoundSynth::Note(roots[static_cast<std::size_t>(bar % 4)]), Wave::Triangle,
                       0.3f, {0.01f, 0.1f, 0.7f, 0.1f});
        // Three chord notes spread over eight eighths give the pattern 0 1 2 0 1 2 0 1, which
        // starts afresh in each bar. Adding 12 lifts them an octave, clear of the bass.
        for (int e = 0; e < 8; ++e)
            synth.Tone((bar * 4 + e * 0.5f) * beat, beat * 0.45f, SoundSynth::Note(chord[static_cast<std::size_t>(e % 3)] + 12),
                       Wave::Square, 0.045f, {0.005f, 0.08f, 0.4f, 0.08f});
    }
    // Beats count through the whole piece, four to a bar, without gaps. The last note starts at 28
    // and lasts 4, ending on beat 32 where the loop begins again, so this list has to change along
    // with the number of bars.
    const std::vector<Step> tune{{0, 1.5f, 76},  {1.5f, 0.5f, 74}, {2, 2, 72},  {4, 1, 72},  {5, 1, 76}, {6, 2, 81},
                                 {8, 1.5f, 77},  {9.5f, 0.5f, 76}, {10, 2, 74}, {12, 1, 74}, {13, 1, 71}, {14, 2, 67},
                                 {16, 1.5f, 76}, {17.5f, 0.5f, 77}, {18, 2, 79}, {20, 1, 81}, {21, 1, 79}, {22, 2, 76},
                                 {24, 1.5f, 77}, {25.5f, 0.5f, 76}, {26, 2, 74}, {28, 4, 72}};
    Play(synth, beat, tune, Wave::Triangle, 0.22f, {0.01f, 0.1f, 0.6f, 0.15f});
    return synth.Build("music");
}

// Eight bars at 144 beats a minute in A minor: a driving bass in eighths, drums, stabs.
constexpr float BATTLE_BEAT = 60.0f / 144.0f;
// 32 beats of 60/144 s make a loop of about 13.33 s, again shared with the table.
constexpr int BATTLE_BARS = 8;

std::shared_ptr<const AudioClip> MusicBattle(float seconds)
{
    const float beat = BATTLE_BEAT;
    const int bars = BATTLE_BARS;
    SoundSynth synth(seconds, SoundSynth::Seam::Wrap);
    const std::array<int, 4> roots{33, 33, 29, 31};
    const std::array<std::array<int, 3>, 4> chords{{{57, 60, 64}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    for (int bar = 0; bar < bars; ++bar) {
        const auto slot = static_cast<std::size_t>(bar % 4);
        // Eighths 3 and 7 of a bar jump up an octave, which pushes towards the beat that follows.
        for (int e = 0; e < 8; ++e)
            synth.Tone((bar * 4 + e * 0.5f) * beat, beat * 0.4f, SoundSynth::Note(roots[slot] + (e % 4 == 3 ? 12 : 0)), Wave::Saw,
                       0.12f, {0.003f, 0.05f, 0.5f, 0.05f});
        for (int b = 0; b < 4; ++b) {
            const float at = (bar * 4 + b) * beat;
            // Beats 0 and 2 get a drum made of a tone dropping from 150 to 45 Hz, beats 1 and 3 a
            // burst of noise.
            if (b % 2 == 0)
                synth.Tone(at, 0.18f, 150, 45, Wave::Sine, 0.6f, {0.001f, 0.06f, 0.3f, 0.08f});
            else
                synth.Noise(at, 0.14f, 5000, 2500, 0.35f, {0.001f, 0.04f, 0.3f, 0.06f});
            // A short, high tick halfway between beats.
            synth.Noise(at + beat * 0.5f, 0.04f, 9000, 9000, 0.08f, {0.001f, 0.01f, 0.3f, 0.02f});
        }
        // The whole chord sounds at once, one and a half beats into the bar, off the beat; in the
        // first bar that is 0.625 s.
        for (int note : chords[slot])
            synth.Tone((bar * 4 + 1.5f) * beat, beat * 0.4f, SoundSynth::Note(note), Wave::Square, 0.05f, {0.003f, 0.05f, 0.5f, 0.05f});
    }
    return synth.Build("musicBattle");
}

// A sound's length is known before it is made, so that a clip can wait to be synthesised.
struct Maker {
    // Get hands this value to the recipe and also derives the sample count of a deferred clip from
    // it, so both describe the same length.
    float seconds;
    std::function<std::shared_ptr<const AudioClip>(float seconds)> make;
};

const std::map<std::string, Maker, std::less<>>& Makers()
{
    // The keys are the public names and match the names the recipes give their clips. The
    // transparent comparison allows lookups by string_view without building a string.
    static const std::map<std::string, Maker, std::less<>> makers{
        {"click", {0.06f, Click}},
        {"windowOpen", {0.25f, [](float seconds) { return WindowSweep(seconds, "windowOpen", 420, 880); }}},
        {"windowClose", {0.25f, [](float seconds) { return WindowSweep(seconds, "windowClose", 880, 420); }}},
        {"coins", {0.5f, Coins}},
        {"feedback", {0.8f, Feedback}},
        {"victory", {1.8f, Victory}},
        {"defeat", {1.9f, Defeat}},
        {"explosion", {1.4f, Explosion}},
        {"shot", {0.2f, Shot}},
        {"footsteps", {0.6f, Footsteps}},
        {"fall", {0.4f, Fall}},
        {"ambience", {12, Ambience}},
        {"music", {MUSIC_BEAT * 4 * MUSIC_BARS, Music}},
        {"musicBattle", {BATTLE_BEAT * 4 * BATTLE_BARS, MusicBattle}},
    };
    return makers;
}

} // namespace

std::shared_ptr<const AudioClip> SoundLibrary::Get(std::string_view name)
{
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> made;
    // Remembers the names already reported, so a sound asked for again and again warns once.
    static std::set<std::string, std::less<>> unknown;
    if (auto it = made.find(name); it != made.end())
        return it->second;
    const auto& makers = Makers();
    auto maker = makers.find(name);
    if (maker == makers.end()) {
        if (unknown.emplace(name).second)
            Log::Warning(fmt::format("no sound named \"{}\"", name));
        return nullptr;
    }
    // Without a sound output nothing is ever mixed: the samples wait until something reads them.
    // With one, a first play must start on time, so they are made now.
    const Maker& recipe = maker->second;
    // The deferred clip gets its name, rate and sample count now and keeps a copy of the recipe to
    // run later.
    std::shared_ptr<const AudioClip> clip = AudioSystem::Output()
        ? recipe.make(recipe.seconds)
        : std::make_shared<const AudioClip>(std::string(name), AudioSystem::SAMPLE_RATE,
                                            SoundSynth::SampleCount(recipe.seconds, AudioSystem::SAMPLE_RATE),
                                            [recipe] { return recipe.make(recipe.seconds); });
    made.emplace(std::string(name), clip);
    return clip;
}

const std::vector<std::string_view>& SoundLibrary::Names()
{
    // The views point at the keys of a static map that is not changed after it is built, so they
    // stay valid. They come in the map's alphabetical order.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const auto& entry : Makers())
            list.push_back(entry.first);
        return list;
    }();
    return names;
}

} // namespace engine
