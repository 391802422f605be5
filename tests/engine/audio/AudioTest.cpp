/*
 * Plays clips of known level through sources, mixer groups and a listener, then reads the mixed
 * samples back from an output in memory. Stepping the runtime by a fixed delta advances the
 * sources and writes the matching number of sample frames, so gains, positions and end events can
 * be worked out by hand. Other tests run with no output, with SDL's dummy driver, or on the mixer
 * and the built-in sounds alone.
 */
#include "../scene/SceneTestSupport.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MemoryAudioOutput.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioMixer;
using engine::AudioSource;
using engine::AudioSystem;
using engine::GameObject;
using engine::LogLevel;
using engine::MemoryAudioOutput;
using engine::Object;

// One second of a constant level at 1000 samples a second, so that the mix shows gains directly.
// Clips keep 16 bits: levels like halves and quarters are kept exactly, others to 1/65536.
std::shared_ptr<const AudioClip> Level(float value, float seconds = 1)
{
    // The product is the sample count: 0.3 seconds give 300 samples.
    return std::make_shared<AudioClip>("level", 1000, std::vector<float>(static_cast<std::size_t>(seconds * 1000), value));
}

// Puts an output in memory under the audio system for each test. The system owns it; the fixture
// keeps a plain pointer to read the samples.
class AudioTest : public enginetest::RuntimeTest {
protected:
    AudioTest()
    {
        // The pointer is taken before the move and is good only until another output is set.
        auto memory = std::make_unique<MemoryAudioOutput>(1000);
        output = memory.get();
        AudioSystem::SetOutput(std::move(memory));
    }
    // Runs before the base class is torn down, so the output is gone before the runtime is.
    ~AudioTest() override { AudioSystem::SetOutput(nullptr); }

    AudioSource& Source(const std::string& name, std::shared_ptr<const AudioClip> clip)
    {
        auto& source = GameObject::Create(name).AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }
    // The left and right samples of the last frame written.
    std::pair<float, float> Last() const
    {
        // Samples are interleaved, left then right. At least one frame must have been written,
        // otherwise the index below would wrap round.
        const auto& samples = output->Samples();
        return {samples[samples.size() - 2], samples.back()};
    }

    MemoryAudioOutput* output = nullptr;
};

TEST(AudioMixer, LevelsInDecibelsReachTheGroupsAndTheirChildren)
{
    testing_support::CapturedLog log;
    AudioMixer mixer("Master");
    auto music = mixer.AddGroup("Music");
    auto battle = mixer.AddGroup("Battle", music);
    mixer.ExposeVolume("musicVol", music);
    struct Case {
        float set;
        float read;
        float gain;
    };
    // Each case gives the level set, the level read back and the resulting gain. Minus 8 dB is
    // 10^(-8/20), about 0.398. Values are held between -80 and 20, so 40 reads as 20 with a gain
    // of 10. At the floor the gain is exactly 0, while -79.9 still has its true small gain.
    for (const Case& c : {Case{0, 0, 1}, Case{-8, -8, 0.3981072f}, Case{-80, -80, 0}, Case{-200, -80, 0}, Case{40, 20, 10},
                          Case{-79.9f, -79.9f, 1.0116e-4f}}) {
        SCOPED_TRACE(c.set);
        EXPECT_TRUE(mixer.SetFloat("musicVol", c.set));
        EXPECT_FLOAT_EQ(*mixer.GetFloat("musicVol"), c.read);
        // The tolerance is relative to the gain, so the silent cases must match exactly.
        EXPECT_NEAR(music->Gain(), c.gain, c.gain * 1e-3);
    }
    mixer.SetFloat("musicVol", -6);
    battle->SetVolumeDb(-6);
    mixer.Master()->SetVolumeDb(-6);
    // The group, its parent and the master each take 6 dB off, and decibels add up along the
    // chain: -18 dB, a gain of about 0.126.
    EXPECT_NEAR(battle->Gain(), std::pow(10.0f, -18.0f / 20.0f), 1e-5);
    EXPECT_EQ(mixer.FindGroup("Battle"), battle);

    EXPECT_FALSE(mixer.SetFloat("soundVol", 0));
    EXPECT_TRUE(log.Contains("no parameter \"soundVol\""));
    EXPECT_FALSE(mixer.GetFloat("soundVol"));
    // Clearing puts the parameter back from -6 to the group's original 0 dB.
    EXPECT_TRUE(mixer.ClearFloat("musicVol"));
    EXPECT_FLOAT_EQ(*mixer.GetFloat("musicVol"), 0);
}

TEST_F(AudioTest, SourcesMixThroughTheirGroupsAndMinus80IsSilence)
{
    auto mixer = std::make_shared<AudioMixer>();
    auto effects = mixer->AddGroup("SFX");
    auto music = mixer->AddGroup("Music");
    mixer->ExposeVolume("soundVol", effects);
    mixer->ExposeVolume("musicVol", music);
    AudioSource& click = Source("Click", Level(0.5f));
    AudioSource& track = Source("Track", Level(0.25f));
    click.SetOutputAudioMixerGroup(effects);
    track.SetOutputAudioMixerGroup(music);
    click.Play();
    track.Play();

    mixer->SetFloat("musicVol", -8);
    Frames(1, 0.1);
    // A tenth of a second at 1000 samples a second.
    EXPECT_EQ(output->FrameCount(), 100u);
    // The effects group is still at 0 dB, so the click passes whole and the track is scaled: 0.5 +
    // 0.0995.
    EXPECT_NEAR(Last().first, 0.5f + 0.25f * 0.3981072f, 1e-5);
    EXPECT_FLOAT_EQ(Last().first, Last().second);

    mixer->SetFloat("soundVol", AudioMixer::SILENT_DB);
    mixer->SetFloat("musicVol", AudioMixer::SILENT_DB);
    Frames(1, 0.1);
    EXPECT_EQ(Last().first, 0.0f);
    // Silent sources still advance: they end at the same moment as audible ones.
    EXPECT_NEAR(click.Time(), 0.2f, 1e-4);

    mixer->SetFloat("soundVol", 0);
    // The music stays silent from above, so the click is heard alone: its level of 0.5 times a
    // volume of 0.5.
    click.SetVolume(0.5f);
    Frames(1, 0.1);
    EXPECT_NEAR(Last().first, 0.25f, 1e-5);
    click.SetMute(true);
    Frames(1, 0.1);
    EXPECT_EQ(Last().first, 0.0f);
}

TEST_F(AudioTest, PlayRestartsEndingIsRaisedOnceAndStopOrLoopNeverEnd)
{
    AudioSource& effect = Source("Effect", Level(0.5f, 0.3f));
    AudioSource& ambience = Source("Loop", Level(0.1f, 0.3f));
    ambience.SetLoop(true);
    int ended = 0;
    // Subscribed before the counting handler, so the count shows that an exception from one
    // handler is logged and does not keep the next from being called.
    auto throwing = effect.Ended().Subscribe([](AudioSource&) { throw std::runtime_error("handler failed"); });
    auto counting = effect.Ended().Subscribe([&](AudioSource& source) {
        ++ended;
        // The source must already have stopped when the event is raised, so that a handler sees
        // the final state.
        EXPECT_FALSE(source.IsPlaying());
    });
    auto ambienceEnded = ambience.Ended().Subscribe([&](AudioSource&) { ADD_FAILURE() << "a loop does not end"; });
    effect.Play();
    ambience.Play();
    Frames(2, 0.1);
    // Restarts at 0.2 s of a 0.3 s clip. Without the rewind the effect would end in the next
    // frame; with it, the end comes in the third frame from here.
    effect.Play();
    EXPECT_EQ(effect.Time(), 0.0f);
    Frames(2, 0.1);
    EXPECT_TRUE(effect.IsPlaying());
    Frames(1, 0.1);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(log.Contains("handler failed"));
    Frames(3, 0.1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(ambience.IsPlaying());
    // Eight frames make 0.8 s, which is two full rounds of 0.3 s and 0.2 s into the third.
    EXPECT_NEAR(ambience.Time(), 0.2f, 1e-4);

    effect.Play();
    effect.Stop();
    // Longer than the whole clip, so an end event wrongly left over after Stop would show up here.
    Frames(5, 0.1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(AudioSystem::PlayingCount(), 1u);
}

TEST_F(AudioTest, WithoutAnOutputSourcesStillAdvanceEndAndLoopInTime)
{
    // Gives up the fixture's output, so its pointer and Last() must not be used until a new one is
    // set.
    AudioSystem::SetOutput(nullptr);
    AudioSource& effect = Source("Effect", Level(0.5f, 0.3f));
    AudioSource& ambience = Source("Loop", Level(0.1f, 0.3f));
    ambience.SetLoop(true);
    int ended = 0;
    auto counting = effect.Ended().Subscribe([&](AudioSource&) { ++ended; });
    effect.Play();
    ambience.Play();
    Frames(2, 0.1);
    EXPECT_NEAR(effect.Time(), 0.2f, 1e-4);
    EXPECT_TRUE(effect.IsPlaying());
    Frames(1, 0.1);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(ended, 1);
    Frames(2, 0.1);
    EXPECT_TRUE(ambience.IsPlaying());
    // Five frames, 0.5 s, wrap once round the 0.3 s loop.
    EXPECT_NEAR(ambience.Time(), 0.2f, 1e-4);
}

TEST_F(AudioTest, AWaitingClipPlaysInTimeUnmadeAndIsMadeOnceWhenFirstMixed)
{
    AudioSystem::SetOutput(nullptr);
    int made = 0;
    // The rate and the sample count are stated up front, so the length is known without calling
    // the recipe.
    auto clip = std::make_shared<AudioClip>("later", 1000, 300, [&] {
        ++made;
        return Level(0.5f, 0.3f);
    });
    EXPECT_NEAR(clip->Length(), 0.3f, 1e-6);
    AudioSource& source = Source("Later", clip);
    // The four frames of this test outlast the clip, so it has to loop to be still sounding at the
    // end.
    source.SetLoop(true);
    source.Play();
    Frames(2, 0.1);
    EXPECT_NEAR(source.Time(), 0.2f, 1e-4);
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(clip->Synthesised());

    auto memory = std::make_unique<MemoryAudioOutput>(1000);
    output = memory.get();
    AudioSystem::SetOutput(std::move(memory));
    Frames(2, 0.1);
    // One call, although the clip was mixed in two frames.
    EXPECT_EQ(made, 1);
    EXPECT_NEAR(Last().first, 0.5f, 1e-3);

    // A recipe that falls short of the length it promised: logged, the rest silent.
    testing_support::CapturedLog log;
    auto shortClip = std::make_shared<AudioClip>("short", 1000, 300, [] { return Level(0.5f, 0.1f); });
    // Asking for the samples makes the clip at once, with no source or mix involved.
    const auto samples = shortClip->Samples();
    ASSERT_EQ(samples.size(), 300u);
    EXPECT_NEAR(samples[50], 0.5f, 1e-3);
    EXPECT_EQ(samples[200], 0.0f);
    EXPECT_TRUE(log.Contains("sound \"short\" was made 100 samples long instead of 300"));
}

TEST_F(AudioTest, DeactivationStopsAndPlayOnAwakeStartsAgain)
{
    AudioSource& victory = Source("Fanfare", Level(0.5f));
    victory.SetPlayOnAwake(true);
    GameObject& window = victory.GetGameObject();
    // Going inactive and active again is what triggers the play on awake, as the flag was set
    // after the component was added.
    window.SetActive(false);
    window.SetActive(true);
    EXPECT_TRUE(victory.IsPlaying());
    Frames(1, 0.1);
    window.SetActive(false);
    EXPECT_FALSE(victory.IsPlaying());
    victory.Play();
    EXPECT_FALSE(victory.IsPlaying());
    EXPECT_TRUE(log.Contains("not active and enabled"));
    window.SetActive(true);
    // The fanfare had played 0.1 s before; it begins anew and does not resume.
    EXPECT_EQ(victory.Time(), 0.0f);

    Object::Destroy(window);
    // Destruction is carried out with the frame, so one has to pass before the count is read.
    Frames(1, 0.1);
    EXPECT_EQ(AudioSystem::PlayingCount(), 0u);
}

TEST_F(AudioTest, SpatialSourcesFadeWithDistanceAndPanToTheirSide)
{
    GameObject& camera = GameObject::Create("Camera");
    camera.AddComponent<AudioListener>();
    AudioSource& explosion = Source("Blast", Level(0.75f));
    explosion.SetSpatialBlend(1);
    explosion.SetMinDistance(2);
    explosion.GetTransform().SetPosition({8, 0, 0});
    explosion.Play();
    Frames(1, 0.1);
    // Past the minimum distance the level falls as minimum over distance: 0.75 * 2 / 8 is 0.1875.
    // A source straight to the right leaves nothing on the left.
    EXPECT_NEAR(Last().second, 0.75f * 2 / 8, 1e-5);
    EXPECT_EQ(Last().first, 0.0f);

    // Turned round, the listener hears it on the other side.
    camera.GetTransform().SetEulerAngles({0, 180, 0});
    // One unit away is inside the minimum distance of 2, so there is no fading, and a source
    // straight behind reaches both sides at full level.
    explosion.GetTransform().SetPosition({0, 0, 1});
    Frames(1, 0.1);
    EXPECT_NEAR(Last().first, 0.75f, 1e-5);
    EXPECT_NEAR(Last().second, 0.75f, 1e-5);
    // Still on the world's positive x side, but now to the left of the turned listener: 0.75 * 2 /
    // 4 is 0.375.
    explosion.GetTransform().SetPosition({4, 0, 0});
    Frames(1, 0.1);
    EXPECT_NEAR(Last().first, 0.375f, 1e-5);
    EXPECT_EQ(Last().second, 0.0f);
}

TEST_F(AudioTest, TheDummyDriverTakesTheMixAtTheFrameRate)
{
    // The dummy driver needs no sound hardware, so the test can run on a machine without any.
    auto sdl = engine::SdlAudioOutput::Open(engine::AudioDriver::Dummy);
    ASSERT_TRUE(sdl) << "SDL's dummy audio driver did not open";
    EXPECT_EQ(sdl->DriverName(), "dummy");
    engine::SdlAudioOutput* device = sdl.get();
    AudioSystem::SetOutput(std::move(sdl));
    AudioSource& music = Source("Song", engine::SoundLibrary::Get("music"));
    music.SetLoop(true);
    music.Play();
    Frames(3, 1.0 / 60);
    // The lead-in silence and three frames of sound; the device takes them at real time.
    EXPECT_GT(device->QueuedFrames(), 0u);
    // At 48000 a second the lead-in of 0.05 s is 2400 frames and each sixtieth is 800, 4800 in
    // all. This is an upper bound, because the device may already have taken some.
    EXPECT_LE(device->QueuedFrames(), static_cast<std::size_t>(0.05 * 48000 + 3 * 800));
    EXPECT_NEAR(music.Time(), 3.0f / 60, 1e-3);
}

TEST(SoundLibrary, EverySoundIsMadeOnceAndTheLoopsHaveNoSeam)
{
    testing_support::CapturedLog log;
    for (std::string_view name : engine::SoundLibrary::Names()) {
        SCOPED_TRACE(name);
        auto clip = engine::SoundLibrary::Get(name);
        ASSERT_TRUE(clip);
        // Compares the shared pointers, so a second copy with equal samples would fail.
        EXPECT_EQ(engine::SoundLibrary::Get(name), clip);
        const auto& samples = clip->Samples();
        float peak = 0;
        for (float s : samples)
            peak = std::max(peak, std::fabs(s));
        // The bounds rule out a sound that is nearly silent or goes beyond full scale.
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 1.0f);
        const bool loop = name == "ambience" || name.starts_with("music");
        if (loop) {
            EXPECT_GT(clip->Length(), 8.0f);
            // A loop jumps from its last sample to its first, and a large step there would be
            // heard as a click.
            EXPECT_LT(std::fabs(samples.back() - samples.front()), 0.1f);
        } else {
            EXPECT_LT(clip->Length(), 2.0f);
        }
    }
    EXPECT_EQ(engine::SoundLibrary::Names().size(), 14u);
    EXPECT_FALSE(engine::SoundLibrary::Get("trumpet"));
    // Asked for twice on purpose: an unknown name warns only the first time.
    EXPECT_FALSE(engine::SoundLibrary::Get("trumpet"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    // Every sound made as long as its recipe promised.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace
