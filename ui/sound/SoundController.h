#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector3.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "ui/sound/SoundChannel.h"

namespace engine {
class AudioMixer;
class AudioSource;
} // namespace engine

namespace scene::sound {

class AmbientSound;
class MusicTrack;
class Sound;

// The game scene's one sound controller: it plays named effects, one ambience loop and one music
// track from the sources the scene gives it (found by their objects' names), keeps the three mixer
// channels at the levels of the player's settings "sound" and "music", plays the coins and
// message sounds when the player's models say so, and stands where the camera is so that spatial
// sounds are heard from there (the audio listener is on its object).
//
// It starts in its Start, once the scene's builder has wired it. A name without a source is
// logged and skipped. Without a controller (the loading screen) every static call does nothing.
class SoundController final : public engine::Component {
public:
    static constexpr float VOLUME_OFF = -80.0f;
    static constexpr float VOLUME_ON = 0.0f;
    static constexpr float MUSIC_VOLUME_ON = -8.0f;

    // The mixer parameter of each channel: "ambientVol", "soundVol", "musicVol".
    static const std::map<SoundChannel, std::string>& channelToString();

    // Stopped when the setting they belong to is switched off.
    engine::WeakRef<engine::AudioSource> soundSource;
    engine::WeakRef<engine::AudioSource> ambientSource;
    engine::WeakRef<engine::AudioSource> musicSource;
    // The mixer that exposes the three channel parameters.
    std::shared_ptr<engine::AudioMixer> master;
    std::vector<engine::WeakRef<engine::AudioSource>> soundSources;
    std::vector<engine::WeakRef<engine::AudioSource>> ambientSources;
    std::vector<engine::WeakRef<engine::AudioSource>> musicSources;

    // The controller once it has started; null before and without one.
    static SoundController* Instance();

    // An effect, when "sound" is on; a playing source starts again.
    static void PlaySound(const Sound& sound);
    // Switches the ambience loop, when "sound" is on.
    static void PlayAmbient(const AmbientSound& sound);
    // Switches the music, when "music" is on.
    static void PlayMusic(const MusicTrack& track);
    static void StopMusic();
    // The channel's level in dB.
    static void SetChannelVolume(SoundChannel channel, float volume);
    // The same, reading the level before into currentVolume (left as it is without a controller),
    // so that a caller can put it back afterwards.
    static void SetChannelVolume(SoundChannel channel, float volume, float& currentVolume);
    // Puts the controller, and with it the audio listener, at a world position.
    static void Move(const engine::Vector3& position);

    // Raised with the effect's name each time an effect source starts (what the player hears).
    static engine::Event<const std::string&> EffectStarted;

    // For buttons set up in the scene.
    void PlayButtonClickSound();

    // The source playing the ambience, respectively the music, now or last.
    engine::AudioSource* CurrentAmbient() const { return _currentAmbient.Get(); }
    engine::AudioSource* CurrentMusic() const { return _currentMusic.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    using SourceMap = std::map<std::string, engine::WeakRef<engine::AudioSource>, std::less<>>;

    static SourceMap ByName(const std::vector<engine::WeakRef<engine::AudioSource>>& sources, std::string_view kind);
    static engine::AudioSource* Find(const SourceMap& sources, std::string_view name, std::string_view kind);
    void PlayEffect(std::string_view name);
    void SwitchLoop(engine::WeakRef<engine::AudioSource>& current, const SourceMap& sources, std::string_view name,
                    std::string_view kind);
    void SetLevel(SoundChannel channel, float volume);
    void SetChannelVolumes();
    void OnUiReady();
    void OnUserChanged();
    void OnGroupChanged();
    void OnSoundChanged(bool isEnabled);
    void OnMusicChanged(bool isEnabled);

    SourceMap _soundByName;
    SourceMap _ambientByName;
    SourceMap _musicByName;
    engine::WeakRef<engine::AudioSource> _currentAmbient;
    engine::WeakRef<engine::AudioSource> _currentMusic;
    int _prevCoin = -1;
    int _prevUserUnreadMessages = -1;
    int _prevGroupUnreadMessages = -1;
    engine::Subscription _uiReady;
    vorlApp::models::ChangeSubscription _userChanged;
    vorlApp::models::ChangeSubscription _groupChanged;
    vorlApp::models::ChangeSubscription _soundChanged;
    vorlApp::models::ChangeSubscription _musicChanged;
};

} // namespace scene::sound
