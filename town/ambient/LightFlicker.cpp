/*
 * Sets a light's intensity from noise every frame, measured from the intensity found in Awake, so
 * the changes do not add up.
 */
#include "town/ambient/LightFlicker.h"

#include "engine/physics/PerlinNoise.h"
#include "engine/render/Light.h"
#include "engine/scene/Mathf.h"
#include "engine/scene/Random.h"
#include "engine/scene/Runtime.h"

namespace vorlApp::town {

void LightFlicker::Awake()
{
    lightComp = GetComponent<engine::Light>();
    if (lightComp)
        baseIntensity = lightComp->Intensity();
}

void LightFlicker::Update()
{
    if (!flicker || !lightComp)
        return;
    const auto time = static_cast<float>(engine::Runtime::Current().TimeSinceStart());
    const float noise = engine::PerlinNoise(engine::Random::Range(0.0f, 1000.0f), time);
    // With a base of 2, a flicker of 0.5 and noise of 0.4, the result is 1.7.
    lightComp->SetIntensity(engine::Mathf::Lerp(baseIntensity - flickerIntensity, baseIntensity, noise));
}

} // namespace vorlApp::town
