#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// The engine's own sounds, synthesised on first use and shared: short effects ("click",
// "windowOpen", "windowClose", "coins", "feedback", "victory", "defeat", "explosion") and loops
// ("ambience", "music", "musicBattle"). Main thread only.
class SoundLibrary {
public:
    // Null, with a warning logged once per name, for a name it does not know.
    static std::shared_ptr<const AudioClip> Get(std::string_view name);
    static const std::vector<std::string_view>& Names();
};

} // namespace engine
