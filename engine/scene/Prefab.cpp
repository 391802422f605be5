/*
 * Reads the shared definition behind a prefab handle; an empty handle has an empty name and builds
 * nothing.
 */
#include "engine/scene/Prefab.h"

namespace engine {

const std::string& Prefab::Name() const
{
    static const std::string EMPTY;
    return _definition ? _definition->name : EMPTY;
}

void Prefab::Build(GameObject& root) const
{
    if (_definition && _definition->builder)
        _definition->builder(root);
}

} // namespace engine
