/*
 * Turns requests for named sounds into playing audio sources and mirrors the player's settings
 * onto the mixer channels. The static calls reach the controller through one stored weak reference
 * and do nothing while it is empty. Start builds the name lookups, subscribes to the UI's
 * readiness and stores the reference before it asks for the default loops. Effects go through
 * PlayEffect, while ambience and music share SwitchLoop, each with its own current source. Model
 * changes are compared with the last seen counts to decide whether a sound is due.
 */
#include "ui/sound/SoundController.h"

#include <fmt/format.h>

#include "base/Debug.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "models/Group.h"
#include "models/Settings.h"
#include "models/User.h"
#include "ui/UiController.h"
#include "ui/sound/AmbientSound.h"
#include "ui/sound/MusicTrack.h"
#include "ui/sound/Sound.h"

namespace scene::sound {
namespace {

using vorlApp::core::Debug;
using vorlApp::models::types::Settings;

// A function-local static is built on first use, so the order of static initialisation across
// source files does not matter.
engine::WeakRef<SoundController>& TheInstance()
{
    static engine::WeakRef<SoundController> instance;
    return instance;
}

// Accepts a reference whose source is unset or already destroyed, so callers need no check of
// their own.
void Stop(const engine::WeakRef<engine::AudioSource>& source)
{
    if (auto* s = source.Get())
        s->Stop();
}

} // namespace

// The builder exposes the mixer volumes under these same strings, so a parameter renamed here
// changes on both sides together.
const std::map<SoundChannel, std::string>& SoundController::channelToString()
{
    static const std::map<SoundChannel, std::string> table{
        {SoundChannel::AMBIENCE, "ambientVol"},
        {SoundChannel::SFX, "soundVol"},
        {SoundChannel::MUSIC, "musicVol"},
    };
    return table;
}

engine::Event<const std::string&> SoundController::EffectStarted{"SoundController.EffectStarted"};

SoundController* SoundController::Instance()
{
    return TheInstance().Get();
}

void SoundController::Start()
{
    // The lookups are built only here, so sources added to the public lists after Start are not
    // found by name.
    _soundByName = ByName(soundSources, "effect");
    _ambientByName = ByName(ambientSources, "ambience");
    _musicByName = ByName(musicSources, "music");
    _uiReady = ui::UiController::InitializedEvent.Add([this] { OnUiReady(); });
    // The first source counts as current before anything has been switched, so StopMusic and the
    // first SwitchLoop have something to stop.
    if (!ambientSources.empty())
        _currentAmbient = ambientSources.front();
    if (!musicSources.empty())
        _currentMusic = musicSources.front();
    // PlayAmbient and PlayMusic return at once while Instance() is null, so this must come before
    // the default loops are asked for.
    TheInstance() = this;
    AmbientSound::DEFAULT.Play();
    MusicTrack::DEFAULT.Play();
}

void SoundController::OnDestroy()
{
    _uiReady.Reset();
    // If another controller has started since, the reference points to that one and must stay.
    if (TheInstance() == this)
        TheInstance().Reset();
}

SoundController::SourceMap SoundController::ByName(const std::vector<engine::WeakRef<engine::AudioSource>>& sources,
                                                   std::string_view kind)
{
    SourceMap map;
    for (const auto& weak : sources) {
        engine::AudioSource* source = weak.Get();
        if (!source)
            continue;
        const std::string& name = source->GetGameObject().Name();
        // emplace leaves an existing entry alone, which is why the first of two equal names wins.
        if (!map.emplace(name, weak).second)
            Debug::LogError(fmt::format("two {} sources are named \"{}\"; the first one plays", kind, name));
    }
    return map;
}

engine::AudioSource* SoundController::Find(const SourceMap& sources, std::string_view name, std::string_view kind)
{
    // The map's transparent comparator (std::less<>) allows the search by string_view without
    // building a std::string.
    auto it = sources.find(name);
    // An entry whose source has been destroyed since Start yields null here and is treated like an
    // unknown name.
    engine::AudioSource* source = it == sources.end() ? nullptr : it->second.Get();
    if (!source)
        Debug::LogError(fmt::format("no {} source \"{}\"; the sound is skipped", kind, name));
    return source;
}

void SoundController::PlaySound(const Sound& sound)
{
    SoundController* controller = Instance();
    // The setting is checked before the lookup, so an unknown name is not logged while sound is
    // off.
    if (controller && Settings::SOUND.IsEnabled())
        controller->PlayEffect(sound.name);
}

void SoundController::PlayAmbient(const AmbientSound& sound)
{
    SoundController* controller = Instance();
    // The current source is passed by reference, so SwitchLoop updates the member itself.
    if (controller && Settings::SOUND.IsEnabled())
        controller->SwitchLoop(controller->_currentAmbient, controller->_ambientByName, sound.name, "ambience");
}

void SoundController::PlayMusic(const MusicTrack& track)
{
    SoundController* controller = Instance();
    if (controller && Settings::MUSIC.IsEnabled())
        controller->SwitchLoop(controller->_currentMusic, controller->_musicByName, track.name, "music");
}

void SoundController::StopMusic()
{
    // Works whatever the music setting is, and keeps _currentMusic, so CurrentMusic() still
    // returns the stopped source.
    if (SoundController* controller = Instance())
        Stop(controller->_currentMusic);
}

void SoundController::SetChannelVolume(SoundChannel channel, float volume)
{
    if (SoundController* controller = Instance())
        controller->SetLevel(channel, volume);
}

void SoundController::SetLevel(SoundChannel channel, float volume)
{
    if (master)
        master->SetFloat(channelToString().at(channel), volume);
}

void SoundController::SetChannelVolume(SoundChannel channel, float volume, float& currentVolume)
{
    SoundController* controller = Instance();
    // Without a controller or a mixer currentVolume keeps the caller's value, so it should be
    // initialised beforehand.
    if (!controller || !controller->master)
        return;
    const std::string& parameter = channelToString().at(channel);
    // The old level must be read before SetFloat overwrites it. With music at -8 dB, the caller
    // gets -8 to restore later; a parameter without a value reports 0 dB.
    currentVolume = controller->master->GetFloat(parameter).value_or(VOLUME_ON);
    controller->master->SetFloat(parameter, volume);
}

void SoundController::Move(const engine::Vector3& position)
{
    if (SoundController* controller = Instance())
        controller->GetTransform().SetPosition(position);
}

void SoundController::PlayButtonClickSound()
{
    Sound::BUTTON.Play();
}

void SoundController::PlayEffect(std::string_view name)
{
    engine::AudioSource* source = Find(_soundByName, name, "effect");
    if (!source)
        return;
    source->Play();
    engine::Log::Info("sound: " + source->GetGameObject().Name());
    // Raised only after a source was found and started, so a skipped name raises nothing.
    EffectStarted.Emit(source->GetGameObject().Name());
}

// Stops the old loop before looking up the new one. With an unknown name the channel therefore
// falls silent and current stays on the stopped source; asking for the loop already playing starts
// it again.
void SoundController::SwitchLoop(engine::WeakRef<engine::AudioSource>& current, const SourceMap& sources,
                                 std::string_view name, std::string_view kind)
{
    Stop(current);
    engine::AudioSource* source = Find(sources, name, kind);
    if (!source)
        return;
    current = source;
    source->Play();
}

// Effects and ambience both follow the sound setting. With sound on and music off the levels
// become 0, 0 and -80 dB, replacing whatever SetChannelVolume had put there.
void SoundController::SetChannelVolumes()
{
    // On this controller, not the instance: with the UI ready at once this runs inside Start,
    // before the instance is stored.
    const float sound = Settings::SOUND.IsEnabled() ? VOLUME_ON : VOLUME_OFF;
    SetLevel(SoundChannel::SFX, sound);
    SetLevel(SoundChannel::AMBIENCE, sound);
    SetLevel(SoundChannel::MUSIC, Settings::MUSIC.IsEnabled() ? MUSIC_VOLUME_ON : VOLUME_OFF);
}

// The callbacks capture this, so the subscriptions are kept in members and must not outlive the
// controller.
void SoundController::OnUiReady()
{
    _groupChanged = vorlApp::models::Group::Changed.Add([this] { OnGroupChanged(); });
    _userChanged = vorlApp::models::User::Changed.Add([this] { OnUserChanged(); });
    _soundChanged = Settings::SOUND.Changed.Add([this](bool isEnabled) { OnSoundChanged(isEnabled); });
    _musicChanged = Settings::MUSIC.Changed.Add([this](bool isEnabled) { OnMusicChanged(isEnabled); });
    SetChannelVolumes();
}

// A previous value of -1 means none has been seen, so the first change only records the counts.
// After that, coins going from 500 to 450 play the spending sound, and 450 to 600 plays nothing.
void SoundController::OnUserChanged()
{
    auto user = vorlApp::models::User::instance();
    if (!user)
        return;
    if (_prevCoin != -1 && user->coin < _prevCoin)
        Sound::COINS_SPENT.Play();
    _prevCoin = user->coin;
    if (_prevUserUnreadMessages != -1 && user->numUnreadMessages > _prevUserUnreadMessages)
        Sound::NEW_MESSAGE.Play();
    _prevUserUnreadMessages = user->numUnreadMessages;
}

// Keeps its own count, apart from the user's messages. Going from 2 unread to 3 sounds; dropping
// to 0 is silent but lowers the mark, so the next message sounds again.
void SoundController::OnGroupChanged()
{
    auto group = vorlApp::models::Group::instance();
    if (!group)
        return;
    if (_prevGroupUnreadMessages != -1 && group->numUnreadMessages > _prevGroupUnreadMessages)
        Sound::NEW_MESSAGE.Play();
    _prevGroupUnreadMessages = group->numUnreadMessages;
}

void SoundController::OnSoundChanged(bool isEnabled)
{
    if (isEnabled) {
        // Asks for the default ambience, not for the loop that was playing when sound was switched
        // off.
        AmbientSound::DEFAULT.Play();
    } else {
        // The loop playing now may be another than the scene's ambience source.
        Stop(ambientSource);
        Stop(_currentAmbient);
        // This stops one effect source only; others still running are silenced by the -80 dB that
        // SetChannelVolumes puts on their channel.
        Stop(soundSource);
    }
    SetChannelVolumes();
}

void SoundController::OnMusicChanged(bool isEnabled)
{
    if (isEnabled)
        MusicTrack::DEFAULT.Play();
    else {
        // Both are stopped because the current track may have moved on from the wired source, for
        // instance to the battle music.
        Stop(musicSource);
        Stop(_currentMusic);
    }
    SetChannelVolumes();
}

} // namespace scene::sound
