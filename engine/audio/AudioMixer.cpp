/*
 * Keeps a set of volume groups under one master and lets code change a group's level in decibels
 * through a parameter name. A parameter has to be exposed before it can be set, read or cleared;
 * an unknown name is reported through the return value. Levels are stored on the group itself, and
 * DbToGain turns them into linear factors when a group computes its gain.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer(std::string name) : _name(std::move(name)), _master(std::make_shared<AudioMixerGroup>(_name, nullptr))
{
    _groups.push_back(_master);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
{
    auto group = std::make_shared<AudioMixerGroup>(std::move(name), parent ? std::move(parent) : _master);
    _groups.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const
{
    for (const auto& group : _groups)
        if (group->Name() == name)
            return group;
    return nullptr;
}

void AudioMixer::ExposeVolume(std::string parameter, std::shared_ptr<AudioMixerGroup> group)
{
    // A null group is ignored, so an exposed entry can be dereferenced without a check. Exposing a
    // name again rebinds it to the new group.
    if (group)
        _exposed.insert_or_assign(std::move(parameter), std::move(group));
}

bool AudioMixer::SetFloat(std::string_view parameter, float valueDb)
{
    auto it = _exposed.find(parameter);
    if (it == _exposed.end()) {
        Log::Warning(fmt::format("AudioMixer.SetFloat: mixer \"{}\" exposes no parameter \"{}\"", _name, parameter));
        return false;
    }
    it->second->SetVolumeDb(valueDb);
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const
{
    auto it = _exposed.find(parameter);
    if (it == _exposed.end())
        return std::nullopt;
    return it->second->VolumeDb();
}

bool AudioMixer::ClearFloat(std::string_view parameter)
{
    auto it = _exposed.find(parameter);
    if (it == _exposed.end())
        return false;
    it->second->SetVolumeDb(0);
    return true;
}

float AudioMixer::DbToGain(float valueDb)
{
    // The negated comparison also sends NaN to the silent branch. Above it, -20 dB gives 10^(-1) =
    // 0.1.
    if (!(valueDb > SILENT_DB))
        return 0.0f;
    return std::pow(10.0f, std::min(valueDb, MAX_DB) / 20.0f);
}

} // namespace engine
