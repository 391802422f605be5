#include "engine/platform/LoadedLibraries.h"

#include <fmt/format.h>

#include <stdexcept>

#include <dlfcn.h>

namespace engine {
namespace {

// The names the packages install for programs, not their development links.
constexpr const char* LIBRARIES[] = {"libSDL2-2.0.so.0", "libSDL2_ttf-2.0.so.0", "libpng16.so.16"};

LoadedFunctions Load()
{
    for (const char* library : LIBRARIES) {
        // Global, so that each library finds the ones loaded before it; kept for the process's life.
        if (!::dlopen(library, RTLD_NOW | RTLD_GLOBAL))
            throw std::runtime_error(fmt::format("cannot load {}: {}", library, ::dlerror()));
    }
    LoadedFunctions functions;
#define VORL_LOAD_POINTER(name)                                                                     \
    functions.name = reinterpret_cast<decltype(functions.name)>(::dlsym(RTLD_DEFAULT, #name));     \
    if (!functions.name)                                                                           \
        throw std::runtime_error(fmt::format("cannot find {} in the loaded libraries", #name));
    VORL_LOADED_FUNCTIONS(VORL_LOAD_POINTER)
#undef VORL_LOAD_POINTER
    return functions;
}

} // namespace

const LoadedFunctions& Loaded()
{
    static const LoadedFunctions functions = Load();
    return functions;
}

} // namespace engine
