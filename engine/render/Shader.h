#pragma once

#include <string_view>

namespace engine {

// Names of material properties as small numbers, so that code that sets a property every frame
// looks its name up once. The renderers read "_Color" (the tint) and "_MainTex" (the picture, with
// its offset and scale); other names may be stored and read back.
class Shader {
public:
    static constexpr std::string_view COLOR = "_Color";
    static constexpr std::string_view MAIN_TEX = "_MainTex";
    static constexpr int COLOR_ID = 0;
    static constexpr int MAIN_TEX_ID = 1;

    // The same number for the same name for the life of the process; never fails.
    static int PropertyToID(std::string_view name);
};

} // namespace engine
