#pragma once

#include "engine/audio/AudioMixerGroup.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Groups of sources under a master group, with volumes in dB that code reaches by parameter name:
//
//   auto mixer = std::make_shared<AudioMixer>("Master");
//   auto effects = mixer->AddGroup("SFX");
//   mixer->ExposeVolume("soundVol", effects);
//   mixer->SetFloat("soundVol", AudioMixer::SILENT_DB);
//
// Sources keep their group (and so its mixer) alive. Main thread only.
class AudioMixer {
public:
    // At this level and below a group is silent: its factor is exactly 0.
    static constexpr float SILENT_DB = -80.0f;
    static constexpr float MAX_DB = 20.0f;

    explicit AudioMixer(std::string name = "Master");

    const std::string& Name() const { return _name; }
    const std::shared_ptr<AudioMixerGroup>& Master() const { return _master; }
    // A new group under parent (the master when none is given).
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent = nullptr);
    // The first group of that name, the master included.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

    // Makes the group's volume reachable as a parameter.
    void ExposeVolume(std::string parameter, std::shared_ptr<AudioMixerGroup> group);
    // False when there is no such parameter. Levels are clamped into [SILENT_DB, MAX_DB].
    bool SetFloat(std::string_view parameter, float valueDb);
    std::optional<float> GetFloat(std::string_view parameter) const;
    // Back to 0 dB; false when there is no such parameter.
    bool ClearFloat(std::string_view parameter);

    // The linear factor of a level: 10^(dB/20), and 0 at SILENT_DB or below.
    static float DbToGain(float valueDb);

private:
    std::string _name;
    std::shared_ptr<AudioMixerGroup> _master;
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> _exposed;
};

} // namespace engine
