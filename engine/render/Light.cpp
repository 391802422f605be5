/*
 * Registers a light when it is enabled and removes it when it is disabled or destroyed, so that
 * the plain pointers in All do not outlive their lights.
 */
#include "engine/render/Light.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

Light::~Light()
{
    ComponentRegistry<Light>::Remove(*this);
}

void Light::OnEnable()
{
    ComponentRegistry<Light>::Add(*this);
}

void Light::OnDisable()
{
    ComponentRegistry<Light>::Remove(*this);
}

const std::vector<Light*>& Light::All()
{
    return ComponentRegistry<Light>::All();
}

} // namespace engine
