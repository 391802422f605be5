/*
 * Numbers names in order of first use; the map starts with two entries, so the first new name gets
 * 2.
 */
#include "engine/render/Shader.h"

#include <string>
#include <unordered_map>

namespace engine {

int Shader::PropertyToID(std::string_view name)
{
    static std::unordered_map<std::string, int> ids{{std::string(COLOR), COLOR_ID}, {std::string(MAIN_TEX), MAIN_TEX_ID}};
    auto [it, inserted] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()));
    return it->second;
}

} // namespace engine
