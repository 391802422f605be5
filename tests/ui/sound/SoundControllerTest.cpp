/*
 * Checks which sources play and at what level as user settings, models and direct calls reach the
 * sound controller. A test applies a user first and then calls Build(), so the controller starts
 * with settings in place; later models change it live. Sounds, ambience and music are played
 * through objects that find the controller by themselves. Results are read from the audio sources
 * below the controller and from its mixer.
 */
#include "ui/sound/SoundController.h"

#include <gtest/gtest.h>

#include "ui/UiTest.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "ui/UiController.h"
#include "ui/sound/AmbientSound.h"
#include "ui/sound/MusicTrack.h"
#include "ui/sound/Sound.h"
#include "ui/sound/SoundControllerBuilder.h"

namespace {

using scene::sound::AmbientSound;
using scene::sound::MusicTrack;
using scene::sound::Sound;
using scene::sound::SoundChannel;
using scene::sound::SoundController;

class SoundControllerTest : public uitest::UiTest {
protected:
    // The UI root and the sound controller, started.
    void Build()
    {
        // The UI root is created before the controller, and one frame then lets both start.
        engine::GameObject::Create("UI").AddComponent<scene::ui::UiController>();
        controller = &scene::sound::BuildSoundController();
        Frames(1);
    }

    bool Playing(const std::string& path) const
    {
        auto* found = controller->GetTransform().Find(path);
        // A missing source is reported as a failure of its own. Otherwise a mistyped path would
        // return false and satisfy an EXPECT_FALSE.
        EXPECT_NE(found, nullptr) << path;
        return found && found->GetGameObject().GetComponent<engine::AudioSource>()->IsPlaying();
    }

    float Level(SoundChannel channel) const
    {
        // 123 is a level no test expects, so a parameter the mixer does not know fails the
        // comparison.
        return controller->master->GetFloat(SoundController::channelToString().at(channel)).value_or(123);
    }

    SoundController* controller = nullptr;
};

TEST_F(SoundControllerTest, TheSoundSettingSilencesEffectsAndAmbienceUntilItIsSwitchedOn)
{
    // The first setting is for sound, which covers effects and ambience, the second for music.
    ApplyUser(1, Settings(false, true));
    Build();
    Sound::BUTTON.Play();
    EXPECT_FALSE(Playing("Effects/buttonClick"));
    EXPECT_FALSE(Playing("Ambience/default"));
    EXPECT_TRUE(Playing("Music/default"));
    // A channel that is switched off sits at -80; switched on, effects and ambience are at 0 and
    // music at -8.
    EXPECT_EQ(Level(SoundChannel::SFX), -80);
    EXPECT_EQ(Level(SoundChannel::AMBIENCE), -80);
    EXPECT_EQ(Level(SoundChannel::MUSIC), -8) << "music plays below the effects";

    // The ambience starts from the changed setting alone, without a new Play().
    ApplyUser(2, Settings(true, true));
    EXPECT_TRUE(Playing("Ambience/default"));
    EXPECT_EQ(Level(SoundChannel::SFX), 0);
    EXPECT_EQ(Level(SoundChannel::AMBIENCE), 0);
    Sound::BUTTON.Play();
    EXPECT_TRUE(Playing("Effects/buttonClick"));

    ApplyUser(3, Settings(true, false));
    EXPECT_FALSE(Playing("Music/default"));
    EXPECT_EQ(Level(SoundChannel::MUSIC), -80);
    // With music off, even a direct request must not start a track.
    MusicTrack::BATTLE.Play();
    EXPECT_FALSE(Playing("Music/battle")) << "no music while the setting is off";
}

TEST_F(SoundControllerTest, OneLoopAndOneTrackPlayAtATime)
{
    ApplyUser(1, Settings(true, true));
    Build();
    // Starting a track stops the one before it, and CurrentMusic() follows to the new one.
    MusicTrack::BATTLE.Play();
    EXPECT_TRUE(Playing("Music/battle"));
    EXPECT_FALSE(Playing("Music/default"));
    EXPECT_EQ(controller->CurrentMusic()->GetGameObject().Name(), "battle");

    // Switching the music off stops the battle track too, though the scene's music source is the
    // default one.
    ApplyUser(2, Settings(true, false));
    EXPECT_FALSE(Playing("Music/battle"));
    // Switching music back on starts the default track, not the battle track that was stopped.
    ApplyUser(3, Settings(true, true));
    EXPECT_TRUE(Playing("Music/default"));
    SoundController::StopMusic();
    EXPECT_FALSE(Playing("Music/default"));
}

TEST_F(SoundControllerTest, CoinsAndMessagesSoundOnlyWhenTheyChangeAfterTheFirstModel)
{
    // The first user only sets the counts to compare with: 100 coins and 2 unread messages.
    ApplyUser(1, {{"settings", {{"sound", true}}}, {"coin", 100}, {"numUnreadMessages", 2}});
    Build();
    EXPECT_FALSE(Playing("Effects/coinsSpent"));
    EXPECT_FALSE(Playing("Effects/newMessage"));

    ApplyUser(2, {{"settings", {{"sound", true}}}, {"coin", 120}, {"numUnreadMessages", 1}});
    EXPECT_FALSE(Playing("Effects/coinsSpent")) << "more coins";
    EXPECT_FALSE(Playing("Effects/newMessage")) << "fewer messages";
    // Compared with the model just before, not with the first: coins fall from 120 to 90 and
    // messages rise from 1 to 3.
    ApplyUser(3, {{"settings", {{"sound", true}}}, {"coin", 90}, {"numUnreadMessages", 3}});
    EXPECT_TRUE(Playing("Effects/coinsSpent"));
    EXPECT_TRUE(Playing("Effects/newMessage"));
    // The message sound has to run out first, or the group checks below would still hear the
    // user's.
    Frames(30);
    EXPECT_FALSE(Playing("Effects/newMessage"));

    // The group's unread count is kept apart from the user's: 4 is more than the user's 3 and
    // still silent.
    ApplyGroup(1, {{"groupID", 77}, {"numUnreadMessages", 4}});
    EXPECT_FALSE(Playing("Effects/newMessage")) << "the first group model only sets the count";
    ApplyGroup(2, {{"groupID", 77}, {"numUnreadMessages", 5}});
    EXPECT_TRUE(Playing("Effects/newMessage"));
}

TEST_F(SoundControllerTest, ChannelLevelsCanBeReadBackAndPutBack)
{
    ApplyUser(1, Settings(true, true));
    Build();
    // Starts at a value that is no level in use, so reading -8 afterwards proves that the call
    // wrote the old level into it.
    float before = 99;
    SoundController::SetChannelVolume(SoundChannel::MUSIC, -30, before);
    EXPECT_EQ(before, -8);
    EXPECT_EQ(Level(SoundChannel::MUSIC), -30);
    // The form without the third argument sets the level and reports nothing back.
    SoundController::SetChannelVolume(SoundChannel::MUSIC, before);
    EXPECT_EQ(Level(SoundChannel::MUSIC), -8);

    SoundController::Move({3, 4, 5});
    EXPECT_EQ(controller->GetTransform().Position(), (engine::Vector3{3, 4, 5}));
}

TEST_F(SoundControllerTest, ANameWithoutASourceIsLoggedAndSkipped)
{
    ApplyUser(1, Settings(true, true));
    Build();
    Sound("whistle").Play();
    AmbientSound("rain").Play();
    EXPECT_TRUE(log.Contains("no effect source \"whistle\"; the sound is skipped"));
    EXPECT_TRUE(log.Contains("no ambience source \"rain\"; the sound is skipped"));
    // A skipped name must not disturb the controller, so a known sound still plays afterwards.
    Sound::BUTTON.Play();
    EXPECT_TRUE(Playing("Effects/buttonClick"));
}

TEST_F(SoundControllerTest, WithoutAControllerEveryCallDoesNothing)
{
    // Build() is left out on purpose, so each of these static calls and Play() calls meets a
    // missing controller.
    ApplyUser(1, Settings(true, true));
    Sound::BUTTON.Play();
    AmbientSound::DEFAULT.Play();
    MusicTrack::DEFAULT.Play();
    SoundController::StopMusic();
    SoundController::Move({1, 2, 3});
    float before = 42;
    SoundController::SetChannelVolume(SoundChannel::SFX, -10, before);
    // The variable for the old level keeps its 42, so callers must give it a sensible value
    // beforehand.
    EXPECT_EQ(before, 42);
    EXPECT_EQ(SoundController::Instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

} // namespace
