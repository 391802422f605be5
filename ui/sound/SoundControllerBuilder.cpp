/*
 * Assembles the sound object tree and wires it into the controller. One mixer gets a group for
 * each channel, and each list of voices becomes child objects whose sources share that group and a
 * loop flag. The controller's Start turns these lists into lookups by object name, so the wiring
 * has to be complete before Start runs.
 */
#include "ui/sound/SoundControllerBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/scene/GameObject.h"
#include "ui/sound/AmbientSound.h"
#include "ui/sound/MusicTrack.h"
#include "ui/sound/Sound.h"
#include "ui/sound/SoundController.h"

namespace scene::sound {
namespace {

// Which of the engine's clips each sound plays.
struct Voice {
    // A reference, not a copy: the string must outlive the Voice, as the name members of the sound
    // constants do here.
    const std::string& name;
    const char* clip;
};

// The object's name is the key under which SoundController later finds the source, so it must be
// the sound's own name and unique within its list.
engine::AudioSource& AddSource(engine::GameObject& parent, const Voice& voice, std::shared_ptr<engine::AudioMixerGroup> group,
                               bool loop)
{
    auto& object = engine::GameObject::Create(voice.name, &parent);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetClip(engine::SoundLibrary::Get(voice.clip));
    source.SetOutputAudioMixerGroup(std::move(group));
    source.SetLoop(loop);
    return source;
}

// Keeps the order of the voices, which the caller relies on when it takes front() as the wired
// source. The group is shared by the sources made here.
std::vector<engine::WeakRef<engine::AudioSource>> AddSources(engine::GameObject& parent, const std::vector<Voice>& voices,
                                                            const std::shared_ptr<engine::AudioMixerGroup>& group, bool loop)
{
    std::vector<engine::WeakRef<engine::AudioSource>> sources;
    for (const Voice& voice : voices)
        sources.emplace_back(AddSource(parent, voice, group, loop));
    return sources;
}

} // namespace

SoundController& BuildSoundController(engine::GameObject* parent)
{
    auto& root = engine::GameObject::Create("SoundController", parent);
    root.AddComponent<engine::AudioListener>();
    auto& controller = root.AddComponent<SoundController>();

    auto mixer = std::make_shared<engine::AudioMixer>("Master");
    auto ambience = mixer->AddGroup("Ambience");
    auto effects = mixer->AddGroup("SFX");
    auto music = mixer->AddGroup("Music");
    // Exposes the volumes under the names SetLevel writes to, taken from the same table so that
    // the two cannot differ.
    const auto& parameters = SoundController::channelToString();
    mixer->ExposeVolume(parameters.at(SoundChannel::AMBIENCE), ambience);
    mixer->ExposeVolume(parameters.at(SoundChannel::SFX), effects);
    mixer->ExposeVolume(parameters.at(SoundChannel::MUSIC), music);
    controller.master = mixer;

    // Sounds may share a clip: TRANSFER_WARES and COINS_SPENT both use "coins" but have separate
    // sources, so playing one does not restart the other. Effects do not loop.
    controller.soundSources = AddSources(engine::GameObject::Create("Effects", &root),
        {
            {Sound::BUTTON.name, "click"},
            {Sound::WINDOW_OPEN.name, "windowOpen"},
            {Sound::WINDOW_CLOSE.name, "windowClose"},
            {Sound::TRANSFER_WARES.name, "coins"},
            {Sound::COINS_SPENT.name, "coins"},
            {Sound::NEW_MESSAGE.name, "feedback"},
            {Sound::FEEDBACK.name, "feedback"},
            {Sound::VICTORY.name, "victory"},
            {Sound::DEFEAT.name, "defeat"},
            {Sound::EXPLOSION.name, "explosion"},
        },
        effects, false);
    controller.ambientSources
        = AddSources(engine::GameObject::Create("Ambience", &root), {{AmbientSound::DEFAULT.name, "ambience"}}, ambience, true);
    controller.musicSources = AddSources(engine::GameObject::Create("Music", &root),
        {{MusicTrack::DEFAULT.name, "music"}, {MusicTrack::BATTLE.name, "musicBattle"}}, music, true);
    // front() needs a non-empty list, so each list above must keep at least one entry. Its first
    // entry is also the source stopped when the setting goes off, so reordering the voices changes
    // which one that is.
    controller.soundSource = controller.soundSources.front();
    controller.ambientSource = controller.ambientSources.front();
    controller.musicSource = controller.musicSources.front();
    return controller;
}

} // namespace scene::sound
